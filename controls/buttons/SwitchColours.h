// The colours of a text switch: lit in its own colour, grey with light text when off.
#pragma once

#include "controls/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

inline void setSwitchColours (juce::Button& button, juce::Colour on)
{
    button.setColour (juce::TextButton::buttonOnColourId, on);
    button.setColour (juce::TextButton::textColourOnId, on);
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::buttonOff));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::buttonText));
}
