// The arithmetic of the console's meter words: linear level to dB, the rise and fall of the
// level bars per meter step, the gain-reduction words, the display mappings of the scales and
// the dark part of a bar. Pure functions, so that every rule is tested without a window.
#pragma once

#include <cstdint>
#include <optional>

namespace MeterLaw
{
/** The dB of a level below the quietest the console reports (5e-7, about -126 dB). */
inline constexpr float silenceDb = -127.0f;
/** A bar is full at 0 dB; a louder word is shown (and falls) from there. */
inline constexpr float fullScaleDb = 0.0f;
/** The gain-reduction bars of the strip fader and of the automix meter span 12 dB. */
inline constexpr float reductionFloorDb = -12.0f;
/** Level bars fall by at most this much per meter step. */
inline constexpr float fallPerStepDb = 3.0f;

/** A meter word as the float the console put in it (the banks keep the raw bits). */
float wordToFloat (int32_t word) noexcept;

/** 20 log10 (v) for v above 5e-7, else silenceDb; NaN reads as silence and anything above
    full scale as full scale, so no later step ever sees a value outside silence..full. */
float levelToDb (double v) noexcept;

/** A 16-bit sample word as a linear level (s / 32767). */
float sampleToLevel (int16_t s) noexcept;

/** The level bars of gMeter: a rise is shown at once; a fall of more than 3 dB falls 3 dB,
    of more than 1 dB falls 1 dB, a smaller one is held, and nothing moves at the floor.
    Empty when the bar stays where it is. */
std::optional<float> meterLevelStep (float shownDb, float newDb, float floorDb) noexcept;

/** The level bars of the strip fader: the same rise, but a fall of 3 dB or less is held and
    anything larger falls 3 dB, down to the floor. */
std::optional<float> stripLevelStep (float shownDb, float newDb, float floorDb) noexcept;

/** The reduction meters fed with a gain (1.0 none): floor - dB, within floor..0 (0 is the
    full bar). Empty when that is what is shown already. */
std::optional<float> reductionStep (float shownDb, float gainDb, float floorDb) noexcept;

/** A gain-reduction word in 1/256 dB (its low 16 bits, signed; negative for reduction) as the
    value of a 12 dB bar: -12 - r / 256 within -12..0. */
float gainReductionDb (int32_t word) noexcept;

/** gMeter's level scale: the top 10 dB take twice the room. */
float meterLevelDisplay (float db) noexcept;
/** The strip fader's scale: twice the room above -10 dB, one to one down to -30, half below
    (continuous at -10 and -30; -70 dB lands on -60). */
float stripThreeSegmentDisplay (float db) noexcept;

/** Pixels of a bar of `height` left dark from the top at `db` on a bar whose empty point is
    floorDb (negative): all of it at or below the floor, none at or above 0 dB. */
float unlitPixels (float db, float floorDb, float height) noexcept;
} // namespace MeterLaw
