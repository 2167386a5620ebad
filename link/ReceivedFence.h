// Tells a thread that everything the console sent before a moment has reached the console tree.
// A received message goes from the receive thread through the message mailbox and the message
// thread into the change queue, and is applied there; a fence's marker goes the same way behind
// the datagrams taken in before it (UdpConnection::postInTurn), becomes a fence record on the
// message thread (OscCom) and is passed when the queue reaches it. The copy to the console raises
// one before it reads the first line from the tree, so no change the console reported before
// the copy is applied after its line went out.
#pragma once

#include "model/core/ChangeRecord.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>

class ReceivedFence : public ChangeFenceMark
{
public:
    /** The number of a new fence; its marker is then posted by the caller. */
    uint16_t raise() noexcept { return (uint16_t) (raised.fetch_add (1) + 1); }

    /** The queue thread (or the message thread, without a queue) reached fence `number`. */
    void fencePassed (uint16_t number) override;

    /** Fence `number` has been passed (or a later one, which passes everything before it). */
    bool hasPassed (uint16_t number) const noexcept { return (int16_t) (uint16_t) (passed.load() - number) >= 0; }

    /** Waits at most `ms` for a fence to be passed. */
    void waitForPass (int ms) { passedEvent.wait (ms); }

private:
    std::atomic<uint16_t> raised { 0 };
    std::atomic<uint16_t> passed { 0 };
    juce::WaitableEvent passedEvent;
};

/** The one fence of the process: it outlives every link object and queue that tell it. */
ReceivedFence& receivedFence();
