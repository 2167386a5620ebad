// The change queue: every change of the console model passes through it as a ChangeRecord,
// and its thread "messagequeue" sends local changes to the console, applies received
// messages, advances text jobs, runs the mixer rules and hands each record to the interface.
#pragma once

#include "link/seams/ChangeRecordListener.h"
#include "link/seams/QueueServices.h"
#include "model/core/ChangeRecord.h"
#include "model/core/Cparam.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <deque>
#include <memory>

struct TextParseJob;

class CmessageQueue : public juce::Thread, public ChangeRecordSink
{
public:
    /** Slots in the ring; one stays free, so 20,479 records can wait at once. */
    static constexpr int ringSlots = 20480;
    /** Longest sleep of an idle queue; any push ends it at once. */
    static constexpr int idleWaitMs = 100;

    /** Registers itself as the model's change-record sink; does not start the thread. Null
        `owner` or `services`: records are not handed on, nothing is sent, no rules run. */
    explicit CmessageQueue (ChangeRecordListener* owner, QueueServices* services = nullptr);

    /** Stops the thread and frees what the records still waiting own (datagram copies, jobs). */
    ~CmessageQueue() override;

    /** Queues a record, from any thread. With `coalesce`, a record equal to one of the four
        newest still waiting is dropped. On a full ring another thread waits until there is room
        or the queue is stopping; the queue thread itself never waits: its records wait in an
        overflow list that drains into the ring ahead of everyone else's. */
    void push (const ChangeRecord& record, bool coalesce) override;

    /** Records waiting, the overflow included. */
    int getNumWaiting() const;
    /** Pushes under way on any thread; a producer waiting for room in a full ring is one. */
    int getPushesInProgress() const noexcept { return pushesInside.load(); }

    void run() override;

private:
    bool pop (ChangeRecord& record);
    bool isWaiting (const ChangeRecord& record) const;
    void handle (ChangeRecord record);
    void sendLocalChange (const ChangeRecord& record);
    void applyReceivedMessage (const ChangeRecord& record);
    void advancePendingJob();
    void deliver (const ChangeRecord& record);
    void discard (const ChangeRecord& record);

    juce::CriticalSection queueLock;
    juce::WaitableEvent roomFreed;
    std::unique_ptr<ChangeRecord[]> ring;
    int readPos = 0;
    int writePos = 0;
    std::deque<ChangeRecord> overflow;
    std::atomic<int> pushesInside { 0 };

    ChangeRecordListener* const owner;
    QueueServices defaultServices;
    QueueServices* const services;

    TextParseJob* pendingJob = nullptr; // owned: its record was taken, its next line not yet applied
    char sendBuffer[Cparam::oscBufferSize];

    JUCE_DECLARE_NON_COPYABLE (CmessageQueue)
};

/** The one queue; null before the main content component makes it and after it is deleted. */
extern std::atomic<CmessageQueue*> gMessageQueue;
