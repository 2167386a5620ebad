// A console and Local tree (the program's console context answers for them) with the MIDI
// control surface switched on over recording ports: tests feed MIDI bytes in and read the
// bytes sent. The mixer rules run as the change queue would run them, and calls posted to
// the message thread run when a test settles.
#pragma once

#include "link/midi/MidiSurface.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/rules/MixerRules.h"
#include "tests/link/midi/RecordingMidiPorts.h"
#include "tests/support/ConsoleFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <mutex>

/** Keeps the records as the change queue does; drain() runs the rules on them in order. */
struct QueuedRules : ChangeRecordSink
{
    QueuedRules() { setChangeRecordSink (this); }
    ~QueuedRules() override { setChangeRecordSink (nullptr); }

    void push (const ChangeRecord& record, bool) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        records.push_back (record);
    }

    bool drainOne()
    {
        ChangeRecord record {};
        {
            const std::lock_guard<std::mutex> lock (mutex);
            if (records.empty())
                return false;
            record = records.front();
            records.pop_front();
        }
        changeHook (record);
        return true;
    }

    std::mutex mutex;
    std::deque<ChangeRecord> records;
};

struct SurfaceRig
{
    using Bytes = RecordingMidiPorts::Bytes;

    ConsoleFixture console;
    std::unique_ptr<Clocal> local;
    QueuedRules rules;
    std::deque<std::function<void()>> posted;
    RecordingMidiPorts* ports = nullptr;
    std::unique_ptr<MidiSurface> surface;

    /** pages: what the user buttons and encoders reach (null: nothing). */
    explicit SurfaceRig (SurfacePages* pages = nullptr)
    {
        local = std::make_unique<Clocal> (console.root.get());
        local->buildPaths();
        gLocalRoot = local.get();

        auto recording = std::make_unique<RecordingMidiPorts>();
        ports = recording.get();
        surface = std::make_unique<MidiSurface> (std::move (recording), [this] (std::function<void()> call) {
            const std::lock_guard<std::mutex> lock (postLock);
            posted.push_back (std::move (call));
        }, pages);
        surface->openOutput ("Surface");
        surface->openInput ("Surface");
        console.root->remoteEnable->setValue (1);
        surface->applyRemoteSetting (*console.root);
        settle();
        ports->takeSent();
    }

    ~SurfaceRig()
    {
        surface.reset();
        gLocalRoot = nullptr;
    }

    /** Runs the rules and the posted input until nothing is left. */
    void settle()
    {
        for (int round = 0; round < 10000; ++round)
        {
            if (rules.drainOne())
                continue;
            std::function<void()> call;
            {
                const std::lock_guard<std::mutex> lock (postLock);
                if (posted.empty())
                    return;
                call = std::move (posted.front());
                posted.pop_front();
            }
            call();
        }
        FAIL() << "the surface never settled";
    }

    void feed (const Bytes& bytes)
    {
        ports->feed (bytes);
        settle();
    }

    std::vector<Bytes> sent() { return ports->takeSent(); }

    bool wasSent (const Bytes& message)
    {
        const auto all = sent();
        return std::find (all.begin(), all.end(), message) != all.end();
    }

    Cparam* param (const char* path) const { return console.param (path); }
    Cmidinode& midi() const { return *local->midi; }

    /** The text of a strip's display segment (row 0 upper, 1 lower) among messages sent, or "". */
    static std::string segmentText (const std::vector<Bytes>& messages, int strip, int row)
    {
        std::string text;
        for (const auto& m : messages)
            if (m.size() == 15 && m[0] == 0xf0 && m[6] == 7 * strip + (row == 1 ? 56 : 0))
                text.assign (m.begin() + 7, m.begin() + 13);
        return text;
    }

    std::mutex postLock;
};

/** The rig as a test fixture. */
struct SurfaceFixture : ::testing::Test, SurfaceRig
{
};
