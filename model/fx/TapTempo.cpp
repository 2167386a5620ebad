/*
 * Turns a tempo parameter's range and value into periods in milliseconds and back. lampOf and
 * Taps::tap sort a target the same way: a parameter with two steps is a switch, a ms, s or Hz
 * parameter is a tempo, and anything else is left alone. tap keeps its last tap time and a
 * four-interval history in the Taps object, which must persist between the taps of one button. It
 * writes the new average back in the target's own unit.
 */
#include "model/fx/TapTempo.h"

#include "model/core/Cparam.h"

#include <algorithm>
#include <iterator>

namespace TapTempo
{
namespace
{
/** The target's range as periods in ms; false for a unit that is no time or speed. */
bool rangeInMs (const Cparam& p, float& shortest, float& longest)
{
    float low = 0.0f, high = 0.0f;
    p.getFloatRange (&low, &high);
    // A 0 Hz end of the range stands for a period of 99999 ms, longer than any accepted period.
    const auto periodOf = [] (float hz) { return hz != 0.0f ? 1000.0f / hz : 99999.0f; };
    switch (p.getUnit())
    {
        case UnitMs: shortest = low; longest = high; return true;
        case UnitS: shortest = low * 1000.0f; longest = high * 1000.0f; return true;
        // A higher frequency means a shorter period, so the ends swap: 0.5-10 Hz gives 100-2000
        // ms.
        case UnitHz: shortest = periodOf (high); longest = periodOf (low); return true;
        default: return false;
    }
}

/** The parameter's value as a period in ms, rounded. */
uint32_t periodMs (const Cparam& p)
{
    const float v = p.toFloat();
    float ms = 0.0f;
    switch (p.getUnit())
    {
        case UnitMs: ms = v; break;
        case UnitS: ms = v * 1000.0f; break;
        default: ms = v != 0.0f ? 1000.0f / v : 0.0f; break;
    }
    // Rounds to the nearest ms: 3 Hz gives 333.3, stored as 333. A zero or negative value gives 0.
    return ms > 0.0f ? (uint32_t) (ms + 0.5f) : 0u;
}
} // namespace

Lamp lampOf (const Cparam& target)
{
    using Led = Lamp::Led;
    if (target.stepCount() == 2)
        return { true, 0, target.getValue() > 0 ? Led::on : Led::off };

    float shortest = 0.0f, longest = 0.0f;
    if (! rangeInMs (target, shortest, longest))
        return { false, 0, Led::off };
    const bool takesTaps = longest >= (float) shortestTakingTapsMs;
    const uint32_t period = periodMs (target);
    if (period < shortestFlashedMs || ! takesTaps)
        return { takesTaps, 0, Led::off };
    return { takesTaps, period, Led::keep };
}

Taps::Result Taps::tap (Cparam* target, uint32_t now, bool takesTaps)
{
    // Unsigned subtraction stays correct when the clock wraps. lastTap is updated before any early
    // return, so every tap, even an ignored one, starts the next interval.
    const uint32_t interval = now - lastTap;
    lastTap = now;
    if (target == nullptr)
        return Result::ignored;
    if (target->stepCount() == 2)
    {
        target->toggle();
        return Result::ignored;
    }

    float shortest = 0.0f, longest = 0.0f;
    if (! rangeInMs (*target, shortest, longest))
        return Result::ignored;
    if (longest > (float) longestAcceptedMs)
        longest = (float) longestAcceptedMs;
    else if (longest < (float) shortestTakingTapsMs)
        return Result::ignored;

    if ((float) interval < shortest)
        return Result::ignored; // too fast: the tap only restarts the measurement
    if ((float) interval > longest)
    {
        intervals[0] = 0; // after a pause the history starts again
        return Result::ignored;
    }
    if (intervals[0] == 0)
        std::fill (std::begin (intervals), std::end (intervals), interval);

    const auto sum = [this] { return (uint64_t) intervals[0] + intervals[1] + intervals[2] + intervals[3]; };
    const uint64_t average = sum() / 4;
    // Accepts an interval within 10 % of the average, using integer arithmetic: with an average of
    // 500, intervals from 450 to 550 pass.
    if ((uint64_t) interval * 100 > average * 110 || (uint64_t) interval * 100 < average * 90)
    {
        intervals[0] = 0; // off the rhythm: start again
        return Result::ignored;
    }
    std::rotate (std::begin (intervals), std::begin (intervals) + 1, std::end (intervals));
    intervals[3] = interval;
    const auto tempo = (uint32_t) (sum() / 4);
    if ((float) tempo < shortest || (float) tempo > longest || ! takesTaps)
        return Result::inRhythm;

    switch (target->getUnit())
    {
        case UnitMs: target->setFromFloat ((float) tempo); break;
        case UnitS: target->setFromFloat ((float) tempo / 1000.0f); break;
        default: target->setFromFloat (1000.0f / (float) tempo); break;
    }
    return Result::wrote;
}
} // namespace TapTempo
