// Tap tempo as an effect slot's Tap buttons and the user buttons that tap an effect's tempo
// both compute it: taps in rhythm set a time (ms, s) or speed (Hz) parameter to the average of
// their last four intervals, and the parameter's value gives the period its lamp flashes in.
// Every interval is taken modulo 2^32 ms.
#pragma once

#include <cstdint>

class Cparam;

namespace TapTempo
{
constexpr uint32_t longestAcceptedMs = 5000;
constexpr uint32_t shortestTakingTapsMs = 500; // a longest period below this takes no taps
constexpr uint32_t shortestFlashedMs = 125;

/** What a tempo parameter's value shows on its button. */
struct Lamp
{
    enum class Led { keep, off, on };

    bool takesTaps = false; // the parameter is a switch, or a time or speed long enough to tap
    uint32_t period = 0;    // ms between flashes, 0: no flashing
    Led led = Led::keep;    // what the lamp does now (a flashing lamp keeps its state)
};

/** A switch (two steps) takes taps and is lit while on; a time or speed flashes in its period
    when that is long enough to see; anything else takes no taps and is dark. */
Lamp lampOf (const Cparam& target);

/** The taps of one button so far. */
struct Taps
{
    enum class Result
    {
        ignored,  // too fast, too slow, off the rhythm, or not a tempo: nothing measured
        inRhythm, // the interval was taken (the flashing starts again from now)
        wrote,    // and the average was written to the target
    };

    /** One tap at `now` (ms): a switch toggles; a time or speed takes the interval since the last
        tap when it is within 10 % of the average so far, and writes the new average when
        `takesTaps` and it lies in the target's range. */
    Result tap (Cparam* target, uint32_t now, bool takesTaps);

    uint32_t lastTap = 0;
    uint32_t intervals[4] {}; // accepted intervals; 0 first: no history
};
} // namespace TapTempo
