// The MIDI input callback: runs on the MIDI driver's thread, keeps only well-formed
// three-byte channel messages and hands them on; everything else (system exclusive, program
// changes, a lone status or data byte, a message cut short) is dropped here.
#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <functional>

class CMidiInputCb : public juce::MidiInputCallback
{
public:
    using Forward = std::function<void (int status, int data1, int data2)>;

    explicit CMidiInputCb (Forward forwardTo);

    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) override {}

    /** The same test for raw bytes: a status byte of a channel message and two data bytes. */
    static bool isShortChannelMessage (const juce::uint8* data, int size) noexcept;

private:
    Forward forward;
};
