// A listener and set of queue services that record what the change queue does, for tests:
// records delivered, records passed to the rules, messages sent and text-job steps.
#pragma once

#include "link/ChangeRecordListener.h"
#include "link/QueueServices.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// A text job that is a count of lines; each line applied is written to the recorder's log.
struct FakeTextJob
{
    std::string name;
    int lines = 0;
    int applied = 0;
};

struct QueueRecorder : ChangeRecordListener, QueueServices
{
    void recordDelivered (const ChangeRecord& record) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        delivered.push_back (record);
        log.push_back (std::string ("deliver ") + record.kind + std::to_string (record.index));
    }

    bool isConnected() override { return connected.load(); }

    void send (const void* data, int size) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        sent.emplace_back (static_cast<const char*> (data), static_cast<const char*> (data) + size);
    }

    void changeHook (const ChangeRecord& record) override
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            hooked.push_back (record);
        }
        if (onHook)
            onHook (record);
    }

    bool applyTextJobLine (void* job) override
    {
        auto* j = static_cast<FakeTextJob*> (job);
        ++j->applied;
        {
            const std::lock_guard<std::mutex> lock (mutex);
            log.push_back ("line " + j->name + std::to_string (j->applied));
        }
        if (onLine)
            onLine (*j);
        if (j->applied < j->lines)
            return true;
        finishedJobs.fetch_add (1);
        return false;
    }

    void discardTextJob (void* job) override
    {
        static_cast<FakeTextJob*> (job)->applied = -1;
        discardedJobs.fetch_add (1);
    }

    size_t deliveredCount()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return delivered.size();
    }

    /** Polls until `done` holds; false after five seconds. */
    static bool waitUntil (const std::function<bool()>& done)
    {
        const auto start = juce::Time::getMillisecondCounter();
        while (! done())
        {
            if (juce::Time::getMillisecondCounter() - start > 5000)
                return false;
            juce::Thread::sleep (1);
        }
        return true;
    }

    bool waitForDelivered (size_t count)
    {
        return waitUntil ([&] { return deliveredCount() >= count; });
    }

    std::mutex mutex;
    std::vector<ChangeRecord> delivered;
    std::vector<ChangeRecord> hooked;
    std::vector<std::vector<char>> sent;
    std::vector<std::string> log;
    std::atomic<bool> connected { false };
    std::atomic<int> finishedJobs { 0 };
    std::atomic<int> discardedJobs { 0 };
    std::function<void (const ChangeRecord&)> onHook;
    std::function<void (FakeTextJob&)> onLine;
};
