// The gate and dynamics transfer graphs, the envelope and the key-filter curve, computed
// from the model on square and thumbnail displays.
#include "controls/curves/CenvCurve.h"
#include "controls/curves/Cdyngraph.h"
#include "controls/curves/CtimeCurve.h"
#include "model/console/Cchdynamics.h"
#include "model/dsp/CascadeResponse.h"
#include "model/dsp/DynamicsCurves.h"
#include "model/dsp/KeyFilterType.h"
#include "tests/controls/curves/CurveFixture.h"

#include <cmath>

// Adds the gate and dynamics sections of a strip, and a snapshot helper.
class DynamicsGraphsTest : public CurveFixture
{
protected:
    Cchgate& gate (int s) { return *strip (s).gate; }
    Cchcomp& dyn (int s) { return *strip (s).dyn; }

    // Scale 1, so snapshot pixels match the component's own coordinates.
    static juce::Image snapshot (juce::Component& c) { return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f); }
};

TEST_F (DynamicsGraphsTest, StartsAsAFallingDiagonal)
{
    // Before any curve is set, pointAt(i) is 43 - i, reaching 0 at column 43.
    Cdyngraph graph (root, 0, 43);
    EXPECT_EQ (graph.pointAt (0), 43.0f);
    EXPECT_EQ (graph.pointAt (42), 1.0f);
    EXPECT_EQ (graph.pointAt (43), 0.0f);
}

TEST_F (DynamicsGraphsTest, GateAndDuckerOnASquareDisplay)
{
    // An 80x80 display gives one dB per column, columns 0 to 79 being inputs -80 to -1 dB.
    Cdyngraph graph (root, 0, 110);
    graph.setBounds (0, 0, 80, 80);
    // A gate with a 60 dB range and a threshold of -40 dB. Columns below 40 sit 60 rows under the
    // diagonal: column 20 gives 60 + 60 + 0.4 = 120.4.
    gate (2).mode->setValue (GateGate);
    gate (2).range->setFromFloat (60.0f);
    gate (2).thr->setFromFloat (-40.0f);
    graph.setGateCurve (2);
    // Column i is the input i - 80 dB; the diagonal is row 80 - i.
    for (int i : { 0, 20, 39 })
        EXPECT_NEAR (graph.pointAt (i), 80.0f - (float) i + 60.0f + 0.4f, 1e-4f) << i;
    // From the threshold up the curve is the diagonal: column 60 gives 20.4.
    for (int i : { 40, 60, 79 })
        EXPECT_NEAR (graph.pointAt (i), 80.0f - (float) i + 0.4f, 1e-4f) << i;

    // The ducker swaps the two sides: column 20 stays on the diagonal, and column 60 drops 60 dB
    // to 80.4.
    gate (2).mode->setValue (GateDuck);
    graph.setGateCurve (2);
    EXPECT_NEAR (graph.pointAt (20), 60.4f, 1e-4f) << "the diagonal below the threshold";
    EXPECT_NEAR (graph.pointAt (60), 20.0f + 60.0f + 0.4f, 1e-4f) << "60 dB down above it";

    // With a threshold of -30 dB (column 50), column 45 lies 5 dB below it. Twice the slope adds 5
    // rows: 35 + 5 + 0.4 = 40.4. Far below, the 40 dB range caps the drop.
    gate (2).mode->setValue (GateExp2);
    gate (2).thr->setFromFloat (-30.0f);
    gate (2).range->setFromFloat (40.0f);
    graph.setGateCurve (2);
    EXPECT_NEAR (graph.pointAt (45), 80.0f - 45.0f + 5.0f + 0.4f, 1e-4f) << "twice the slope below the threshold";
    EXPECT_NEAR (graph.pointAt (10), 80.0f - 10.0f + 40.0f + 0.4f, 1e-4f) << "then parallel, 40 dB down";
}

TEST_F (DynamicsGraphsTest, CompressorCurveIgnoresMakeUpGainAndDetector)
{
    Cdyngraph graph (root, 1, 110);
    // On 60 columns the -20 dB threshold is column 40, so column 30 is still on the diagonal at
    // 30.4. Above the threshold, 8 columns of input rise only 2 rows at ratio 4.
    graph.setBounds (0, 0, 60, 60);
    dyn (7).mode->setValue (0);
    dyn (7).ratio->setValue (6); // 4.0
    dyn (7).knee->setFromFloat (0.0f);
    dyn (7).thr->setFromFloat (-20.0f);
    graph.setCompCurve (7);
    EXPECT_NEAR (graph.pointAt (30), 30.4f, 1e-4f) << "the diagonal below the threshold";
    EXPECT_NEAR (graph.pointAt (58) - graph.pointAt (50), -8.0f / 4.0f, 1e-3f) << "slope 1/4 above it";

    // Records every point, then changes only make-up gain and detector. All 60 points must stay
    // identical.
    float before[60];
    for (int i = 0; i < 60; ++i)
        before[i] = graph.pointAt (i);
    dyn (7).mgain->setFromFloat (12.0f);
    dyn (7).det->setValue (1);
    graph.setCompCurve (7);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ (graph.pointAt (i), before[i]);
}

