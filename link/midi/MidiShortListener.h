// Receives the surface's well-formed three-byte MIDI messages (status, two data bytes), on
// the message thread.
#pragma once

class MidiShortListener
{
public:
    virtual ~MidiShortListener() = default;
    virtual void midiShortReceived (int status, int data1, int data2) = 0;
};
