// The small labels drawn at the top of the equaliser curve over each handle's line: the
// band numbers 1-6 and the low-cut sign.
#pragma once

#include <juce_graphics/juce_graphics.h>

/** The 32 x 32 label: 0 the low cut, 1-6 the bands; anything else is a blank label. */
juce::Image eqCurveLabel (int which);
