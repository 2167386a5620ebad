// The ninth fader bank shows one DCA group's strips: its name and the colours of its bank
// button come from the DCA group shown.
#pragma once

#include <juce_graphics/juce_graphics.h>

inline constexpr const char* DcaBankNames[8] = { "DCA 1", "DCA 2", "DCA 3", "DCA 4",
                                                 "DCA 5", "DCA 6", "DCA 7", "DCA 8" };

/** By a DCA group's colour value modulo 8: none, red, green, yellow, blue, magenta, cyan, white. */
inline constexpr juce::uint32 DcaColours[8] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33,
                                                0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };
