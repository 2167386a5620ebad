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

    std::mutex mutex;
    std::vector<std::string> requests;
    std::vector<int> fxTypeEvents;
    std::vector<std::array<int, 3>> dcaEvents;
    std::vector<std::array<int, 4>> fxParamEvents;
};
