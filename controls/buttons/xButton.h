// A text button bound to one on/off parameter (see SwitchButton): lit while the value is 1, a
// click on mouse-down toggles it. Paints as a text button through DefaultLookAndFeel, so its
// text colours choose its background style (Palette::Marker).
#pragma once

#include "controls/buttons/SwitchButton.h"

class xButton : public SwitchButton<juce::TextButton>
{
public:
    /** Blue when lit. */
    xButton();
    /** `on` is the lit background and text colour. */
    xButton (const juce::String& text, juce::Colour on);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (xButton)
};
