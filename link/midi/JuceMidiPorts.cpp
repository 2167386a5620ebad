/*
 * Opens MIDI ports by their device names through a JUCE AudioDeviceManager. Output goes through
 * the manager's default MIDI output. Input goes through one enabled input device with one
 * registered callback. openInput closes any earlier input first, and the destructor closes the
 * input before it closes the audio device.
 */
#include "link/midi/JuceMidiPorts.h"

namespace
{
// Devices are chosen by their exact, case-sensitive name, as the preferences store it.
juce::String identifierOf (const juce::Array<juce::MidiDeviceInfo>& available, const juce::String& name)
{
    // The first device whose name matches wins; an empty identifier tells the caller that nothing
    // matched.
    for (const auto& device : available)
        if (device.name == name)
            return device.identifier;
    return {};
}
} // namespace

JuceMidiPorts::~JuceMidiPorts()
{
    closeInput();
    devices.closeAudioDevice();
}

bool JuceMidiPorts::openOutput (const juce::String& name)
{
    const auto identifier = identifierOf (juce::MidiOutput::getAvailableDevices(), name);
    if (identifier.isEmpty())
        return false;
    devices.setDefaultMidiOutputDevice (identifier);
    // Success is judged by whether the manager now holds a default output, not by the name lookup
    // alone.
    outputChosen = devices.getDefaultMidiOutput() != nullptr;
    return outputChosen;
}

bool JuceMidiPorts::isOutputOpen() const { return devices.getDefaultMidiOutput() != nullptr; }

void JuceMidiPorts::send (const juce::MidiMessage& message)
{
    // Nothing is sent while no output is open.
    if (auto* output = devices.getDefaultMidiOutput())
        output->sendMessageNow (message);
}

bool JuceMidiPorts::openInput (const juce::String& name, juce::MidiInputCallback& callback)
{
    // Closing first keeps at most one input device and one callback registered, even when the same
    // name is opened again.
    closeInput();
    const auto identifier = identifierOf (juce::MidiInput::getAvailableDevices(), name);
    if (identifier.isEmpty())
        return false;
    devices.setMidiInputDeviceEnabled (identifier, true);
    devices.addMidiInputDeviceCallback (identifier, &callback);
    // The identifier and callback are kept so that closeInput can remove exactly this pair.
    inputIdentifier = identifier;
    inputCallback = &callback;
    return isInputOpen();
}

bool JuceMidiPorts::isInputOpen() const
{
    return inputIdentifier.isNotEmpty() && devices.isMidiInputDeviceEnabled (inputIdentifier);
}

void JuceMidiPorts::closeInput()
{
    if (inputIdentifier.isEmpty())
        return;
    // The manager calls its callbacks under the lock this takes, so none is running after it.
    devices.removeMidiInputDeviceCallback (inputIdentifier, inputCallback);
    devices.setMidiInputDeviceEnabled (inputIdentifier, false);
    inputIdentifier.clear();
    inputCallback = nullptr;
}

namespace
{
juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::StringArray names;
    for (const auto& device : devices)
        names.add (device.name);
    return names;
}
} // namespace

juce::StringArray JuceMidiPorts::inputNames() const { return namesOf (juce::MidiInput::getAvailableDevices()); }

juce::StringArray JuceMidiPorts::outputNames() const { return namesOf (juce::MidiOutput::getAvailableDevices()); }
