// The message the link delivers on the message thread: a change record from the queue or the
// meter replies, or a datagram from the UDP thread (which also names the address it came from).
// They reach their listeners through the MessageMailbox, which shows a received datagram where
// it lies for the length of its delivery.
#pragma once

#include "model/core/ChangeRecord.h"

#include <juce_events/juce_events.h>

#include <cstddef>

enum MyMessageKind : int
{
    MsgChangeRecord = 0,
    MsgDatagram = 3,
    /** The meter banks held by the UDP connection are due (UdpConnection::takeHeldMeterBanks). */
    MsgMeterStep = 4,
    /** A ReceivedFence's marker (its number in the bytes), in turn with the datagrams. */
    MsgFence = 5,
};

/** A datagram as the receive thread hands it over: where its bytes lie (for the length of the
    call that hands it over), the address it came from and what the receive thread found out
    about it as it arrived. The mailbox copies the bytes into room it keeps from batch to batch,
    so a datagram costs no allocation once the traffic has settled. */
struct ReceivedDatagram
{
    /** The longest datagram kept (the connection drops a longer one). */
    static constexpr int capacity = 1500;
    /** Room for a dotted IPv4 address and its terminating zero. */
    static constexpr int senderCapacity = 16;

    /** Names the bytes (cut at the capacity) and the sender (empty or null: not known; cut at
        the room there is), and forgets what was known of the datagram before. */
    void assign (int messageKind, const void* data, int count, const char* from) noexcept;

    int kind = MsgDatagram;
    const char* data = nullptr;
    int size = 0;
    /** The datagram answers a node of a copy from the console (found as it arrived). */
    bool broughtByCopy = false;
    char sender[senderCapacity] = {};
};

class MyMessage : public juce::Message
{
public:
    /** A change record (kind MsgChangeRecord); nothing is allocated. */
    explicit MyMessage (const ChangeRecord& changeRecord) : kind (MsgChangeRecord), record (changeRecord) {}
    /** A message with its own copy of the bytes (a datagram made by hand). */
    MyMessage (int messageKind, const void* data, size_t count)
        : kind (messageKind), copy (data, count), bytes (copy.getData()), size (copy.getSize())
    {
    }
    /** A received datagram shown where it lies, not copied: valid while `datagram` is. */
    explicit MyMessage (const ReceivedDatagram& datagram)
        : kind (datagram.kind), broughtByCopy (datagram.broughtByCopy),
          bytes (datagram.data), size ((size_t) datagram.size), sender (datagram.sender)
    {
    }

    /** The bytes of a datagram (null when it has none). */
    const void* getData() const noexcept { return size > 0 ? bytes : nullptr; }
    size_t getSize() const noexcept { return size; }
    /** The address the datagram came from; empty when not known. */
    const char* getSender() const noexcept { return sender; }

    const int kind;
    const ChangeRecord record {}; // the record of a MsgChangeRecord
    /** A datagram that answers a node of a copy from the console. */
    bool broughtByCopy = false;

private:
    const juce::MemoryBlock copy;
    const void* const bytes = nullptr;
    const size_t size = 0;
    const char* const sender = "";
};

inline void ReceivedDatagram::assign (int messageKind, const void* data, int count, const char* from) noexcept
{
    kind = messageKind;
    size = data != nullptr ? juce::jlimit (0, capacity, count) : 0;
    this->data = size > 0 ? static_cast<const char*> (data) : nullptr;
    broughtByCopy = false;
    int length = 0;
    for (; from != nullptr && length < senderCapacity - 1 && from[length] != 0; ++length)
        sender[length] = from[length];
    sender[length] = 0;
}
