// A console context for tests: answers from tables the test fills in and records what the
// nodes asked of it, with the tree each handed it; installed for the lifetime of the object.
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
    void requestNodeText (Croot* console, const char* address) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        requests.push_back (address);
        trees.push_back (console);
    }

    void dcaChanged (const Croot* console, int dca, int on, int fader) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        dcaEvents.push_back ({ dca, on, fader });
        trees.push_back (console);
    }
    void fxParamChanged (const Croot* console, int unit, int param, int offset, int steps) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        fxParamEvents.push_back ({ unit, param, offset, steps });
        trees.push_back (console);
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
    std::vector<const Croot*> trees; // handed with each request, DCA and parameter event, in order
};
