// The effect-editor fader and knob: the fader's drag area and thumb travel by scale type, the
// knob's frame by value (spread over all frames, or stepped from an offset), and the frame a
// knob actually paints at the bottom, middle and top of its range.
#include "controls/sliders/FxFader.h"
#include "controls/sliders/FxRotary.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/SnapshotProbe.h"

namespace
{
// A filmstrip whose frame k is filled with the colour 0xff0000kk, so a probe tells the frame.
juce::Image numberedFilmstrip (int frames, int size)
{
    juce::Image strip (juce::Image::ARGB, frames * size, size, true);
    juce::Graphics g (strip);
    for (int k = 0; k < frames; ++k)
    {
        // The colour's low byte is the frame index k, so up to 256 frames stay distinct.
        g.setColour (juce::Colour (0xff000000u | (juce::uint32) k));
        g.fillRect (k * size, 0, size, size);
    }
    return strip;
}
} // namespace

class FxControlsTest : public ControlFixture
{
protected:
    // Adds a new parameter with count steps to strip, giving each call a fresh number that starts
    // at 10.
    Cparam* steps (int count)
    {
        return strip.add (new Cparam ("p", next++, 0.0f, 1.0f, count, "%.2f", UnitNone));
    }
    int next = 10;
};

TEST_F (FxControlsTest, FaderDragAreaAndThumbTravelByScaleType)
{
    // For each scale type: the inner fader's bounds inside a 60 by 200 control, the pixels per
    // step, and the expected number of steps; the slider's maximum must be steps minus 1.
    struct Case { int type; juce::Rectangle<int> inner; int steps; float pixelsPerStep; };
    const Case cases[] = {
        { 1, { 0, 0, 12, 82 }, 65, 1.0f },
        { 8, { 0, 10, 41, 180 }, 41, 3.55f },
        { 9, { 0, 10, 41, 154 }, 117, 1.0f },
        { 11, { 0, 8, 20, 146 }, 110, 1.0f },
        { 5, { 0, 0, 47, 114 }, 97, 1.0f },
    };
    for (const auto& c : cases)
    {
        FxFader fader (c.type, 0, 100);
        fader.setBounds (0, 0, 60, 200);
        fader.attachParam (steps (c.steps));
        EXPECT_EQ (fader.getFader().getBounds(), c.inner) << c.type;
        EXPECT_FLOAT_EQ (fader.getPixelsPerStep(), c.pixelsPerStep) << c.type;
        EXPECT_EQ (fader.getFader().getMaximum(), (double) (c.steps - 1)) << c.type;
    }
}

TEST_F (FxControlsTest, FaderThumbFollowsTheValue)
{
    FxFader fader (8, 0, 100);
    auto* p = steps (41);
    fader.attachParam (p);
    p->setValueIncoming (40);
    fader.update();
    // With scale type 8 and 41 steps, the top value 40 puts the thumb at offset 0, and value 0
    // puts it 40 × 3.55 = 142 pixels down.
    EXPECT_EQ (fader.thumbOffset(), 0);
    p->setValueIncoming (0);
    fader.update();
    EXPECT_EQ (fader.thumbOffset(), 142);
}

TEST_F (FxControlsTest, ScaleTypeZeroHidesTheFaderAndBindsNothing)
{
    // Scale type 0 hides the fader even after setVisible (true) and binds no parameter; type 12
    // binds none either.
    FxFader fader (0, 0, 100);
    fader.setVisible (true);
    fader.attachParam (steps (11));
    EXPECT_FALSE (fader.isVisible());
    EXPECT_EQ (fader.getFader().getParam(), nullptr);

    FxFader beyond (12, 0, 100);
    beyond.attachParam (steps (11));
    EXPECT_EQ (beyond.getFader().getParam(), nullptr);
}

TEST_F (FxControlsTest, KnobFrameByValue)
{
    // The columns are frames, range, offset, steps, value and expected frame; for example, with
    // offset 16 and range 6, value 2 gives 16 + 2 × 6 = 28, and value 8 of 9 steps ends on frame
    // 50, the last of 51.
    struct Case { int frames, range, offset, steps, value, frame; };
    const Case cases[] = {
        { 65, 1, 0, 101, 0, 0 },  { 65, 1, 0, 101, 50, 32 }, { 65, 1, 0, 101, 100, 64 },
        { 51, 6, 16, 5, 0, 16 },  { 51, 6, 16, 5, 2, 28 },   { 51, 6, 16, 9, 8, 50 },
        { 22, 1, 0, 1, 0, 0 },
    };
    for (const auto& c : cases)
    {
        FxRotary knob (numberedFilmstrip (c.frames, 4), c.frames, c.range, c.offset);
        auto* p = steps (c.steps);
        p->setValueIncoming (c.value);
        knob.attachParam (p);
        EXPECT_EQ (knob.getFrameIndex(), c.frame) << c.frames << " frames, value " << c.value;
    }
}

TEST_F (FxControlsTest, KnobPaintsItsFrameAtBottomMiddleAndTop)
{
    // 20-pixel frames on a 20 by 20 knob, so the probe at (10, 10) reads the middle of the painted
    // frame.
    FxRotary knob (numberedFilmstrip (65, 20), 65);
    knob.setSize (20, 20);
    auto* p = steps (101);
    knob.attachParam (p);
    EXPECT_EQ (knob.getRotary().getBounds(), juce::Rectangle<int> (0, 0, 20, 20));
    for (auto [value, frame] : { std::pair { 0, 0 }, { 50, 32 }, { 100, 64 } })
    {
        p->setValueIncoming (value);
        knob.update();
        // The low byte of the probed colour identifies which frame was painted.
        EXPECT_EQ (SnapshotProbe (knob).at (10, 10), 0xff000000u | (juce::uint32) frame) << value;
    }
}

TEST_F (FxControlsTest, KnobTurnWritesAndTheFrameFollowsTheRecord)
{
    FxRotary knob (numberedFilmstrip (65, 20), 65);
    auto* p = steps (101);
    knob.attachParam (p);
    takeRecords();
    // The synchronous notification writes 40 at once, but the frame stays at 0 until the delivered
    // record triggers update; it then becomes 65 × 40 / 100 = 26.
    knob.getRotary().setValue (40.0, juce::sendNotificationSync);
    EXPECT_EQ (p->getValue(), 40);
    EXPECT_EQ (knob.getFrameIndex(), 0) << "the frame moves when the record comes back";
    EXPECT_EQ (deliver ([&] (const ChangeRecord&) { knob.update(); }), 1);
    EXPECT_EQ (knob.getFrameIndex(), 65 * 40 / 100);
}
