// The analyser display: frames of band levels in, bars, peak marks and spectrograph rows out,
// the auto gain's steps and pauses, the caption of the analysed source, and two displays that
// share nothing.
#include "controls/curves/CrtaCurve.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "tests/controls/curves/CurveFixture.h"

#include <array>
#include <vector>

namespace
{
// A display of 100 x 128 over 32 dB: one band per pixel column, a level L (1/256 dB) is a bar
// of 128 + L / 64 pixels, so 0 dB fills the height and -32 dB draws nothing.
constexpr int width = 100, height = 128, range = 32;
constexpr int dB = 256;
} // namespace

class CrtaCurveTest : public CurveFixture
{
protected:
    CrtaCurveTest()
    {
        frame.fill (-32768);
        rta.setDataSource ([this] { return frame.data(); });
        rta.setOpacity (1.0f);
        rta.setBounds (0, 0, width, height);
        rta.setRange (range, false, 0, false);
    }

    /** Every band at `level`, then one frame. */
    void feed (int level, CrtaCurve& display)
    {
        frame.fill ((int16_t) level);
        display.frameArrived();
    }
    void feed (int level) { feed (level, rta); }
    /** The palette's last entry as a premultiplied image keeps it (within its rounding). */
    static bool isRed (juce::Colour c) { return c.getAlpha() == 0xb0 && c.getRed() > 0xf0 && c.getGreen() == 0 && c.getBlue() == 0; }
    void peakHold (int seconds) { root.prefs->rta->peakhold->setValue (seconds); }

    std::array<int16_t, CrtaCurve::bandCount> frame {};
    CrtaCurve rta { root };
};

TEST_F (CrtaCurveTest, BandsSpanTheWidthAndAnEmptyRangeDividesNothing)
{
    EXPECT_EQ (rta.bandEdge (0), 0);
    EXPECT_EQ (rta.bandEdge (37), 37);
    EXPECT_EQ (rta.bandEdge (100), width) << "the last band reaches the right edge";
    EXPECT_EQ (rta.getLevelScale(), height * 128 / range);

    rta.setSize (700, 180);
    rta.setRange (35, false, 6, false);
    EXPECT_EQ (rta.bandEdge (1), 7);
    EXPECT_EQ (rta.bandEdge (100), 700);
    EXPECT_EQ (rta.getGain(), 6 * dB);

    for (int empty : { 0, -10 })
    {
        rta.setRange (empty, false, 0, true);
        feed (-10 * dB);
        EXPECT_GT (rta.getLevelScale(), 0) << empty;
        EXPECT_GE (rta.barHeight (0), 0);
    }
    rta.setRange (120, false, 50, false);
    EXPECT_EQ (rta.getGain(), 0) << "a range over 90 dB leaves no room for gain";
}

TEST_F (CrtaCurveTest, FramesBecomeBarsAndPeakMarks)
{
    // hold seconds, levels of the frames (dB), then the last frame's bar and mark row.
    struct Case
    {
        const char* what;
        int hold;
        std::vector<int> levels;
        int bar, mark;
    };
    const Case cases[] = {
        { "a full-scale band fills the height", 0, { 0 }, 128, -1 },
        { "-16 dB is half the height", 0, { -16 }, 64, -1 },
        { "below the range nothing", 0, { -40 }, 0, -1 },
        { "hold off draws no mark after a drop", 0, { -8, -24 }, 32, -1 },
        { "a mark needs a frame before it", 2, { -8 }, 96, -1 },
        { "a drop shows the held peak over the bar", 2, { -8, -24 }, 32, 128 - 96 },
        { "a mark inside the bar is not drawn", 2, { -8, -8 }, 96, -1 },
        { "a silent band still shows its mark", 2, { -8, -40 }, 0, 128 - 96 },
    };
    for (const auto& c : cases)
    {
        CrtaCurve display (root);
        display.setDataSource ([this] { return frame.data(); });
        display.setBounds (0, 0, width, height);
        display.setRange (range, false, 0, false);
        peakHold (c.hold);
        for (int level : c.levels)
            feed (level * dB, display);
        EXPECT_EQ (display.barHeight (5), c.bar) << c.what;
        EXPECT_EQ (display.markRow (5), c.mark) << c.what;
    }
}

