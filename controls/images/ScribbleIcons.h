// The scribble-strip icons by index: 0 and 74 are "no icon" (an empty image), 1..73 the icons
// in the console's order (index = a strip's icon value - 1). The inverted set is drawn dark for
// strips whose colours are inverted. Each picture is decoded once per run.
#pragma once

#include <juce_graphics/juce_graphics.h>

juce::Image getScribbleIcon (int index);
juce::Image getScribbleIconInverted (int index);
