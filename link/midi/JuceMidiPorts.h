// The MIDI ports of this machine, through a JUCE device manager of the surface's own that
// opens no audio device: ALSA's sequencer ports on Linux.
#pragma once

#include "link/midi/MidiPorts.h"

class JuceMidiPorts : public MidiPorts
{
public:
    JuceMidiPorts() = default;
    ~JuceMidiPorts() override;

    juce::StringArray inputNames() const override;
    juce::StringArray outputNames() const override;

    bool openOutput (const juce::String& name) override;
    bool isOutputOpen() const override;
    void send (const juce::MidiMessage& message) override;

    bool openInput (const juce::String& name, juce::MidiInputCallback& callback) override;
    bool isInputOpen() const override;
    void closeInput() override;

private:
    juce::AudioDeviceManager devices;
    juce::String inputIdentifier;
    juce::MidiInputCallback* inputCallback = nullptr;
    bool outputChosen = false;
};
