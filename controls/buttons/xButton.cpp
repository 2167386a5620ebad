// A text button bound to one on/off parameter.
#include "controls/buttons/xButton.h"

#include "controls/buttons/SwitchColours.h"

using namespace juce;

xButton::xButton() : xButton ({}, Colour (Palette::accent)) { setName ("xButton"); }

xButton::xButton (const String& text, Colour on) : SwitchButton (text)
{
    setSwitchColours (*this, on);
    setTriggeredOnMouseDown (true);
}
