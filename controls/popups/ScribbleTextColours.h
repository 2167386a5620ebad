// The text colours of the scribble strips by colour index 0..7 (a colour above 7 is the same
// colour inverted: index mod 8).
#pragma once

#include <cstdint>

inline constexpr uint32_t ScribbleTextColours[8] = {
    0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff,
};

/** The text colour of scribble colour `colour`, any value taken mod 8. */
constexpr uint32_t scribbleTextColour (int colour) noexcept
{
    return ScribbleTextColours[((colour % 8) + 8) % 8];
}
