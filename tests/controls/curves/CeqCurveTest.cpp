// The equaliser curve: what it draws from the sections, where its handles stand, and what
// a drag or a wheel on a handle writes to the model.
#include "controls/curves/CeqCurve.h"
#include "controls/curves/EqCurveFeed.h"
#include "model/dsp/BiquadDesign.h"
#include "model/dsp/CascadeResponse.h"
#include "model/dsp/EqBandType.h"
#include "model/local/Clocalprefs.h"
#include "tests/controls/curves/CurveFixture.h"
#include "tests/support/SyntheticMouse.h"

#include <cstdlib>

namespace
{
// The stroke colour of both curves; fills use it at half alpha, so the lit curve and its area test
// as blue.
const juce::Colour lit (0xff63a9ff);

bool isTransparent (juce::Colour c) { return c.getAlpha() == 0; }
// Grey means equal red, green and blue, which is how the bands are drawn when they are not the
// main curve.
bool isGrey (juce::Colour c) { return c.getAlpha() > 0 && c.getRed() == c.getGreen() && c.getGreen() == c.getBlue(); }
// Blue must exceed red by more than 40, which separates the lit colour from any grey.
bool isBlue (juce::Colour c) { return c.getAlpha() > 0 && c.getBlue() > c.getRed() + 40; }
} // namespace

// Each test builds one curve over the fixture's root and local state, then sets its model values
// and feeds the curve.
class CeqCurveTest : public CurveFixture
{
protected:
    CeqCurve curve { root, *local };

    // Gives both curves the lit colours, sizes the curve and sets how many handles show.
    void setUp (int width, int height, int handles)
    {
        for (int c = 0; c < 2; ++c)
        {
            curve.setStrokeColour (c, lit);
            curve.setFillColour (c, lit.withAlpha (0.5f));
        }
        curve.setBounds (0, 0, width, height);
        curve.setBandCount (handles);
        // The drag remainders belong to the class, not to one curve, so a fraction left by an
        // earlier drag would shift the next test's first step.
        CeqCurve::clearDragRemainders();
    }

    // As every owner does: redesign from the model after each change.
    void refresh (int s) { feedEqCurve (curve, strip (s)); }

    // Draws the curve with its handles at scale 1, so image pixels match component coordinates.
    juce::Image snapshot() { return curve.createComponentSnapshot (curve.getLocalBounds(), true, 1.0f); }
};

TEST_F (CeqCurveTest, FlatBandsDrawTheZeroLineAndNoArea)
{
    setUp (500, 200, 0);
    // Sets all six sections of strip 48 with 0 dB gain, with no handles to hide the curve.
    for (int s = 0; s < 6; ++s)
        curve.setBand (48, s, EqPEQ, 1000.0f, 0.0f, 2.0f);
    const auto image = snapshot();
    // With a height of 200, row 100 is the 0 dB line; rows 80 and 120 stay transparent because a
    // flat curve encloses no area.
    EXPECT_TRUE (isBlue (pixel (image, 300, 100))) << "the curve on the 0 dB line";
    EXPECT_TRUE (isTransparent (pixel (image, 301, 80)));
    EXPECT_TRUE (isTransparent (pixel (image, 301, 120)));
}

