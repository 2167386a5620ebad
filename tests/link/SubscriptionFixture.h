// A connected editor for the subscription tests: the console and Local trees installed as
// the process-wide ones, the link object with the subscription replies, the "OSC subs"
// object (its thread not started: tests run its passes with a clock of their own) and a
// fake console on 127.0.0.N that keeps subscriptions and streams them.
#pragma once

#include "link/ConsoleCommands.h"
#include "link/OscSub.h"
#include "link/seams/ChangeRecordListener.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Croot.h"
#include "platform/Clock.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/link/ConsoleLinkFixture.h"
#include "tests/support/NodeProbes.h"

#include <atomic>
#include <memory>

/** The clock of the link's timers while a test holds it. */
struct TestClock
{
    static inline std::atomic<uint32_t> time { 0 };
    static uint32_t read() { return time.load(); }

    explicit TestClock (uint32_t start)
    {
        time = start;
        platform::clockSeam.install (read);
    }
    ~TestClock() { platform::clockSeam.release (read); }

    void set (uint32_t t) { time = t; }
    void advance (uint32_t ms) { time += ms; }
    uint32_t now() const { return time.load(); }
};

/** Keeps the change records posted to it (the meter records). */
struct RecordListener : juce::MessageListener
{
    void handleMessage (const juce::Message& m) override
    {
        ChangeRecord r;
        if (ChangeRecordPoster::readRecord (m, r))
            records.push_back (r);
    }
    std::vector<ChangeRecord> records;
};

/** Records the questions the link asks and answers them as told. */
struct RecordingUserInterface : LinkUserInterface
{
    void showNotice (const juce::String& title, const juce::String& message) override
    {
        notices.add (title + "|" + message);
    }
    void askOkCancel (const juce::String& title, const juce::String& message, const juce::String& ok,
                      const juce::String& cancel, std::function<void (bool)> answer) override
    {
        questions.add (title + "|" + message + "|" + ok + "|" + cancel);
        answer (answerOk);
    }
    juce::StringArray notices, questions;
    bool answerOk = false;
};

class SubscriptionTest : public ConsoleLinkTest
{
protected:
    explicit SubscriptionTest (int n) : ConsoleLinkTest (n) {}

    void SetUp() override
    {
        ASSERT_TRUE (console.isBound());
        linkToConsole (&replies);

        sub = std::make_unique<OscSub> (&meters, &ui);
        gOscSub = sub.get();
    }

    void TearDown() override
    {
        gOscSub = nullptr;
        sub.reset();
        ConsoleLinkTest::TearDown();
    }

    /** The aliases (first argument) of the logged messages with this address. */
    juce::StringArray aliasesSent (const juce::String& address) const
    {
        juce::StringArray aliases;
        for (const auto& r : console.getLog())
            if (r.address == address)
                aliases.add (r.arguments.isEmpty() ? juce::String() : r.arguments[0]);
        return aliases;
    }

    /** Waits until the console logged every datagram the editor sent so far (so a message
        that should not have been sent is there to see); true when it did and the log holds
        at least `count`. */
    bool settle (int count)
    {
        const int unlogged = sentCount() - sentBeforeLog;
        return console.waitForMessages (std::max (count, unlogged), patientWaitMs) && console.getLogSize() >= count;
    }

    /** Empties the console's log once everything sent so far is in it. */
    void clearLog()
    {
        EXPECT_TRUE (settle (0));
        sentBeforeLog = sentCount();
        console.clearLog();
    }

    static int sentCount() { return gUdpConnection != nullptr ? gUdpConnection->getSentCount() : 0; }

    /** Polls until `done` holds; false when even a patient wait did not see it. */
    static bool waitUntil (const std::function<bool()>& done)
    {
        const auto start = juce::Time::getMillisecondCounter();
        while (! done())
        {
            if (juce::Time::getMillisecondCounter() - start > (juce::uint32) patientWaitMs)
                return false;
            juce::Thread::sleep (5);
        }
        return true;
    }

    Cparam* param (const char* path) const
    {
        return paramAt (root.get(), path);
    }

    SubscriptionReplyHandlers replies;
    RecordListener meters;
    RecordingUserInterface ui;
    std::unique_ptr<OscSub> sub;
    int sentBeforeLog = 0; // what the editor had sent when the log was last emptied
};

/** The subscription fixture on the test's own console address 127.0.0.N. */
template <int N>
class SubscriptionOn : public SubscriptionTest
{
protected:
    SubscriptionOn() : SubscriptionTest (N) {}
};
