// The change queue: the ring and its lock, the push with coalescing and waiting, and the
// thread that takes one record per turn and sends, applies, advances or delivers it.
#include "link/CmessageQueue.h"

#include "model/console/Croot.h"
#include "model/core/OscValueEncoding.h"
#include "model/core/TextParseJob.h"
#include "platform/ThreadStop.h"

std::atomic<CmessageQueue*> gMessageQueue { nullptr };

namespace
{
// The queue whose thread is the calling thread, so that a push can tell it must not wait.
thread_local const CmessageQueue* queueOfThisThread = nullptr;

int nextSlot (int pos) { return pos + 1 == CmessageQueue::ringSlots ? 0 : pos + 1; }

struct PushScope
{
    explicit PushScope (std::atomic<int>& c) : count (c) { count.fetch_add (1); }
    ~PushScope() { count.fetch_sub (1); }
    std::atomic<int>& count;
};
} // namespace

CmessageQueue::CmessageQueue (ChangeRecordListener* listener, QueueServices* queueServices)
    : juce::Thread ("messagequeue"),
      ring (std::make_unique<ChangeRecord[]> (ringSlots)),
      owner (listener),
      services (queueServices != nullptr ? queueServices : &defaultServices)
{
    setChangeRecordSink (this);
}

CmessageQueue::~CmessageQueue()
{
    // Producers waiting for room give up first, then the model stops posting here (waiting
    // for posts already on their way), then the thread ends.
    signalThreadShouldExit();
    if (getChangeRecordSink() == this)
        setChangeRecordSink (nullptr);
    auto* self = this;
    gMessageQueue.compare_exchange_strong (self, nullptr);
    stopThread (platform::threadStopWaitMs);

    while (pushesInside.load() > 0)
        juce::Thread::yield();

    ChangeRecord record;
    while (pop (record))
        discard (record);
    if (pendingJob != nullptr)
        discardTextJob (pendingJob);
}

void CmessageQueue::push (const ChangeRecord& record, bool coalesce)
{
    const PushScope scope (pushesInside);
    const bool fromQueueThread = queueOfThisThread == this;

    for (;;)
    {
        {
            const juce::ScopedLock lock (queueLock);
            if (coalesce && isWaiting (record))
                return;

            // While the overflow holds records the ring is full; they go in first as it drains.
            const int next = nextSlot (writePos);
            if (overflow.empty() && next != readPos)
            {
                ring[writePos] = record;
                writePos = next;
                notify();
                return;
            }

            if (fromQueueThread)
            {
                overflow.push_back (record);
                return;
            }
        }

        if (threadShouldExit())
        {
            discard (record);
            return;
        }
        roomFreed.wait (1);
    }
}

bool CmessageQueue::isWaiting (const ChangeRecord& record) const
{
    int compared = 0;
    for (auto it = overflow.rbegin(); it != overflow.rend() && compared < 4; ++it, ++compared)
        if (*it == record)
            return true;

    for (int pos = writePos; pos != readPos && compared < 4; ++compared)
    {
        pos = pos == 0 ? ringSlots - 1 : pos - 1;
        if (ring[pos] == record)
            return true;
    }
    return false;
}

int CmessageQueue::getNumWaiting() const
{
    const juce::ScopedLock lock (queueLock);
    const int inRing = writePos >= readPos ? writePos - readPos : writePos + ringSlots - readPos;
    return inRing + (int) overflow.size();
}

bool CmessageQueue::pop (ChangeRecord& record)
{
    const juce::ScopedLock lock (queueLock);
    if (readPos == writePos)
        return false;

    const bool wasFull = nextSlot (writePos) == readPos;
    record = ring[readPos];
    readPos = nextSlot (readPos);

    if (! overflow.empty())
    {
        ring[writePos] = overflow.front();
        writePos = nextSlot (writePos);
        overflow.pop_front();
    }
    else if (wasFull)
    {
        roomFreed.signal();
    }
    return true;
}

void CmessageQueue::run()
{
    queueOfThisThread = this;

    while (! threadShouldExit())
    {
        ChangeRecord record;
        const bool took = pop (record);

        if (took && record.kind != ChangeTextJob)
        {
            if (threadShouldExit())
            {
                discard (record);
                break;
            }
            // What the console sent keeps its order: a message received after a node's text
            // (a copy's answer) is applied after that text, not overwritten by it, and a fence
            // passes only once the text before it is in.
            if (record.kind == ChangeOscText || record.kind == ChangeFence)
                advancePendingJob();
            handle (record);
            continue;
        }

        // A job advances only when the queue has nothing else before its step: every record
        // its previous line produced has been handled by then.
        advancePendingJob();
        if (took)
        {
            pendingJob = static_cast<TextParseJob*> (record.pointer);
        }
        else
        {
            // Idle: a push wakes the thread at once (so does stopThread); the time-out is
            // only a backstop.
            wait (idleWaitMs);
        }
    }

    queueOfThisThread = nullptr;
}

void CmessageQueue::handle (ChangeRecord record)
{
    switch (record.kind)
    {
        case ChangeIncoming:
            // Shown and passed to the rules like a local change, but never sent back.
            record.kind = ChangeLocal;
            deliver (record);
            break;
        case ChangeLocal:
            sendLocalChange (record);
            deliver (record);
            break;
        case ChangeOscText:
            applyReceivedMessage (record);
            break;
        case ChangeFence:
            if (record.pointer != nullptr)
                static_cast<ChangeFenceMark*> (record.pointer)->fencePassed (record.index);
            break;
        default:
            deliver (record);
            break;
    }
}

void CmessageQueue::sendLocalChange (const ChangeRecord& record)
{
    auto* node = static_cast<Cnode*> (record.pointer);
    if (! services->isConnected() || node == nullptr || ! node->isParam())
        return;

    // Paths beginning "/-" are the console's own status and preferences, and "local/" the editor's.
    const char* path = node->getPath();
    if (path[0] != '/' || path[1] == '-')
        return;

    const int size = static_cast<Cparam*> (node)->buildOscMessage (sendBuffer);
    if (size <= 0)
        return;

    if (services->isConnected())
        services->send (sendBuffer, size);
    // Paces a burst of changes (a fader drag, a recall) to about one message a millisecond.
    juce::Thread::sleep (1);
}

void CmessageQueue::applyReceivedMessage (const ChangeRecord& record)
{
    auto* message = static_cast<char*> (record.pointer);
    if (message != nullptr)
        applyOscToTree (gConsoleRoot, message, record.index);
    delete[] message;
}

void CmessageQueue::advancePendingJob()
{
    if (pendingJob == nullptr)
        return;

    // The job queues its own next step, or frees itself when its text is used up.
    auto* job = pendingJob;
    pendingJob = nullptr;
    runTextJob (job);
}

void CmessageQueue::deliver (const ChangeRecord& record)
{
    if (owner != nullptr)
        owner->recordDelivered (record);
    services->changeHook (record);
}

void CmessageQueue::discard (const ChangeRecord& record)
{
    if (record.kind == ChangeOscText)
        delete[] static_cast<char*> (record.pointer);
    else if (record.kind == ChangeTextJob)
        discardTextJob (static_cast<TextParseJob*> (record.pointer));
}