TEST_F (CrtaCurveTest, APeakIsHeldForItsSecondsThenFalls)
{
    peakHold (2);
    feed (-8 * dB); // mark at 96 pixels
    // 40 frames of a lower level hold the peak, an equal level never restarts the hold.
    for (int i = 0; i < 39; ++i)
        feed (i == 20 ? -8 * dB : -20 * dB);
    feed (-20 * dB);
    EXPECT_EQ (rta.markRow (0), 128 - 96) << "still held after 40 frames";
    feed (-20 * dB);
    // The 40th frame after the peak lowered it by 50 / 2 units; each frame draws the one before.
    feed (-20 * dB);
    const int fallen = 128 + ((rta.getLevelScale() * (-8 * dB - 2 * 25)) >> 15);
    EXPECT_EQ (rta.markRow (0), 128 - fallen);
}

TEST_F (CrtaCurveTest, RepaintingWithoutAFrameDrawsTheSamePicture)
{
    feed (-16 * dB);
    const auto first = rta.createComponentSnapshot (rta.getLocalBounds(), true, 1.0f);
    const auto second = rta.createComponentSnapshot (rta.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (first.getPixelAt (10, 100).getARGB(), 0xff00a0ffu) << "the bar";
    EXPECT_EQ (second.getPixelAt (10, 100).getARGB(), 0xff00a0ffu) << "a repaint of the curve in front keeps the bars";
    EXPECT_EQ (second.getPixelAt (10, 30).getAlpha(), 0) << "transparent above the bar";

    rta.clearBars();
    const auto cleared = rta.createComponentSnapshot (rta.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (cleared.getPixelAt (10, 100).getAlpha(), 0);
}

TEST_F (CrtaCurveTest, BarAutoGainClimbsPausesAndKeepsItsOwnHold)
{
    rta.setRange (range, true, 0, false);
    rta.setRange (range, false, 0, false);
    rta.setRange (range, true, 0, false);
    ASSERT_EQ (rta.getGain(), 0);

    // Quiet: the first frame turns the direction (a pause of 20), then +0.25 dB per frame.
    feed (-40 * dB);
    EXPECT_EQ (rta.getGain(), 64);
    for (int i = 0; i < 20; ++i)
        feed (-40 * dB);
    EXPECT_EQ (rta.getGain(), 64) << "paused";
    feed (-40 * dB);
    EXPECT_EQ (rta.getGain(), 128);
    EXPECT_FLOAT_EQ (root.prefs->rta->gain->toFloat(), 0.0f) << "written, rounded to the preference's 6 dB steps";

    // A band above 0 dB: the gain drops to meet it at once and stays 20 frames.
    frame.fill (-40 * dB);
    frame[50] = 2 * dB;
    rta.frameArrived();
    EXPECT_EQ (rta.getGain(), -2 * dB);
    // The owner hears the gain preference change and sets the range again: the pause holds.
    rta.setRange (range, true, (int) root.prefs->rta->gain->toFloat(), false);
    for (int i = 0; i < 20; ++i)
        feed (-40 * dB);
    EXPECT_EQ (rta.getGain(), -2 * dB) << "the pause survives the owner's echo";
    feed (-40 * dB);
    EXPECT_EQ (rta.getGain(), -2 * dB + 64);
}

TEST_F (CrtaCurveTest, AutoGainNeverClimbsPastTheCeiling)
{
    rta.setRange (80, true, 0, false); // ceiling 10 dB
    for (int i = 0; i < 200; ++i)
        feed (-70 * dB);
    EXPECT_EQ (rta.getGain(), 10 * dB);
    EXPECT_FLOAT_EQ (root.prefs->rta->gain30->toFloat(), 9.0f);
}

TEST_F (CrtaCurveTest, TwoDisplaysShareNoAutoGainState)
{
    CrtaCurve other (root);
    std::array<int16_t, CrtaCurve::bandCount> loud {};
    loud.fill ((int16_t) (-10 * dB));
    other.setDataSource ([&] { return loud.data(); });
    other.setBounds (0, 0, width, height);
    other.setRange (range, false, 10, false);
    other.setRange (range, true, 10, false);
    rta.setRange (range, true, 0, false);

    // This display turns quiet-wards (and pauses itself); the loud one steps down every frame,
    // never paused by the other's turn.
    for (int i = 0; i < 5; ++i)
    {
        feed (-40 * dB);
        other.frameArrived();
        EXPECT_EQ (other.getGain(), 10 * dB - 64 * (i + 1)) << i;
    }
    EXPECT_EQ (rta.getGain(), 64) << "the quiet one is in its own pause";
}

TEST_F (CrtaCurveTest, SpectrographScrollsOneRowPerFrame)
{
    rta.setSpectrographMode (true);
    rta.setRange (range, false, 0, false);
    ASSERT_EQ (rta.getSpectrogram().getWidth(), width);
    ASSERT_EQ (rta.getSpectrogram().getHeight(), height);

    frame.fill (-40 * dB);
    frame[3] = 0; // the top of the 30 dB scale: red
    rta.frameArrived();
    const auto& image = rta.getSpectrogram();
    EXPECT_TRUE (isRed (image.getPixelAt (3, height - 1)));
    EXPECT_EQ (image.getPixelAt (4, height - 1).getAlpha(), 0) << "below the scale: transparent";

    frame.fill (-40 * dB);
    rta.frameArrived();
    EXPECT_TRUE (isRed (rta.getSpectrogram().getPixelAt (3, height - 2))) << "moved up one row";
    EXPECT_EQ (rta.getSpectrogram().getPixelAt (3, height - 1).getAlpha(), 0);

    // Switching modes keeps the old picture, rescaled, until it is cleared.
    rta.setSize (200, 256);
    rta.setSpectrographMode (true);
    EXPECT_EQ (rta.getSpectrogram().getWidth(), 200);
    EXPECT_GT (rta.getSpectrogram().getPixelAt (7, 256 - 4).getAlpha(), 0);
    rta.clearSpectrogram();
    EXPECT_EQ (rta.getSpectrogram().getPixelAt (7, 256 - 4).getAlpha(), 0);
}

TEST_F (CrtaCurveTest, SpectrographColoursAndAutoGain)
{
    rta.setSpectrographMode (true);
    rta.setOpacity (0.5f);
    rta.setRange (range, true, 0, false);
    EXPECT_EQ (rta.paletteEntry (0), 0u);
    EXPECT_EQ (rta.paletteEntry (49), 0xb00000fau);
    EXPECT_EQ (rta.paletteEntry (100), 0xb000fffau);
    EXPECT_EQ (rta.paletteEntry (249), 0xb0ff0000u);

    frame.fill (-15 * dB); // halfway up the scale
    rta.frameArrived();
    const auto pixel = rta.getSpectrogram().getPixelAt (0, height - 1);
    EXPECT_EQ (pixel.getAlpha(), 0x58) << "0xb0 at half opacity";
    EXPECT_EQ (rta.getGain(), 0) << "an average above -28 dB needs no gain";
    // A quiet average climbs 0.25 dB per frame; a loud band drops the gain and pauses 10 frames.
    feed (-40 * dB);
    EXPECT_EQ (rta.getGain(), 64);
    frame.fill (-40 * dB);
    frame[0] = 1 * dB;
    rta.frameArrived();
    EXPECT_EQ (rta.getGain(), -dB);
    for (int i = 0; i < 10; ++i)
        feed (-40 * dB);
    EXPECT_EQ (rta.getGain(), -dB);
    feed (-40 * dB);
    EXPECT_EQ (rta.getGain(), -dB + 64);
}

TEST_F (CrtaCurveTest, CaptionNamesTheSourceAndItsTap)
{
    struct Case
    {
        int source;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        { 0, { "Ch01", "Pre" } },  { 102, { "Ch05", "Post" } }, { 59, { "Bs12", "Pre" } },
        { 72, { "Monitor" } },     { 170, { "Monitor" } },      { 195, { "GEQ8", "Post" } },
    };
    for (const auto& c : cases)
    {
        const auto lines = CrtaCurve::captionFor (c.source);
        ASSERT_EQ (lines.size(), (int) c.lines.size()) << c.source;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ (lines[(int) i], c.lines[i]) << c.source;
    }
}
