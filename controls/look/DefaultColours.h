// The colour table the look and feel starts with.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

struct DefaultColour
{
    int id;
    juce::uint32 argb;
};

/** In the order they are set; a later entry for the same id wins. */
extern const DefaultColour defaultColours[];
extern const int defaultColourCount;
