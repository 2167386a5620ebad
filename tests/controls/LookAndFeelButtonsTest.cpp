// The text-button background styles the look and feel picks by a button's text colours, probed
// pixel by pixel in a snapshot of a 40 x 20 button (9 high for the thin style).
#include "controls/look/Palette.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/SnapshotProbe.h"

namespace
{
constexpr uint32_t off = 0xff404040;    // the button's off background
constexpr uint32_t on = 0xff2060a0;     // the button's on background
// Matches none of the markers, so the colour on the other text slot never changes the style.
constexpr uint32_t text = 0xffc0c0c0;   // text colours that are no marker
// Fully transparent, which is what a probe reads wherever a style draws nothing.
constexpr uint32_t nothing = 0x00000000;

// One pixel to check: where it is in the snapshot and the exact ARGB value expected there.
struct Probe
{
    int x, y;
    uint32_t argb;
};

// One button setup: the two text colours and the toggle state (lit) that choose the style, the
// height, and the pixels that show which style was drawn.
struct StyleCase
{
    const char* name;
    uint32_t textOn, textOff;
    bool lit;
    int height;
    std::vector<Probe> probes;
};

// Each case puts a marker colour on one text colour and the plain grey on the other, then picks a
// toggle state. For example, the red marker sits in textOff: off shows the corner and a red frame,
// lit leaves only the dark frame. The thin case, 9 high, expects its outline on rows 0 and 7, with
// nothing on row 8 or inside at row 4.
const StyleCase styleCases[] = {
    { "plain, off: filled, grey frame", Palette::Marker::none, text, false, 20,
      { { 0, 0, Palette::buttonOff }, { 20, 10, off } } },
    { "plain, lit: nothing at all", Palette::Marker::none, text, true, 20,
      { { 0, 0, nothing }, { 20, 10, nothing }, { 39, 19, nothing } } },
    { "red marker, off: corner and red frame", text, Palette::Marker::redOff, false, 20,
      { { 37, 2, off }, { 0, 10, Palette::Marker::redOff }, { 5, 15, nothing } } },
    { "red marker, lit: dark frame only", text, Palette::Marker::redOff, true, 20,
      { { 0, 10, 0xff606060 }, { 37, 2, nothing } } },
    { "yellow marker, lit: corner and frame in the on colour", Palette::Marker::yellowOn, text, true, 20,
      { { 2, 17, on }, { 20, 0, on }, { 30, 5, nothing } } },
    { "green marker, off: dark frame only", Palette::Marker::greenOn, text, false, 20,
      { { 20, 0, 0xff606060 }, { 2, 17, nothing } } },
    { "thin: one outline a row short", text, text, false, 9,
      { { 0, 0, off }, { 20, 7, off }, { 20, 8, nothing }, { 20, 4, nothing } } },
};

// Parameterised over styleCases, so the single test below runs once per case.
class LookAndFeelButtons : public ControlFixture, public ::testing::WithParamInterface<StyleCase>
{
};

TEST_P (LookAndFeelButtons, DrawTheStyleTheirTextColoursChoose)
{
    const auto& c = GetParam();
    juce::TextButton button;
    // The backgrounds are pinned to off and on so probes can expect them exactly; only text
    // colours, toggle state and height vary between cases.
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (off));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (c.textOn));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (c.textOff));
    button.setToggleState (c.lit, juce::dontSendNotification);
    button.setSize (40, c.height);

    // Taken after colours, state and size are all set; each probe then reads its point from this
    // one image.
    const SnapshotProbe snapshot (button);
    for (const auto& p : c.probes)
        EXPECT_EQ (snapshot.at (p.x, p.y), p.argb) << c.name << " at " << p.x << "," << p.y;
}

// Cases are named case0 to case6 by index, because their descriptions hold spaces and commas,
// which gtest does not accept in test names.
INSTANTIATE_TEST_SUITE_P (Styles, LookAndFeelButtons, ::testing::ValuesIn (styleCases),
                          [] (const auto& info) { return "case" + std::to_string (info.index); });

using LookAndFeelButtonBody = ControlFixture;

// With a fully transparent body, the lower half at (20, 15) is empty, the upper half at (20, 5)
// still has some alpha, and the left edge at (1, 10) is nearly opaque.
TEST_F (LookAndFeelButtonBody, AButtonWithATransparentBackgroundShowsOnlyItsHighlightAndFrame)
{
    juce::TextButton button;
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    button.setSize (40, 20);
    const SnapshotProbe snapshot (button);
    EXPECT_EQ (snapshot.at (20, 15), 0u) << "no body below the highlight";
    EXPECT_GT (snapshot.image.getPixelAt (20, 5).getAlpha(), 0) << "the faint highlight";
    EXPECT_GT (snapshot.image.getPixelAt (1, 10).getAlpha(), 200) << "the frame";
}

TEST_F (LookAndFeelButtonBody, ToggleButtonsShowABlueDotOrTickWhenOnAndAnOutlineWhenOff)
{
    juce::ToggleButton radio ("Pre"), tick ("Link");
    // A radio group id makes this button draw as a round radio rather than a tick box.
    radio.setRadioGroupId (1);
    for (auto* b : { &radio, &tick })
    {
        b->setColour (juce::ToggleButton::textColourId, juce::Colour (0xffededed));
        b->setSize (80, 20);
    }
    // Box: 15 x 15 at (1, 2); the radio dot fills (4, 5) to (13, 14).
    radio.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (SnapshotProbe (radio).at (8, 9), Palette::accent);
    radio.setToggleState (false, juce::dontSendNotification);
    EXPECT_EQ (SnapshotProbe (radio).image.getPixelAt (8, 9).getAlpha(), 0) << "an empty circle when off";

    tick.setToggleState (false, juce::dontSendNotification);
    const SnapshotProbe off (tick);
    // x 1 is the left edge of the box, so high alpha there is the outline, while the centre (8, 9)
    // stays empty.
    EXPECT_GT (off.image.getPixelAt (1, 9).getAlpha(), 150) << "the box outline";
    EXPECT_EQ (off.image.getPixelAt (8, 9).getAlpha(), 0);
    tick.setToggleState (true, juce::dontSendNotification);
    EXPECT_GT (SnapshotProbe (tick).image.getPixelAt (8, 9).getAlpha(), 0) << "a filled box with a tick";
}

} // namespace
