// How a tap point is drawn wherever the routing pages mark one: a colour per pair of taps (the
// first two pairs lightened against the dark grid), a ring for a plain tap and a filled circle
// for its variant with the mute.
#pragma once

#include <juce_graphics/juce_graphics.h>

/** The marker colour of tap 0..8 (a tap outside that range gets the routing blue). */
juce::Colour tapMarkerColour (int tap);

/** Draws tap `tap`'s marker as a circle of `diameter` with its top left at (x, y). */
void drawTapMarker (juce::Graphics& g, int tap, float x, float y, float diameter);
