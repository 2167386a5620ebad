// The two MIDI ports the control surface talks through, one input and one output, opened by
// device name. CMidiCom owns one: the program's opens JUCE's MIDI devices, tests install one
// that records the bytes sent and feeds bytes in as a device would.
#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

class MidiPorts
{
public:
    virtual ~MidiPorts() = default;

    /** The names of the devices there are now, in the order the system lists them (a name may
        be empty: such a device cannot be chosen). */
    virtual juce::StringArray inputNames() const { return {}; }
    virtual juce::StringArray outputNames() const { return {}; }

    /** Makes the output of that exact name the current one; false when no device has that
        name (the previous output, if any, stays current). */
    virtual bool openOutput (const juce::String& name) = 0;
    virtual bool isOutputOpen() const = 0;
    /** Sends at once to the current output; nothing without one. */
    virtual void send (const juce::MidiMessage& message) = 0;

    /** Closes the current input, then opens the one of that exact name and delivers its
        messages to `callback` on the driver's own thread; false when no device has that name. */
    virtual bool openInput (const juce::String& name, juce::MidiInputCallback& callback) = 0;
    virtual bool isInputOpen() const = 0;
    /** After it returns, the callback is not running and is never called again. */
    virtual void closeInput() = 0;
};
