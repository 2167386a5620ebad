// The message the link delivers on the message thread: a change record from the queue or the
// meter replies, or a datagram from the UDP thread as an owned copy of its bytes (a datagram
// also names the address it came from). They reach their listeners through the MessageMailbox.
#pragma once

#include "model/core/ChangeRecord.h"

#include <juce_events/juce_events.h>

enum MyMessageKind : int
{
    MsgChangeRecord = 0,
    MsgDatagram = 3,
    /** The meter banks held by the UDP connection are due (UdpConnection::takeHeldMeterBanks). */
    MsgMeterStep = 4,
};

class MyMessage : public juce::Message
{
public:
    /** A change record (kind MsgChangeRecord); nothing is allocated. */
    explicit MyMessage (const ChangeRecord& changeRecord) : kind (MsgChangeRecord), record (changeRecord) {}
    MyMessage (int messageKind, const juce::MemoryBlock& block) : kind (messageKind), data (block) {}
    MyMessage (int messageKind, const void* bytes, size_t size) : kind (messageKind), data (bytes, size) {}
    MyMessage (int messageKind, const void* bytes, size_t size, const juce::String& senderAddress)
        : kind (messageKind), data (bytes, size), sender (senderAddress)
    {
    }

    const int kind;
    const ChangeRecord record {}; // the record of a MsgChangeRecord
    const juce::MemoryBlock data; // the bytes of a datagram
    const juce::String sender; // empty when not known
    /** A datagram that already completed the outstanding request as it arrived. */
    bool answeredRequest = false;
    /** ... and that request was a node of a copy from the console. */
    bool answeredCopyItem = false;
};
