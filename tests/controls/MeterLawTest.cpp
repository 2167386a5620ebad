// The meter arithmetic: dB of the console's words (also broken ones), the rise and fall of
// the bars over a run of meter steps, the reduction words and the display mappings.
#include "controls/meters/MeterLaw.h"
#include "controls/meters/MeterTypes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

using namespace MeterLaw;

TEST (MeterLaw, LevelWordsBecomeDbWithinSilenceAndFullScale)
{
    // Each value is bit-cast to a bank word, as the console would send it. Negatives, NaN of
    // either sign, -inf and anything as quiet as 5e-7 read as silenceDb, while +inf, 4.0 and 3e38
    // clamp to fullScaleDb.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float word; float db; };
    const Case cases[] = {
        { 1.0f, 0.0f },     { 0.5f, -6.0206f }, { 0.1f, -20.0f },       { 5e-7f, silenceDb },
        { 0.0f, silenceDb }, { -1.0f, silenceDb }, { nan, silenceDb },  { -nan, silenceDb },
        { inf, fullScaleDb }, { -inf, silenceDb }, { 4.0f, fullScaleDb }, { 3e38f, fullScaleDb },
    };
    for (const auto& c : cases)
    {
        const float db = levelToDb (wordToFloat (std::bit_cast<int32_t> (c.word)));
        EXPECT_NEAR (db, c.db, 1e-3) << c.word;
    }
    EXPECT_NEAR (sampleToLevel (32767), 1.0f, 1e-6);
    // The most negative sample reads as silence, not as full scale.
    EXPECT_EQ (levelToDb (sampleToLevel (-32768)), silenceDb);
}

// One meter step per call, as the meter timer makes them every 50 ms.
static std::vector<float> run (std::optional<float> (*step) (float, float, float), float floor, float start,
                               std::vector<float> inputs)
{
    std::vector<float> shown;
    float level = start;
    for (float in : inputs)
    {
        // A step that returns no value holds the level, so the level shown stays the same.
        if (auto next = step (level, in, floor))
            level = *next;
        // Records the level after every step, whether it moved or was held.
        shown.push_back (level);
    }
    return shown;
}

TEST (MeterLaw, BallisticsOverASequenceOfBankValues)
{
    struct Case
    {
        const char* what;
        std::optional<float> (*step) (float, float, float);
        float floor, start;
        std::vector<float> inputs, shown;
    };
    // Traces from these cases: from -20 with -40 in, gMeter shows -23, -26, -29. It stops at -71
    // because the step from -68 lands one below its -70 floor and then holds there. The strip
    // fader ignores falls up to 3 dB and jumps straight back up when the input rises, as in -36 to
    // -31.
    const Case cases[] = {
        { "gMeter rises at once", meterLevelStep, -70, -70, { -10, -5, 0 }, { -10, -5, 0 } },
        { "gMeter falls 3 dB a step", meterLevelStep, -70, -20, { -40, -40, -40 }, { -23, -26, -29 } },
        { "gMeter falls 1 dB for 1-3 dB", meterLevelStep, -70, -20, { -21.5f, -22.5f }, { -21, -22 } },
        { "gMeter holds a fall of 1 dB or less", meterLevelStep, -70, -20, { -20.5f, -21 }, { -20, -20 } },
        { "gMeter stops at its floor", meterLevelStep, -70, -68, { -127, -127, -127 }, { -71, -71, -71 } },
        { "strip fader holds 3 dB", stripLevelStep, -70, -30, { -31, -33 }, { -30, -30 } },
        { "strip fader falls 3 dB", stripLevelStep, -70, -30, { -40, -40, -31 }, { -33, -36, -31 } },
        { "strip fader stops at its floor", stripLevelStep, -80, -79, { -127, -127 }, { -82, -82 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (run (c.step, c.floor, c.start, c.inputs), c.shown) << c.what;
}

TEST (MeterLaw, ReductionMetersShowTheGainBelowUnityWithinTheirScale)
{
    // Type 3 (floor -18): v = 0.5 lights a third of the bar, a gain above unity none.
    EXPECT_NEAR (*reductionStep (-18, levelToDb (0.5), -18), -11.98f, 0.01f);
    // A gain above unity maps to the floor; from a level already at the floor that is no change,
    // so no value.
    EXPECT_FALSE (reductionStep (-18, levelToDb (2.0), -18).has_value());
    EXPECT_EQ (*reductionStep (-10, levelToDb (2.0), -18), -18.0f);
    // 1e-6 is -120 dB, which clamps to 0, a full bar.
    EXPECT_EQ (*reductionStep (-18, levelToDb (1e-6), -18), 0.0f);
    // -6 dB gives -12, the level it already has, so again no value.
    EXPECT_FALSE (reductionStep (-12, -6, -18).has_value());

    struct Case { int32_t word; float db; };
    // Only the low 16 bits count, read as signed 1/256 dB of reduction, and the result is clamped
    // to -12..0. For example, -1536 gives -12 + 6 = -6, and 0x7fff0000 | 0xfa00 reads as the same
    // -1536.
    const Case words[] = { { 0, -12 }, { -1536, -6 }, { -3072, 0 }, { -30000, 0 }, { 512, -12 },
                           { 0x7fff0000 | 0xfa00, -6 }, { (int32_t) 0x80000000u, -12 } };
    for (const auto& w : words)
        EXPECT_FLOAT_EQ (gainReductionDb (w.word), w.db) << w.word;
}

TEST (MeterLaw, DisplayMappingsAndDarkPixels)
{
    struct Case { float db, meter, strip; };
    // meterLevelDisplay doubles dB down to -10 (-20 shown), then shifts by -10 (-70 to -80). The
    // strip three-segment mapping matches it down to -30 shown at -20 dB, and below -30 dB halves
    // the slope, so -70 shows as -60.
    const Case cases[] = { { 0, 0, 0 }, { -6.02f, -12.04f, -12.04f }, { -10, -20, -20 }, { -20, -30, -30 },
                           { -30, -40, -40 }, { -40, -50, -45 }, { -69, -79, -59.5f }, { -70, -80, -60 } };
    for (const auto& c : cases)
    {
        EXPECT_NEAR (meterLevelDisplay (c.db), c.meter, 1e-4) << c.db;
        EXPECT_NEAR (stripThreeSegmentDisplay (c.db), c.strip, 1e-4) << c.db;
    }
    // Dark pixels are height * db / floor clamped to 0..height. Values above 0 light all pixels;
    // NaN, anything below the floor and a floor of 0 leave all 140 dark.
    EXPECT_EQ (unlitPixels (0, -70, 140), 0);
    EXPECT_NEAR (unlitPixels (-12.04f, -70, 140), 140 * 12.04f / 70, 1e-3);
    EXPECT_EQ (unlitPixels (-70, -70, 140), 140);
    EXPECT_EQ (unlitPixels (-127, -70, 140), 140);
    EXPECT_EQ (unlitPixels (6, -70, 140), 0);
    EXPECT_EQ (unlitPixels (std::nanf (""), -70, 140), 140);
    EXPECT_EQ (unlitPixels (-5, 0, 140), 140);
}

TEST (MeterLaw, FloorsOfTheSevenTypes)
{
    const float floors[] = { -70, -70, -60, -18, -12, -9, -30 };
    for (int t = 0; t < meterTypeCount; ++t)
        EXPECT_EQ (meterFloorDb (t), floors[t]) << t;
    // A type outside 0..6, either above or negative, falls back to the -70 floor.
    EXPECT_EQ (meterFloorDb (7), -70.0f);
    EXPECT_EQ (meterFloorDb (-1), -70.0f);
}
