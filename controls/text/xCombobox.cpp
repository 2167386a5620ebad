// A combo box bound to one parameter (see xCombobox.h).
#include "controls/text/xCombobox.h"

#include "controls/binding/ParamIndexRange.h"
#include "controls/look/Palette.h"

xCombobox::xCombobox() : juce::ComboBox ("xCombobox")
{
    // JUCE's combo box makes its text label anew at each colour change: the four colours are
    // taken in once (hundreds of boxes are made at start-up).
    colouring = true;
    setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
    setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::panel));
    setColour (juce::ComboBox::textColourId, juce::Colour (Palette::caption));
    setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::accent));
    colouring = false;
    juce::ComboBox::colourChanged();
}

void xCombobox::colourChanged()
{
    if (! colouring)
        juce::ComboBox::colourChanged();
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
    // No item at the index (or of the value): nothing is selected.
    setSelectedId (byItemId ? p.getValue() + 1 : getItemId (ParamIndexRange::indexOf (p)), juce::dontSendNotification);
}

void xCombobox::comboBoxChanged (juce::ComboBox*)
{
    auto* p = binding.getParam();
    const int item = getSelectedItemIndex();
    // A text that is none of the items stands for no value: nothing is written.
    if (p == nullptr || item < 0)
        return;
    binding.write (byItemId ? getSelectedId() - 1 : ParamIndexRange::valueAt (*p, item));
}
