// The five modes of the strip fader as data: the main slider's name and range, the level
// bars' colour and floor, the floor the levels fall to, the display mapping and the labels
// of the printed scale.
#pragma once

#include <cstdint>

struct StripFaderMode
{
    const char* sliderName; // chooses the thumb picture of the look and feel
    int rangeTop;
    uint32_t barColour;
    float barFloorDb;
    float levelFloorDb;
    bool threeSegment;      // else the bar shows the dB as they are
    int labelCount;
    const char* labels[8];
};

inline constexpr int stripFaderModeCount = 5;
extern const StripFaderMode gStripFaderModes[stripFaderModeCount];

/** The mode's row; modes outside 0-4 read as mode 0. */
const StripFaderMode& stripFaderMode (int mode) noexcept;
