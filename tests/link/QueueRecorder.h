// A listener and set of queue services that record what the change queue does, for tests:
// records delivered, records passed to the rules and messages sent.
#pragma once

#include "link/seams/ChangeRecordListener.h"
#include "link/seams/QueueServices.h"
#include "tests/support/PatientWait.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

// Acts as both the listener and the queue services, so one object records both sides. Every vector
// is guarded by mutex, while connected is atomic so isConnected takes no lock.
struct QueueRecorder : ChangeRecordListener, QueueServices
{
    void recordDelivered (const ChangeRecord& record) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        delivered.push_back (record);
    }

    bool isConnected() override { return connected.load(); }

    void send (const void* data, int size) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        // Copies size bytes into a new vector, so the caller may reuse its buffer once send
        // returns.
        sent.emplace_back (static_cast<const char*> (data), static_cast<const char*> (data) + size);
    }

    void changeHook (const ChangeRecord& record) override
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            hooked.push_back (record);
        }
        // onHook runs after the lock is released, so the callback can call deliveredCount or other
        // locking members without deadlocking on the non-recursive mutex.
        if (onHook)
            onHook (record);
    }

    size_t deliveredCount()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return delivered.size();
    }

    /** Polls until `done` holds; false after a patient wait. */
    static bool waitUntil (const std::function<bool()>& done)
    {
        const auto start = juce::Time::getMillisecondCounter();
        while (! done())
        {
            // Unsigned subtraction keeps the elapsed time right even if the millisecond counter
            // wraps between start and now.
            if (juce::Time::getMillisecondCounter() - start > (juce::uint32) patientWaitMs)
                return false;
            juce::Thread::sleep (1);
        }
        return true;
    }

    bool waitForDelivered (size_t count)
    {
        // The count is a minimum: asking for 3 is also met by 4 deliveries.
        return waitUntil ([&] { return deliveredCount() >= count; });
    }

    std::mutex mutex;
    std::vector<ChangeRecord> delivered;
    std::vector<ChangeRecord> hooked;
    std::vector<std::vector<char>> sent;
    // Starts false, so isConnected reports disconnected until a test stores true.
    std::atomic<bool> connected { false };
    std::function<void (const ChangeRecord&)> onHook;
};
