// The message posted to the message thread: a change record from the queue or meter
// thread, or a datagram from the UDP thread, as an owned copy of its bytes (a datagram
// also names the address it came from).
#pragma once

#include <juce_events/juce_events.h>

enum MyMessageKind : int
{
    MsgChangeRecord = 0,
    MsgDatagram = 3,
};

class MyMessage : public juce::Message
{
public:
    MyMessage (int messageKind, const juce::MemoryBlock& block) : kind (messageKind), data (block) {}
    MyMessage (int messageKind, const void* bytes, size_t size) : kind (messageKind), data (bytes, size) {}
    MyMessage (int messageKind, const void* bytes, size_t size, const juce::String& senderAddress)
        : kind (messageKind), data (bytes, size), sender (senderAddress)
    {
    }

    const int kind;
    const juce::MemoryBlock data;
    const juce::String sender; // empty when not known
    /** A datagram that already completed the outstanding request as it arrived. */
    bool answeredRequest = false;
};
