// A console context for tests: answers from tables the test fills in and records what the
// nodes asked of it; installed for the lifetime of the object.
#pragma once

#include "model/seams/ConsoleContext.h"

#include <array>
#include <mutex>
#include <string>
#include <vector>

struct RecordingContext : ConsoleContext
{
    RecordingContext() { consoleContextSeam.install (this); }
    ~RecordingContext() override { consoleContextSeam.release (this); }

    bool isConsoleConnected() const override { return connected; }
    void requestNodeText (const char* address) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        requests.push_back (address);
    }

    int stripDcaMask (int strip) const override { return dcaMasks[(size_t) strip]; }
    void rerunStripMix (int strip) override { mixesRerun.push_back (strip); }
    int stripSource (int strip) const override { return sources[(size_t) strip]; }
    void rerunStripPreamp (int strip) override { preampsRerun.push_back (strip); }
    int outputSource (OutputGroup group, int number) const override
    {
        const int* table = group == MainOutputs ? mainSources.data() : (group == MonitorOutputs ? monitorSources.data() : auxSources.data());
        const int count = group == AuxOutputs ? (int) auxSources.size() : 16;
        return number >= 0 && number < count ? table[number] : -1;
    }

    void dcaChanged (int dca, int on, int fader) override { dcaEvents.push_back ({ dca, on, fader }); }
    void fxParamChanged (int unit, int param, int offset, int steps) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        fxParamEvents.push_back ({ unit, param, offset, steps });
    }
    void fxTypeChanged (int unit) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        fxTypeEvents.push_back (unit);
    }

    bool connected = false;
    std::array<int, 72> dcaMasks {};
    std::array<int, 40> sources {};
    std::array<int, 16> mainSources {};
    std::array<int, 16> monitorSources {};
    std::array<int, 6> auxSources {};

    std::mutex mutex;
    std::vector<std::string> requests;
    std::vector<int> mixesRerun, preampsRerun, fxTypeEvents;
    std::vector<std::array<int, 3>> dcaEvents;
    std::vector<std::array<int, 4>> fxParamEvents;
};
