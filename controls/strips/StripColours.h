// The eight scribble-strip colours of the desk, by a config "color" value & 7, and the colour
// rules every strip part shares (plates, fader caps, DCA buttons).
#pragma once

#include <cstdint>

inline constexpr int stripColourCount = 8;
extern const uint32_t StripColours[stripColourCount];

/** The colour of a scribble colour value; any value (negative, past 15) is read modulo 8. */
uint32_t stripColour (int colourValue) noexcept;
