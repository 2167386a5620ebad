// A text key for momentary functions.
#include "controls/buttons/talkButton.h"

#include "controls/buttons/SwitchColours.h"

using namespace juce;

talkButton::talkButton (const String& text, Colour on)
{
    setButtonText (text);
    setName (text);
    setSwitchColours (*this, on);
}