// With no height, setCompCurve leaves the initial table alone, so column 5 still reads 32 - 5 =
// 27.
TEST_F (DynamicsGraphsTest, NeverWritesPastItsTableNorWithoutHeight)
{
    Cdyngraph graph (root, 1, 32);
    graph.setBounds (0, 0, 300, 0);
    graph.setCompCurve (0);
    EXPECT_EQ (graph.pointAt (5), 27.0f) << "no height: nothing computed";
    graph.setBounds (0, 0, 300, 40);
    graph.setCompCurve (0);
    graph.setGateCurve (0);
    // A 300-pixel width is wider than the table may hold; every stored point must stay finite. The
    // last two calls pass strips outside the console, with no check beyond returning.
    for (int i = 0; i < Cdyngraph::maxPoints; ++i)
        EXPECT_TRUE (std::isfinite (graph.pointAt (i)));
    snapshot (graph);
    graph.setGateCurve (-1);
    graph.setCompCurve (Croot::stripCount);
}

TEST_F (DynamicsGraphsTest, ThumbnailLookFollowsTheSwitch)
{
    Cdyngraph graph (root, 0, 43);
    graph.setBounds (0, 0, 39, 32);
    graph.setGateCurve (0);
    graph.setThumbnailLook (true);
    EXPECT_EQ (graph.getCurveColour(), juce::Colour (0xff63a9ff));
    EXPECT_EQ (graph.getLineThickness(), 2.2f);
    graph.setThumbnailLook (false);
    EXPECT_EQ (graph.getCurveColour(), juce::Colour (0xff808080));
    EXPECT_EQ (graph.getLineThickness(), 1.0f);
    const auto image = snapshot (graph);
    // The top-right corner must stay black.
    EXPECT_EQ (image.getPixelAt (38, 0), juce::Colours::black);
}

TEST_F (DynamicsGraphsTest, EnvelopeWithoutHoldIsATriangle)
{
    // With W 90 and H 60, the hold marks land at 45 and 44. The top is at 60 - 30 = 30. Attack 60
    // gives 60/121 of 30, about 15 columns, so column 36 is on the rising line while column 20 is
    // still black.
    CtimeCurve envelope (root, 0);
    envelope.setBounds (0, 0, 90, 60);
    envelope.setChannel (4);
    gate (4).hold->setValue (0);
    gate (4).attack->setValue (60);
    gate (4).release->setValue (50);
    const auto image = snapshot (envelope);
    const juce::Colour line (0xff63a9ff);
    // The two hold marks over the whole height at W/2 and W/2 - 1.
    EXPECT_EQ (image.getPixelAt (45, 1), line);
    EXPECT_EQ (image.getPixelAt (44, 1), line);
    EXPECT_EQ (image.getPixelAt (47, 1), juce::Colours::black);
    // Top at H - W/3; the attack starts 15 columns left of the hold (60/121 of 30).
    EXPECT_EQ (image.getPixelAt (20, 58), juce::Colours::black);
    EXPECT_NE (image.getPixelAt (36, 58), juce::Colours::black);
}

TEST_F (DynamicsGraphsTest, BandPassKeyFilterPeaksAtItsLine)
{
    // For a band-pass at 1 kHz, y is smallest (30) at the centre. An octave either side lies more
    // than half a pixel lower.
    CenvCurve curve (0);
    curve.setBounds (0, 0, 200, 100);
    curve.setFilter (1000.0f, KeyBand3);
    EXPECT_NEAR (curve.yAt (1000.0f), 30.0f, 0.01f);
    EXPECT_GT (curve.yAt (500.0f), 30.5f);
    EXPECT_GT (curve.yAt (2000.0f), 30.5f);

    const auto image = snapshot (curve);
    // The filter's marker line is drawn at the frequency's position times the width, in grey; ten
    // pixels right is background.
    const int lineX = (int) (frequencyToPosition (1000.0f) * 200.0f);
    EXPECT_EQ (image.getPixelAt (lineX, 5), juce::Colour (0xff808080));
    EXPECT_EQ (image.getPixelAt (lineX + 10, 5), juce::Colours::black);

    // Filters at the ends of their ranges still draw.
    for (int type = -1; type <= keyFilterTypeCount; ++type)
        for (float f : { 0.0f, 20.0f, 20000.0f, 96000.0f })
        {
            // Every type from one below the first to one past the last, at frequencies in and out
            // of range, must give a finite y.
            curve.setFilter (f, type);
            EXPECT_TRUE (std::isfinite (curve.yAt (100.0f))) << type << " " << f;
        }
}
