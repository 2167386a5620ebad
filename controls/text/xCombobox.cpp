// A combo box bound to one parameter (see xCombobox.h).
#include "controls/text/xCombobox.h"

#include "controls/binding/ParamIndexRange.h"

xCombobox::xCombobox() : juce::ComboBox ("xCombobox")
{
    setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff4b4b4b));
    setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff111111));
    setColour (juce::ComboBox::textColourId, juce::Colour (0xffededed));
    setColour (juce::ComboBox::arrowColourId, juce::Colour (0xff63a9ff));
}

xCombobox::~xCombobox()
{
    removeListener (this);
}

void xCombobox::attachParam (Cparam* p)
{
    binding.bind (p);
    if (p == nullptr)
        return;
    setVisible (true);
    if (! listening)
        addListener (this);
    listening = true;
}

void xCombobox::showParam (Cparam* p)
{
    binding.bind (p);
}

void xCombobox::update()
{
    binding.refresh();
}

void xCombobox::show (const Cparam& p)
{
    // No item at the index: nothing is selected.
    setSelectedId (getItemId (ParamIndexRange::indexOf (p)), juce::dontSendNotification);
}

void xCombobox::comboBoxChanged (juce::ComboBox*)
{
    auto* p = binding.getParam();
    const int item = getSelectedItemIndex();
    // A text that is none of the items stands for no value: nothing is written.
    if (p != nullptr && item >= 0)
        binding.write (ParamIndexRange::valueAt (*p, item));
}
