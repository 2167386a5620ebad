// The one ordered way from the link's threads to the message thread: change records from the
// queue, datagrams from the receive thread and meter banks all wait in one list, in the order
// they were posted. The first post into an idle mailbox posts one wake-up message; the message
// thread then delivers everything waiting, in order, to each entry's listener as a MyMessage.
// A full copy from the console thus costs a wake-up per batch instead of a heap message and a
// post per record, and a record never overtakes a datagram posted before it. A datagram's bytes
// are copied into room beside the list, a burst of them under one take of the lock, and the
// lists keep their room from batch to batch: steady traffic allocates nothing, and a flood from
// the console costs the receive thread a copy per datagram, not an allocation and two locks.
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
#include <mutex>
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

    /** Queues datagrams for `target`, in order, copying their bytes (a datagram's `data` need
        live only for the call). Any thread. */
    void postDatagrams (const Target& target, const ReceivedDatagram* datagrams, int count);
    void post (const Target& target, const ReceivedDatagram& datagram) { postDatagrams (target, &datagram, 1); }

    /** Delivers everything waiting, oldest first; message thread. A listener that runs a
        message loop of its own meanwhile sees the entries after its own delivered first, in
        order, by a nested call. */
    void deliverWaiting();

    /** Entries posted and not yet delivered. */
    int getNumWaiting() const;
    /** Wake-up messages posted so far (one per batch). */
    int getWakeUpCount() const noexcept { return wakeUps.load(); }
    /** Times the waiting list or its bytes had to grow: traffic no heavier than before makes none. */
    int getRoomMadeCount() const noexcept { return roomMade.load(); }

    /** Room kept from batch to batch at most; a larger batch (a flood) gives its room back. */
    static constexpr size_t maxKeptEntries = 4096;
    static constexpr size_t maxKeptBytes = 256 * 1024;

private:
    struct Entry
    {
        Target target; // null once the listener is gone
        ChangeRecord record; // a record's (kind MsgChangeRecord)
        int kind = MsgChangeRecord;
        // A datagram's: where its bytes lie in the batch's bytes, and what came with them.
        int offset = 0;
        int size = 0;
        bool broughtByCopy = false;
        char sender[ReceivedDatagram::senderCapacity] = {};
    };
    class WakeUp;

    /** Queues entries under the lock and wakes the message thread when it is not yet woken. */
    template <typename AddUnderLock>
    void add (AddUnderLock&& addUnderLock);
    void makeRoom (size_t entries, size_t bytes);
    bool takeFront (Entry& entry, char* bytes);
    void wakeLost();

    mutable std::mutex lock;
    std::vector<Entry> waiting;
    std::vector<char> waitingBytes;
    // Message thread only: the batch taken in one take of the lock, being delivered.
    std::vector<Entry> inHand;
    std::vector<char> inHandBytes;
    size_t nextInHand = 0;
    std::atomic<int> numInHand { 0 };   // entries in hand not yet delivered, for getNumWaiting from any thread
    bool wakePending = false; // a wake-up is on its way and will deliver everything waiting
    std::atomic<int> wakeUps { 0 };
    std::atomic<int> roomMade { 0 };

    JUCE_DECLARE_NON_COPYABLE (MessageMailbox)
};

/** The one mailbox of the process. */
MessageMailbox& messageMailbox();
