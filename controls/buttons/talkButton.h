// A text key for momentary functions (talkback): each press posts one click at once.
#pragma once

#include "controls/buttons/PressClick.h"

class talkButton : public PressClick<juce::TextButton>
{
public:
    /** `on` is the lit background and text colour. */
    talkButton (const juce::String& text, juce::Colour on);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (talkButton)
};
