/*
 * Sets the TextButton colours of the shared group switches. A DCA switch's colour value picks its
 * look: below 8, the text takes the strip colour on black, or on grey for 0; from 8 up, the switch
 * fills with stripColour (colour & 7) and the text is black, or grey for 8. For example, colour 9
 * gives a red fill with black text.
 */
#include "controls/strips/GroupSwitchColours.h"

#include "controls/look/Palette.h"
#include "controls/strips/StripColours.h"

namespace GroupSwitchColours
{
namespace
{
constexpr juce::uint32 switchGrey = 0xff515050, offText = 0xffa0a5ab;
}

void colourDcaSwitch (juce::Button& button, int colour)
{
    juce::uint32 onColour, onText;
    if (colour < 8)
    {
        onText = stripColour (colour);
        onColour = colour == 0 ? 0xff606060 : 0xff000000;
    }
    else
    {
        onColour = stripColour (colour & 7);
        onText = colour == 8 ? 0xff808080 : 0xff000000;
    }
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (switchGrey));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (onColour));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (onText));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (offText));
}

void colourMuteSwitch (juce::Button& button)
{
    // Only the on text colour is set; every other colour of a mute switch stays as the button
    // already has it.
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffff4242));
}

void colourAutomixSwitch (juce::Button& button)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (switchGrey));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::accent));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::panel));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (offText));
}
} // namespace GroupSwitchColours
