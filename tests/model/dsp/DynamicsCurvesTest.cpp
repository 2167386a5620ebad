// The gate's and the compressor's transfer curves at the points a display shows.
#include "model/dsp/DynamicsCurves.h"

#include <gtest/gtest.h>

TEST (GateCurve, GateAndDuckerAroundTheThreshold)
{
    EXPECT_EQ (gateGainDb (GateGate, -40.0f, 60.0f, -50.0f), -60.0f);
    EXPECT_EQ (gateGainDb (GateGate, -40.0f, 60.0f, -40.0f), 0.0f);
    EXPECT_EQ (gateGainDb (GateDuck, -40.0f, 60.0f, -50.0f), 0.0f);
    EXPECT_EQ (gateGainDb (GateDuck, -40.0f, 60.0f, -10.0f), -60.0f);
}

TEST (GateCurve, ExpanderFallsWithItsSlopeDownToTheRange)
{
    // EXP2 below -30 dB: the output falls twice as fast, until it is 40 dB down.
    EXPECT_EQ (gateGainDb (GateExp2, -30.0f, 40.0f, -35.0f), -5.0f);
    EXPECT_EQ (gateGainDb (GateExp2, -30.0f, 40.0f, -70.0f), -40.0f);
    EXPECT_EQ (gateGainDb (GateExp2, -30.0f, 40.0f, -80.0f), -40.0f);
    EXPECT_EQ (gateGainDb (GateExp4, -30.0f, 40.0f, -35.0f), -15.0f);
    EXPECT_EQ (gateGainDb (17, -30.0f, 40.0f, -35.0f), -40.0f) << "an unknown mode acts as a gate";
}

TEST (CompCurve, HardKneeCompressorAndExpander)
{
    const CompCurveShape comp (0, -20.0f, 6, 0.0f); // ratio 4.0
    EXPECT_EQ (comp.gainDb (-40.0f), 0.0f);
    // Above the threshold the slope is 1/4; the corner sits at 1.0034 T (the curve's 6 dB
    // step factors).
    const float corner = -20.0f * 1.0034f;
    EXPECT_NEAR (comp.gainDb (0.0f), -0.75f * (0.0f - corner), 0.01f);
    EXPECT_NEAR (comp.gainDb (-5.0f) - comp.gainDb (-10.0f), -0.75f * 5.0f, 0.001f);

    const CompCurveShape exp (1, -30.0f, 3, 0.0f); // ratio 2.0
    EXPECT_EQ (exp.gainDb (-20.0f), 0.0f);
    EXPECT_NEAR (exp.gainDb (-40.0f), -40.0f + 30.0f * 1.0034f, 0.01f);
}

TEST (CompCurve, SoftKneeJoinsBothStraightParts)
{
    const CompCurveShape hard (0, -20.0f, 6, 0.0f);
    const CompCurveShape soft (0, -20.0f, 6, 2.0f);
    // The knee spans z within +-1.2 (7.2 dB either side of the threshold).
    EXPECT_EQ (soft.gainDb (-20.0f - 7.3f), 0.0f);
    EXPECT_NEAR (soft.gainDb (-20.0f + 7.3f), hard.gainDb (-20.0f + 7.3f), 0.05f);
    EXPECT_LT (soft.gainDb (-20.0f), 0.0f);
    EXPECT_GT (soft.gainDb (-20.0f), hard.gainDb (-20.0f + 3.0f));
}

TEST (CompCurve, RatioItemsClamp)
{
    EXPECT_EQ (compRatio (0), 1.1f);
    EXPECT_EQ (compRatio (11), 100.0f);
    EXPECT_EQ (compRatio (-3), 1.1f);
    EXPECT_EQ (compRatio (40), 100.0f);
}