TEST_F (CeqCurveTest, PeakOfFifteenDecibelsStandsAtAnEighthOfTheHeight)
{
    setUp (500, 200, 6);
    curve.setBand (48, 2, EqPEQ, 1000.0f, 15.0f, 2.0f);
    // The magnitude reads twice the band's gain: 15 dB gives 30 dB here.
    EXPECT_NEAR (curve.magnitudeDb (1000.0f), 30.0f, 0.01f);
    const auto centre = curve.handleCentre (2);
    // The handle's centre row is 200 / 8 = 25, and its column is the truncated position of 1 kHz
    // across 500 pixels.
    EXPECT_EQ (centre.y, 200 / 8);
    EXPECT_EQ (centre.x, (int) (frequencyToPosition (1000.0f) * 500.0f));
    EXPECT_EQ (curve.getHandle (2).getBounds().getCentre(), centre);

    const auto image = snapshot();
    // When the variable is set, the picture is also written as a PNG for a look by eye; the test's
    // result does not depend on it.
    if (auto* dir = std::getenv ("ZENTA_SNAPSHOT_DIR"))
    {
        juce::FileOutputStream out (juce::File (dir).getChildFile ("peak.png"));
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
    // The top of the curve, beside the cross's vertical line and below the band's label,
    // is the handle's centre row.
    int top = 16;
    // Scans down one column right of the handle's centre for the first blue pixel, which must lie
    // within a row of the handle's centre.
    while (top < 200 && ! isBlue (pixel (image, centre.x + 1, top)))
        ++top;
    EXPECT_NEAR (top, centre.y, 1);
}

// Strip 0 has a preamp low cut; whether the equaliser is on picks curve mode 2 or 3.
TEST_F (CeqCurveTest, InputChannelLowCutAloneOrJoinedToTheBands)
{
    setUp (500, 200, 0);
    flatten (0);
    strip (0).preamp->hpon->setValue (1);
    strip (0).preamp->hpf->setFromFloat (200.0f);
    band (0, 3).type->setValue (EqPEQ);
    band (0, 3).f->setFromFloat (5000.0f);
    band (0, 3).g->setFromFloat (12.0f);
    // With the equaliser off, the mode is 2: the low cut is drawn alone in colour and the bands in
    // grey.
    strip (0).eq->on->setValue (0);
    refresh (0);
    ASSERT_EQ (curve.getCurveMode(), 2);

    // Beside the grid lines of 40 Hz and 5 kHz.
    const int lowX = (int) (frequencyToPosition (40.0f) * 500.0f) + 3;
    const int bandX = (int) (frequencyToPosition (5000.0f) * 500.0f) + 3;
    auto image = snapshot();
    EXPECT_TRUE (isBlue (pixel (image, lowX, 110))) << "the low cut alone, in the curve colours";
    EXPECT_TRUE (isGrey (pixel (image, bandX, 90))) << "the bands in grey";
    EXPECT_NEAR (curve.magnitudeDb (40.0f), 0.0f, 0.1f) << "the main curve leaves the low cut out";

    strip (0).eq->on->setValue (1);
    refresh (0);
    ASSERT_EQ (curve.getCurveMode(), 3);
    image = snapshot();
    EXPECT_TRUE (isBlue (pixel (image, lowX, 110)));
    EXPECT_TRUE (isBlue (pixel (image, bandX, 90)));
    // The 200 Hz low cut now counts in the main curve, pulling 40 Hz below -20 dB.
    EXPECT_LT (curve.magnitudeDb (40.0f), -20.0f) << "one curve holds all six sections";

    strip (0).preamp->hpon->setValue (0);
    refresh (0);
    EXPECT_NEAR (curve.magnitudeDb (40.0f), 0.0f, 0.1f) << "a low cut switched off is not drawn";
    // With the low cut off, nothing is drawn beside the 40 Hz line.
    EXPECT_TRUE (isTransparent (snapshot().getPixelAt (lowX, 110)));
}

// On matrix strip 64 a 12 dB crossover in band 1 takes sections 0 and 1, so band 2's +10 dB peak
// at 4 kHz is left out of the curve.
TEST_F (CeqCurveTest, MatrixCrossoverTakesTheSecondSection)
{
    setUp (500, 200, 6);
    flatten (64);
    band (64, 0).type->setValue (EqBU12);
    band (64, 0).f->setFromFloat (300.0f);
    band (64, 1).type->setValue (EqPEQ);
    band (64, 1).f->setFromFloat (4000.0f);
    band (64, 1).g->setFromFloat (10.0f);
    refresh (64);

    BiquadCoeffs pair[2];
    // Builds the two expected sections from the same type offset and frequency the model holds.
    designCrossoverPair (pair, EqBU12 - EqBU6, band (64, 0).f->toFloat(), false);
    EXPECT_EQ (curve.getSection (0), pair[0]);
    EXPECT_EQ (curve.getSection (1), pair[1]) << "band 2 is not drawn while band 1 is a crossover";
    EXPECT_NEAR (curve.magnitudeDb (4000.0f), 0.0f, 0.05f);
    // At 75 Hz the curve equals the cascade of the crossover pair alone.
    EXPECT_NEAR (curve.magnitudeDb (75.0f), cascadeResponse (pair, 2, 75.0f), 0.01f);
    EXPECT_EQ (curve.handleCentre (1).x, curve.handleCentre (0).x) << "handle 2 stands at the crossover";
}

TEST_F (CeqCurveTest, ThumbnailShowsTheZeroLineAndAFrameOnly)
{
    setUp (43, 32, 0);
    curve.setThumbnailLook();
    // A 43 x 32 thumbnail: the corners show the frame colour and the middle pixel the zero line.
    refresh (5);
    const auto image = snapshot();
    EXPECT_EQ (pixel (image, 0, 0), juce::Colour (0xff4b4b4b));
    EXPECT_EQ (pixel (image, 42, 31), juce::Colour (0xff4b4b4b));
    EXPECT_EQ (pixel (image, 20, 16), juce::Colour (0xff555555));
    // Every section's handle is hidden in the thumbnail look.
    for (int i = 0; i < CeqCurve::sectionCount; ++i)
        EXPECT_FALSE (curve.getHandle (i).isVisible());
}

TEST_F (CeqCurveTest, DrawingNeverWritesTheModel)
{
    setUp (700, 300, 6);
    select (48);
    flatten (48);
    band (48, 2).g->setFromFloat (6.0f);
    band (48, 5).type->setValue (EqHCut); // a type that ignores its gain keeps it all the same
    band (48, 5).f->setFromFloat (20000.0f);
    band (48, 5).g->setFromFloat (-9.0f);
    strip (48).eq->on->setValue (0);
    // Cleared so that any write during the drawing below would show as a record.
    records.records.clear();

    refresh (48);
    snapshot();
    curve.setBandCount (4);
    // Showing band 3 as selected must not write the selected band, which stays 0.
    curve.showSelectedBand (3);
    snapshot();
    EXPECT_TRUE (records.records.empty());
    EXPECT_EQ (local->chan->eqband->getValue(), 0);
    EXPECT_EQ (band (48, 2).g->toFloat(), 6.0f) << "a switched-off equaliser keeps its gains";
    EXPECT_EQ (band (48, 5).g->toFloat(), -9.0f);
    // The curve still shows band 2's 6 dB gain, read at twice the gain as above.
    EXPECT_NEAR (curve.magnitudeDb (band (48, 2).f->toFloat()), 12.0f, 0.05f) << "and the curve still shows them, in grey";
}

TEST_F (CeqCurveTest, BandCountAndColoursOutsideTheirRangesAreIgnored)
{
    setUp (500, 200, 3);
    // A band count of 7 is out of range, so the three handles set by setUp stay as they are.
    curve.setBandCount (7);
    EXPECT_TRUE (curve.getHandle (2).isVisible());
    EXPECT_FALSE (curve.getHandle (3).isVisible());
    curve.setBandColour (6, juce::Colours::red);
    curve.setBandColour (-1, juce::Colours::red);
    // Colours at indices 6 and -1 are dropped; index 6 still reads the default colour.
    EXPECT_EQ (curve.getBandColour (6), juce::Colour());
}

// Horizontal drags: one frequency step per 201/width pixels, the part of a step left over
// carried to the next move.
struct FrequencyDrag
{
    // The strip and band to drag, the curve's width and the frequency index the drag starts from.
    int strip, band, width, startIndex;
    // Horizontal pixel offsets, one per drag event.
    std::vector<int> moves;
    int expectedIndex;
};

TEST_F (CeqCurveTest, HorizontalDragMovesTheFrequencyByWholeSteps)
{
    // At width 500 a move of 100 pixels is 100 x 201 / 500 = 40.2 steps; at width 700 a move of
    // -350 is -100.5 steps, so 200 becomes 100 and the half step is carried.
    const FrequencyDrag cases[] = {
        { 48, 2, 500, 0, { 500 }, 200 },                // the whole axis in one move
        { 48, 2, 700, 200, { -350 }, 100 },             // -100.5 steps: the half step waits
        { 48, 2, 700, 200, { -350, -1 }, 100 },         // -0.79 steps
        { 48, 2, 700, 200, { -350, -1, -1 }, 99 },      // -1.07: the next step comes
        { 0, 4, 500, 0, { 100 }, 46 },                  // the low cut: 1.15 x 40.2 steps
        { 0, 2, 500, 0, { 10, 10, 10, 10, 10 }, 20 },   // 4.02 steps per move, the rest carried
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("strip " + std::to_string (c.strip) + " band " + std::to_string (c.band) + " width "
                      + std::to_string (c.width));
        // Input strips (below 32) show five handles, the fifth being the low cut; other strips
        // show six.
        setUp (c.width, 300, c.strip < 32 ? 5 : 6);
        select (c.strip);
        // Band 4 of an input strip is the low-cut handle, so its frequency is the preamp's low-cut
        // parameter.
        auto* frequency = c.band == 4 && c.strip < 32 ? strip (c.strip).preamp->hpf : band (c.strip, c.band).f;
        frequency->setValue (c.startIndex);
        refresh (c.strip);

        auto& handle = curve.getHandle (c.band);
        SyntheticMouse mouse { handle, {} };
        auto at = handle.localPointToGlobal (handle.getLocalBounds().getCentre());
        mouse.down (at);
        for (int dx : c.moves)
        {
            at.x += dx;
            mouse.dragTo (at);
            // Redesigns after each move, as an owner does, so the handle follows the value just
            // written.
            refresh (c.strip);
        }
        mouse.up (at);
        EXPECT_EQ (frequency->getValue(), c.expectedIndex);
        // A drag also selects the dragged band.
        EXPECT_EQ (local->chan->eqband->getValue(), c.band);
    }
}

TEST_F (CeqCurveTest, VerticalDragCountsPairsOfPixels)
{
    setUp (700, 300, 4);
    select (32);
    auto& g = *band (32, 1).g;
    auto& q = *band (32, 1).q;
    g.setFromFloat (0.0f);
    q.setValue (30);
    refresh (32);

    auto& handle = curve.getHandle (1);
    SyntheticMouse mouse { handle, {} };
    auto at = handle.localPointToGlobal (handle.getLocalBounds().getCentre());
    mouse.down (at);
    // One pixel is half a pair, so it is held over until the next move completes the pair.
    at.y += 1;
    mouse.dragTo (at);
    EXPECT_EQ (g.toFloat(), 0.0f) << "one pixel changes nothing";
    for (int i = 0; i < 3; ++i)
    {
        at.y += 1;
        mouse.dragTo (at);
        refresh (32);
    }
    EXPECT_EQ (g.toFloat(), -1.0f) << "four pixels down lower the gain by 1 dB";
    mouse.up (at);

    // A new press with Ctrl held starts again from the handle's current centre.
    SyntheticMouse ctrl { handle, juce::ModifierKeys (juce::ModifierKeys::ctrlModifier) };
    at = handle.localPointToGlobal (handle.getLocalBounds().getCentre());
    ctrl.down (at);
    at.y += 2;
    ctrl.dragTo (at);
    at.y += 2;
    ctrl.dragTo (at);
    // Two moves of 2 pixels down are two pairs, and each raises the Q index by one, leaving the
    // gain alone.
    EXPECT_EQ (q.getValue(), 32) << "with Ctrl the Q index rises by 2";
    EXPECT_EQ (g.toFloat(), -1.0f);
}

TEST_F (CeqCurveTest, WheelStepsTheQUnlessSwitchedOff)
{
    setUp (700, 300, 6);
    select (50);
    auto& q = *band (50, 3).q;
    q.setValue (20);
    // Starts with band 0 selected, so that selection by the wheel can be seen.
    local->chan->eqband->setValue (0);

    SyntheticMouse mouse { curve.getHandle (3), {} };
    // With the wheel preference set, a wheel event neither changes Q nor selects the band.
    root.guiprefs->mousewheeloff->setValue (1);
    mouse.wheel (1.0f);
    EXPECT_EQ (q.getValue(), 20);
    EXPECT_EQ (local->chan->eqband->getValue(), 0) << "the band is not selected either";
    EXPECT_EQ (curve.getSelectedBand(), 0);

    root.guiprefs->mousewheeloff->setValue (0);
    // With the wheel preference cleared, a downward wheel step lowers the Q index 20 to 19 and
    // selects band 3.
    mouse.wheel (-1.0f);
    EXPECT_EQ (q.getValue(), 19);
    EXPECT_EQ (local->chan->eqband->getValue(), 3);
}

TEST_F (CeqCurveTest, LowCutHandleMovesOnlyTheFrequency)
{
    setUp (500, 300, 5);
    select (3);
    strip (3).preamp->hpf->setValue (10);
    refresh (3);
    records.records.clear();
    // Two drags and a wheel step on the low-cut handle leave its frequency index at 10.
    curve.dragBand (4, 2, 4);
    curve.dragBand (4, 3, 4);
    curve.wheelBand (4, 1);
    EXPECT_EQ (strip (3).preamp->hpf->getValue(), 10);
    ASSERT_EQ (records.records.size(), 1u) << "only the selected band";
    // Records hold the written parameter's pointer, so this checks that the selected band is the
    // only write.
    EXPECT_EQ (records.records[0].pointer, (void*) local->chan->eqband);
}
