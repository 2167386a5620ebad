// The "Midi Control" tab of the setup window. Left, the editor's own MIDI control surface: its
// switch, the fader bank it controls and the computer's MIDI input and output it uses (chosen by
// name; the names are stored in the editor preferences). Right, the console's MIDI control
// interface: fourteen switches that the console keeps as the bits of one mask, each a flag of
// that mask; a click sends the mask as it is then.
#pragma once

#include "controls/pages/TablePage.h"
#include "controls/text/xCombobox.h"

class MidiSetup : public TablePage
{
public:
    explicit MidiSetup (const PageContext& context);

    /** Lists the devices there are now and opens the stored device of each side, shown chosen
        when it opened. A stored name whose device is absent stays stored (it is opened by name
        when it comes back) and the box says "select...", as it does for a device that would not
        open. */
    void refreshDeviceLists();

    xCombobox& getInputCombo() const;
    xCombobox& getOutputCombo() const;
    /** The device name behind each item of a box, by item id - 1. */
    const juce::StringArray& getInputNames() const noexcept { return inputNames; }
    const juce::StringArray& getOutputNames() const noexcept { return outputNames; }

private:
    void fillBox (xCombobox& box, juce::StringArray& itemNames, const juce::StringArray& devices, const juce::String& stored, bool input);
    /** Opens the input (or output) by name through the surface; true when it is open. */
    bool openDevice (bool input, const juce::String& name);
    void deviceChosen (bool input);
    void enableClicked();
    void bankRangeChanged();
    void applyRemoteSetting();

    juce::StringArray inputNames, outputNames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiSetup)
};
