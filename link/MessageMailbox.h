// The one ordered way from the link's threads to the message thread: change records from the
// queue, datagrams from the receive thread and meter banks all wait in one list, in the order
// they were posted. The first post into an idle mailbox posts one wake-up message; the message
// thread then delivers everything waiting, in order, to each entry's listener as a MyMessage.
// A full copy from the console thus costs a wake-up per batch instead of a heap message and a
// post per record, and a record never overtakes a datagram posted before it.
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
#include <deque>
#include <memory>

class MessageMailbox
{
public:
    MessageMailbox() = default;
    ~MessageMailbox();

    /** The listener as the mailbox keeps it: make it once, on the thread that owns the listener
        (JUCE makes a listener's weak reference lazily, which is not safe from two threads). */
    using Target = juce::WeakReference<juce::MessageListener>;

    /** Queues a change record for `target`; no allocation beyond the list's own. Any thread. */
    void postRecord (const Target& target, const ChangeRecord& record);
    /** Queues a message (a datagram) for `target`. Any thread. */
    void post (const Target& target, std::unique_ptr<MyMessage> message);

    /** Delivers everything waiting, oldest first; message thread. A listener that runs a
        message loop of its own meanwhile sees the entries after its own delivered first, in
        order, by a nested call. */
    void deliverWaiting();

    /** Entries posted and not yet delivered. */
    int getNumWaiting() const;
    /** Wake-up messages posted so far (one per batch). */
    int getWakeUpCount() const noexcept { return wakeUps.load(); }

private:
    struct Entry
    {
        Target target; // null once the listener is gone
        ChangeRecord record;
        std::unique_ptr<MyMessage> message; // null for a record
    };
    class WakeUp;

    void add (Entry entry);
    bool takeFront (Entry& entry);
    void wakeLost();

    juce::CriticalSection lock;
    std::deque<Entry> waiting;
    std::deque<Entry> inHand;           // taken in one batch, being delivered; message thread only
    std::atomic<int> numInHand { 0 };   // its size, for getNumWaiting from any thread
    bool wakePending = false; // a wake-up is on its way and will deliver everything waiting
    std::atomic<int> wakeUps { 0 };

    JUCE_DECLARE_NON_COPYABLE (MessageMailbox)
};

/** The one mailbox of the process. */
MessageMailbox& messageMailbox();
