// The lamp meter's rules: a range, a position, a threshold at once or with hysteresis (the
// boundary walks and the lamp it rests on lights at the next step there), and the numbers the
// rules work on, including words that are no number.
#include "controls/meters/LampMeter.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cmath>
#include <limits>

namespace
{
LampMeterLook column (int count) { return { .count = count, .kind = 4, .lamp = { 0, 0, 10, 4 }, .step = { 0.0f, 5.0f } }; }

// Lamps repaint as they change: on the message thread, as in the program.
class LampMeterTest : public ::testing::Test
{
    juce::ScopedJuceInitialiser_GUI gui;
};

TEST_F (LampMeterTest, RangesAndPositionsLightOnlyTheirLamps)
{
    LampMeter meter (column (5));
    struct Case { int first, last; const char* lit; };
    const Case cases[] = {
        { 0, 2, "###.." }, { 3, 3, "...#." }, { 2, 9, "..###" }, { -3, 0, "#...." }, { 4, 1, "....." }, { 7, 7, "....." },
    };
    for (const auto& c : cases)
    {
        meter.showRange (c.first, c.last);
        EXPECT_EQ (meter.pattern(), c.lit) << c.first << ".." << c.last;
    }
    meter.showFrom (3);
    EXPECT_EQ (meter.pattern(), "...##");
    meter.showOnly (-1);
    EXPECT_EQ (meter.pattern(), ".....");
}

TEST_F (LampMeterTest, HysteresisLightsTheRestingLampAtTheNextStep)
{
    LampMeter meter (column (7));
    EXPECT_EQ (meter.getBoundary(), 6);
    struct Step { int n; const char* lit; int boundary; };
    const Step steps[] = {
        { 0, ".######", 0 }, // a rise lights the lamps it passes ...
        { 0, "#######", 0 }, // ... and the one it rests on at the next step there
        { 3, "...####", 3 }, // a fall darkens what it passes; the resting lamp stays lit
        { 7, ".......", 6 }, // above none: dark, the boundary back at the last lamp
        { 7, ".......", 6 },
        { 6, "......#", 6 },
        { -4, ".######", 0 }, // below the first lamp counts as the first
    };
    for (const auto& s : steps)
    {
        meter.stepTo (s.n);
        EXPECT_EQ (meter.pattern(), s.lit) << "to " << s.n;
        EXPECT_EQ (meter.getBoundary(), s.boundary);
    }
    meter.darken();
    EXPECT_EQ (meter.pattern(), ".......");
    EXPECT_EQ (meter.getBoundary(), 6);
}

TEST_F (LampMeterTest, LampsSitWhereTheLookPutsThem)
{
    const std::array<juce::Point<int>, 3> arc { { { 0, 0 }, { 2, 10 }, { 6, 20 } } };
    const std::array<int, 3> kinds { 26, 25, 25 };
    LampMeter placed ({ .count = 3, .kind = 10, .lamp = { 0, 0, 8, 8 }, .places = arc, .kinds = kinds });
    ASSERT_EQ (placed.getNumChildComponents(), 3);
    EXPECT_EQ (placed.getChildComponent (2)->getBounds(), juce::Rectangle<int> (6, 20, 8, 8));

    LampMeter stepped ({ .count = 4, .kind = 25, .lamp = { 0, 0, 9, 9 }, .step = { 0.0f, 11.7f } });
    EXPECT_EQ (stepped.getChildComponent (3)->getY(), 35); // trunc (3 x 11.7)
}

TEST (LampRules, ThresholdsDecibelsAndScaledWords)
{
    const std::array<float, 3> t { 0.9f, 0.5f, 0.25f };
    EXPECT_EQ (LampRules::firstAbove (0.5f, t), 2);
    EXPECT_EQ (LampRules::firstAtOrAbove (0.5f, t), 1);
    EXPECT_EQ (LampRules::firstAbove (0.1f, t), 3);
    EXPECT_EQ (LampRules::firstAbove (std::nanf (""), t), 3);

    EXPECT_FLOAT_EQ (LampRules::decibels (1.0f, 5e-7f, -127.0f), 0.0f);
    EXPECT_EQ (LampRules::decibels (0.0f, 5e-7f, -127.0f), -127.0f);
    EXPECT_EQ (LampRules::decibels (std::nanf (""), 0.0f, -100.0f), -100.0f);

    EXPECT_EQ (LampRules::scaled (0.05f, 192.0f, 0, 20), 10);
    EXPECT_EQ (LampRules::scaled (1.0f / 384.0f - 1e-6f, 192.0f, 0, 20), 0);
    EXPECT_EQ (LampRules::scaled (std::numeric_limits<float>::infinity(), 192.0f, 0, 20), 20);
    EXPECT_EQ (LampRules::scaled (std::nanf (""), 192.0f, 0, 20), 0);
    EXPECT_EQ (LampRules::scaled (-3.0f, 6.0f, -100, 100), -17); // trunc toward zero
}

} // namespace
