// The eight pan laws: the worked examples, a table over the pan range per law, and silence
// at the level floor.
#include "model/dsp/PanLaws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr float untouched = -1.0f;

struct PanGains
{
    float left = untouched;
    float right = untouched;
};

PanGains gainsOf (float levelDb, float pan, int law)
{
    PanGains g;
    computePanGains (&g.left, &g.right, levelDb, pan, law);
    return g;
}

float db (float linear) { return 20.0f * std::log10 (linear); }

// Expected gains at 0 dB, worked out by hand from the laws: pans -100, -75 .. +100.
constexpr float pans[9] = { -100, -75, -50, -25, 0, 25, 50, 75, 100 };
struct LawRow
{
    int law;
    float left[9];
    float right[9]; // law 7 leaves the right output alone
};

const LawRow lawTable[] = {
    { 0, { 1, 1, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0 }, { 0, 0.25f, 0.5f, 0.75f, 1, 1, 1, 1, 1 } },
    { 1, { 1, 0.92699f, 0.85397f, 0.78096f, 0.70795f, 0.53096f, 0.35397f, 0.17699f, 0 },
         { 0, 0.17699f, 0.35397f, 0.53096f, 0.70795f, 0.78096f, 0.85397f, 0.92699f, 1 } },
    { 2, { 1.41254f, 1.3094f, 1.20627f, 1.10313f, 1, 0.75f, 0.5f, 0.25f, 0 },
         { 0, 0.25f, 0.5f, 0.75f, 1, 1.10313f, 1.20627f, 1.3094f, 1.41254f } },
    { 3, { 1, 0.89892f, 0.79783f, 0.69675f, 0.59566f, 0.44675f, 0.29783f, 0.14892f, 0 },
         { 0, 0.14892f, 0.29783f, 0.44675f, 0.59566f, 0.69675f, 0.79783f, 0.89892f, 1 } },
    { 4, { 1, 0.8753f, 0.75059f, 0.62589f, 0.50119f, 0.37589f, 0.25059f, 0.1253f, 0 },
         { 0, 0.1253f, 0.25059f, 0.37589f, 0.50119f, 0.62589f, 0.75059f, 0.8753f, 1 } },
    { 5, { 1.99526f, 1.74645f, 1.49763f, 1.24882f, 1, 0.75f, 0.5f, 0.25f, 0 },
         { 0, 0.25f, 0.5f, 0.75f, 1, 1.24882f, 1.49763f, 1.74645f, 1.99526f } },
    { 6, { 1.41254f, 1.20627f, 1, 0.5f, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0.5f, 1, 1.20627f, 1.41254f } },
    { 7, { 0, 0.5f, 1, 1.20627f, 1.41254f, 1.20627f, 1, 0.5f, 0 },
         { untouched, untouched, untouched, untouched, untouched, untouched, untouched, untouched, untouched } },
};
} // namespace

TEST (PanLaws, TableOverThePanRangeForEveryLaw)
{
    for (const auto& row : lawTable)
        for (int i = 0; i < 9; ++i)
        {
            SCOPED_TRACE ("law " + std::to_string (row.law) + " pan " + std::to_string ((int) pans[i]));
            const auto g = gainsOf (0.0f, pans[i], row.law);
            EXPECT_NEAR (g.left, row.left[i], 2e-5f);
            EXPECT_NEAR (g.right, row.right[i], 2e-5f);
        }
}

TEST (PanLaws, WorkedExamples)
{
    // A plain balance leaves the level on both sides at the centre.
    auto g = gainsOf (-6.0f, 0.0f, 0);
    EXPECT_NEAR (db (g.left), -6.0f, 1e-4f);
    EXPECT_NEAR (db (g.right), -6.0f, 1e-4f);

    // Law 1: 3 dB down at the centre, the full level on the near side at the hard position.
    g = gainsOf (-10.0f, 0.0f, 1);
    EXPECT_NEAR (db (g.left), -13.0f, 1e-4f);
    EXPECT_NEAR (db (g.right), -13.0f, 1e-4f);
    g = gainsOf (-10.0f, -100.0f, 1);
    EXPECT_NEAR (db (g.left), -10.0f, 1e-4f);
    EXPECT_EQ (g.right, 0.0f);
}

TEST (PanLaws, LevelAtTheFloorIsSilentForEveryPan)
{
    for (int law = 0; law < panLawCount; ++law)
        for (float pan : pans)
        {
            // Laws with an offset reach the floor above -90 dB.
            const auto g = gainsOf (law == 4 ? -84.0f : -90.0f, pan, law);
            EXPECT_EQ (g.left, 0.0f) << "law " << law << " pan " << pan;
            if (law != 7)
            {
                EXPECT_EQ (g.right, 0.0f) << "law " << law << " pan " << pan;
            }
        }
}

TEST (PanLaws, InputsOutsideTheRangeGiveSoundGains)
{
    EXPECT_EQ (gainsOf (0.0f, 250.0f, 0).left, 0.0f);           // counts as hard right
    EXPECT_EQ (gainsOf (0.0f, NAN, 0).left, 1.0f);              // counts as the centre
    EXPECT_EQ (gainsOf (NAN, 0.0f, 0).left, 0.0f);              // no level, no gain
    const auto unknown = gainsOf (0.0f, 0.0f, panLawCount);
    EXPECT_EQ (unknown.left, 0.0f);
    EXPECT_EQ (unknown.right, 0.0f);
    computePanGains (nullptr, nullptr, 0.0f, 0.0f, 1); // no crash without outputs
}
