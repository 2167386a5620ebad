// The slider drawings the look and feel chooses by style, thumb colour and name.
#include "controls/look/Palette.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/SnapshotProbe.h"

namespace
{
// Builds a slider with no text box and a range of 0 to 100 in steps of 1, so every value a test
// sets is a whole step. The thumb colour is the input the drawing is chosen by. The caller owns
// the slider.
std::unique_ptr<juce::Slider> slider (juce::Slider::SliderStyle style, juce::uint32 thumb, int w, int h)
{
    auto s = std::make_unique<juce::Slider> (style, juce::Slider::NoTextBox);
    s->setRange (0.0, 100.0, 1.0);
    s->setColour (juce::Slider::thumbColourId, juce::Colour (thumb));
    s->setSize (w, h);
    return s;
}

// 0 means nothing was drawn at that pixel.
int alphaAt (const SnapshotProbe& p, int x, int y) { return p.image.getPixelAt (x, y).getAlpha(); }

// True only if every pixel has zero alpha; an image of zero width or height counts as blank.
bool isBlank (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;
    return true;
}
} // namespace

using LookAndFeelSliders = ControlFixture;

// On a 100-high bar, the minimum lights row 1 and leaves row 2 dark, so exactly one row shows. The
// maximum reaches row 98, next to the bottom frame row.
TEST_F (LookAndFeelSliders, AHangingLevelBarIsOnePixelAtItsMinimumAndFullAtItsMaximum)
{
    auto bar = slider (juce::Slider::LinearBarVertical, Palette::BarThumb::hangingRed, 10, 100);
    bar->setValue (0.0, juce::dontSendNotification);
    const SnapshotProbe atMinimum (*bar);
    // The framework keeps a one-pixel frame round a bar; the bar hangs from the row below it.
    EXPECT_GT (alphaAt (atMinimum, 5, 1), 0);
    EXPECT_EQ (alphaAt (atMinimum, 5, 2), 0);

    bar->setValue (100.0, juce::dontSendNotification);
    const SnapshotProbe atMaximum (*bar);
    EXPECT_GT (alphaAt (atMaximum, 5, 98), 0);
}

// A transparent thumb blanks each of the three linear and rotary styles completely, while a bar
// with the same thumb still draws something.
TEST_F (LookAndFeelSliders, ATransparentThumbHidesLinearAndRotarySlidersButNotBars)
{
    for (auto style : { juce::Slider::LinearVertical, juce::Slider::LinearHorizontal, juce::Slider::Rotary })
    {
        auto s = slider (style, 0x00000000, 60, 60);
        s->setValue (50.0, juce::dontSendNotification);
        EXPECT_TRUE (isBlank (SnapshotProbe (*s).image)) << "style " << (int) style;
    }
    auto bar = slider (juce::Slider::LinearBarVertical, 0x00000000, 10, 100);
    bar->setValue (50.0, juce::dontSendNotification);
    EXPECT_FALSE (isBlank (SnapshotProbe (*bar).image));
}

TEST_F (LookAndFeelSliders, APanBarJustRightOfCentreShowsBothSidesDarkAndNoWedge)
{
    // 101 wide, so value 50 lands on the middle column and 50.4 sits just right of it.
    auto pan = slider (juce::Slider::LinearBar, Palette::accent, 101, 20);
    // A transparent background means the probes read only what the bar itself paints.
    pan->setColour (juce::Slider::backgroundColourId, juce::Colour (0x00000000));
    // A distinct green makes the lit side recognisable: the side the value leans to reads exactly
    // this colour.
    pan->setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff00ff00));
    pan->setValue (50.4, juce::dontSendNotification);
    const SnapshotProbe centre (*pan);
    EXPECT_EQ (centre.at (10, 10), 0xff212121u);
    EXPECT_EQ (centre.at (90, 10), 0xff212121u);

    pan->setValue (10.0, juce::dontSendNotification);
    const SnapshotProbe left (*pan);
    EXPECT_EQ (left.at (5, 10), 0xff00ff00u) << "the side the value leans to is lit";
    EXPECT_EQ (left.at (90, 10), 0xff212121u);
}

TEST_F (LookAndFeelSliders, TheMainFaderDrawsItsCapOnlyWhereTheValueIs)
{
    auto fader = slider (juce::Slider::LinearVertical, 0xfffffaf8, 40, 200);
    // The name "main" selects the fader drawing: a cap at the value and no track. At value 100 the
    // cap is near the top at row 12, and row 150 is empty.
    fader->setName ("main");
    fader->setValue (100.0, juce::dontSendNotification);
    const SnapshotProbe top (*fader);
    EXPECT_GT (alphaAt (top, 20, 12), 0) << "the cap at the top";
    EXPECT_EQ (alphaAt (top, 20, 150), 0) << "no track is drawn for the main fader";
}
