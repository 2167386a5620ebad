// The one ordered way from the link's threads to the message thread: change records from the
// queue, datagrams from the receive thread and meter banks all wait in one list, in the order
// they were posted. The first post into an idle mailbox posts one wake-up message; the message
// thread then delivers everything waiting, in order, to each entry's listener as a MyMessage.
// A full copy from the console thus costs a wake-up per batch instead of a heap message and a
// post per record, and a record never overtakes a datagram posted before it. A datagram travels
// in one of the mailbox's own buffers, which come back to it once delivered, and the lists keep
// their room from batch to batch: steady traffic allocates nothing.
//
// A listener that runs a loop of its own meanwhile (the transfer's progress window) gets the rest
// in order, a listener that is gone is skipped, and each delivery runs inside a DeliveryBatch.
// Messages posted straight to JUCE (the lost connection, a binding's refresh, MIDI input) are not
// ordered against the mailbox.
#pragma once

#include "link/MyMessage.h"
#include "model/core/ChangeRecord.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>
#include <vector>

class MessageMailbox
{
public:
    MessageMailbox();
    ~MessageMailbox();

    /** The listener as the mailbox keeps it: make it once, on the thread that owns the listener
        (JUCE makes a listener's weak reference lazily, which is not safe from two threads). */
    using Target = juce::WeakReference<juce::MessageListener>;

    /** Queues a change record for `target`; no allocation beyond the list's own. Any thread. */
    void postRecord (const Target& target, const ChangeRecord& record);

    /** A buffer for one datagram: a spare one when there is one, else a new one. Fill it
        (ReceivedDatagram::assign) and post it. Any thread. */
    std::unique_ptr<ReceivedDatagram> datagramBuffer();
    /** Queues a datagram for `target`; its buffer comes back to the spares once it has been
        delivered (or skipped). Any thread. */
    void post (const Target& target, std::unique_ptr<ReceivedDatagram> datagram);

    /** Delivers everything waiting, oldest first; message thread. A listener that runs a
        message loop of its own meanwhile sees the entries after its own delivered first, in
        order, by a nested call. */
    void deliverWaiting();

    /** Entries posted and not yet delivered. */
    int getNumWaiting() const;
    /** Wake-up messages posted so far (one per batch). */
    int getWakeUpCount() const noexcept { return wakeUps.load(); }
    /** Datagram buffers made so far: datagrams beyond these travelled in reused ones. */
    int getDatagramBuffersMade() const noexcept { return buffersMade.load(); }

    /** Spare datagram buffers kept at most (about 400 KB); more are freed as they come back. */
    static constexpr size_t maxSpareBuffers = 256;

private:
    struct Entry
    {
        Target target; // null once the listener is gone
        ChangeRecord record;
        std::unique_ptr<ReceivedDatagram> datagram; // null for a record
    };
    class WakeUp;

    void add (Entry entry);
    bool takeFront (Entry& entry);
    void wakeLost();

    juce::CriticalSection lock;
    std::vector<Entry> waiting;
    std::vector<std::unique_ptr<ReceivedDatagram>> spares; // under lock, room for maxSpareBuffers
    // Message thread only: the batch taken in one take of the lock, being delivered, and the
    // buffers of the datagrams delivered from it, which go back to the spares at the next take.
    std::vector<Entry> inHand;
    size_t nextInHand = 0;
    std::vector<std::unique_ptr<ReceivedDatagram>> delivered;
    std::atomic<int> numInHand { 0 };   // entries in hand not yet delivered, for getNumWaiting from any thread
    bool wakePending = false; // a wake-up is on its way and will deliver everything waiting
    std::atomic<int> wakeUps { 0 };
    std::atomic<int> buffersMade { 0 };

    JUCE_DECLARE_NON_COPYABLE (MessageMailbox)
};

/** The one mailbox of the process. */
MessageMailbox& messageMailbox();
