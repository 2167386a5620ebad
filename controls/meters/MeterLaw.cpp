// The arithmetic of the console's meter words (see MeterLaw.h).
#include "controls/meters/MeterLaw.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace MeterLaw
{
float wordToFloat (int32_t word) noexcept
{
    // The word's bits are reinterpreted as a float, not converted numerically from the integer.
    return std::bit_cast<float> (word);
}

float levelToDb (double v) noexcept
{
    // The comparison is false for NaN, which therefore reads as silence.
    if (! (v > 5e-7))
        return silenceDb;
    // Above the threshold, the value in dB is capped at fullScaleDb.
    return (float) std::min (20.0 * std::log10 (v), (double) fullScaleDb);
}

float sampleToLevel (int16_t s) noexcept
{
    return (float) s / 32767.0f;
}

// A rise shows at once. A drop deeper than fallPerStepDb moves down by fallPerStepDb, any other
// drop over 1 dB moves exactly 1 dB, and smaller drops or a level already at the floor give
// nullopt (leave unchanged).
std::optional<float> meterLevelStep (float shownDb, float newDb, float floorDb) noexcept
{
    if (newDb > shownDb)
        return newDb;
    if (shownDb <= floorDb)
        return std::nullopt;
    if (newDb < shownDb - fallPerStepDb)
        return shownDb - fallPerStepDb;
    if (newDb < shownDb - 1.0f)
        return shownDb - 1.0f;
    return std::nullopt;
}

// Only a drop deeper than fallPerStepDb moves the strip, by that step, and only while it is above
// the floor.
std::optional<float> stripLevelStep (float shownDb, float newDb, float floorDb) noexcept
{
    if (newDb > shownDb)
        return newDb;
    if (shownDb > floorDb && newDb < shownDb - fallPerStepDb)
        return shownDb - fallPerStepDb;
    return std::nullopt;
}

std::optional<float> reductionStep (float shownDb, float gainDb, float floorDb) noexcept
{
    // With a floor of -20 and a gain of -5, x is -15; any result outside floor..0 is clamped to
    // it.
    const float x = std::clamp (floorDb - gainDb, floorDb, 0.0f);
    if (x == shownDb)
        return std::nullopt;
    return x;
}

float gainReductionDb (int32_t word) noexcept
{
    // The low half is signed 1/256 dB, so 0x0300 (768) means 3 dB below reductionFloorDb, limited
    // to reductionFloorDb..0.
    const auto r = (int16_t) (uint16_t) (word & 0xffff);
    return std::clamp (reductionFloorDb - (float) r / 256.0f, reductionFloorDb, 0.0f);
}

float meterLevelDisplay (float db) noexcept
{
    // The top 10 dB are spread double and both pieces meet at -20: -5 gives -10, and -20 gives
    // -30.
    return db > -10.0f ? 2.0f * db : db - 10.0f;
}

float stripThreeSegmentDisplay (float db) noexcept
{
    if (db > -10.0f)
        return 2.0f * db;
    if (db > -30.0f)
        return db - 10.0f;
    // Below -30 dB the scale is halved and stays continuous there (-30 gives -40 either way); -50
    // gives -50.
    return db * 0.5f - 25.0f;
}

float unlitPixels (float db, float floorDb, float height) noexcept
{
    // NaN, a level at or below the floor, or a floor not below 0 leave the whole bar unlit.
    // Otherwise the unlit part is proportional: floor -60 and -15 dB over 120 pixels leave 30
    // unlit.
    if (! (db > floorDb) || ! (floorDb < 0.0f))
        return height;
    return std::clamp (height * db / floorDb, 0.0f, height);
}
} // namespace MeterLaw
