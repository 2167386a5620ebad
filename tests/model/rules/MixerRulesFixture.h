// A console and local tree for the mixer rules: every change is recorded and fed back
// through changeHook until nothing more changes, as the change queue's thread does (or to the
// rules of trees a test hands them); the
// control surface is a recorder and the link's connected flag is the fixture's own.
#pragma once

#include "model/console/Cchannel.h"
#include "model/settings/Cconfig.h"
#include "model/console/Cheadamp.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleConnection.h"
#include "model/settings/Cstate.h"
#include "model/rules/MixerRules.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/RecordingSurface.h"

#include <atomic>
#include <memory>

struct MixerRulesFixture : ConsoleFixture
{
    static constexpr int settleBound = 200000;

    std::unique_ptr<Clocal> local = std::make_unique<Clocal> (root.get());
    Clocal* previousLocal = gLocalRoot;
    std::atomic<uint8_t> connected { 0 };
    RecordingSurface surface;
    RecordingSink sink;
    static inline int soloSends = 0;
    static inline const Croot* soloSentFor = nullptr; // the tree whose switches were sent last
    static void countSoloSend (const Croot& console)
    {
        ++soloSends;
        soloSentFor = &console;
    }

    MixerRulesFixture()
    {
        local->buildPaths();
        gLocalRoot = local.get();
        consoleConnectedSeam.install (&connected);
        soloSends = 0;
        soloSentFor = nullptr;
        soloSwitchSenderSeam.install (countSoloSend);
        // Local head amplifiers know their kind once their gain has been seen.
        for (int h = 0; h < 32; ++h)
            root->headamps[h]->changed();
        sink.records.clear();
    }

    ~MixerRulesFixture()
    {
        soloSwitchSenderSeam.release (countSoloSend);
        consoleConnectedSeam.release (&connected);
        gLocalRoot = previousLocal;
    }

    /** Feeds the waiting records, and those they cause, to the rules (the change queue's, or
        those of `console` and `localTree`); the number handled, or -1 when they did not settle
        within the bound. */
    int settle (Croot* console = nullptr, Clocal* localTree = nullptr)
    {
        int handled = 0;
        for (;;)
        {
            std::vector<ChangeRecord> batch;
            {
                std::lock_guard<std::mutex> lock (sink.mutex);
                batch.swap (sink.records);
            }
            if (batch.empty())
                return handled;
            for (auto record : batch)
            {
                if (record.kind == ChangeIncoming)
                    record.kind = ChangeLocal;
                if (console != nullptr)
                    changeHook (*console, localTree, record);
                else
                    changeHook (record);
                if (++handled > settleBound)
                    return -1;
            }
        }
    }

    Cchannel* strip (int s) const { return root->strips[s]; }
    Cstate& stat() const { return *root->stat; }
    Cconfig& config() const { return *root->config; }
    Cparam* solo (int s) const { return root->stat->solosw[s]; }
    int value (const char* path) const { return param (path)->getValue(); }
    void set (const char* path, int v) const { param (path)->setValue (v); }

    bool surfaceCalled (const std::string& call) const
    {
        for (const auto& c : surface.calls)
            if (c == call)
                return true;
        return false;
    }
};
