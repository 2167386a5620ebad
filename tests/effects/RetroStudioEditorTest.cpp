// The retro studio on the program's trees: each display shows its parameter by its own rule
// with its unit, a drag on a display turns its parameter and the display follows the record,
// a console change is shown without an echo, and the four lamp meters follow the slot's level
// words of meter bank 9.
#include "effects/Cfxvntroom.h"
#include "tests/effects/EffectEditorFixture.h"
#include "tests/support/SyntheticMouse.h"
#include "tests/effects/EffectTypes.h"

#include <limits>

namespace
{
class RetroStudioEditorTest : public EffectEditorFixture
{
};

std::vector<int> cells (SevenSegmentDisplay& display)
{
    std::vector<int> frames;
    for (int cell = 0; cell < SevenSegmentDisplay::cells; ++cell)
        frames.push_back (display.cellFrame (cell));
    return frames;
}
constexpr int blank = SevenSegmentDisplay::blankFrame, minus = SevenSegmentDisplay::minusFrame;

TEST_F (RetroStudioEditorTest, EachDisplayShowsItsParameterByItsRuleAndUnit)
{
    auto editor = open<Cfxvntroom> (1, retroStudio);
    struct Case { int display; float value; std::vector<int> frames; int point; int unit; };
    const Case cases[] = {
        { 9, 10400.0f, { 1, 0, 4, 0 }, 2, UnitKHz },     // 10.40 kHz
        { 9, 20000.0f, { 2, 0, 0, 0 }, 2, UnitKHz },     // 20.00 kHz
        { 9, 200.0f, { blank, 0, 2, 0 }, 2, UnitKHz },   // 0.20 kHz
        { 5, -1.5f, { minus, blank, 1, 5 }, 3, UnitDb }, // -1.5 dB
        { 5, 12.0f, { blank, 1, 2, 0 }, 3, UnitDb },
        { 5, 0.0f, { blank, blank, 0, 0 }, 3, UnitDb },  // 0.0
        { 1, 0.1f, { blank, 0, 1, 0 }, 2, UnitS },       // 0.10 s
        { 0, 200.0f, { blank, 2, 0, 0 }, 0, UnitMs },
        { 2, 40.0f, { blank, blank, 4, 0 }, 0, UnitNone },
    };
    for (const auto& c : cases)
    {
        auto& display = editor->getDisplay (c.display);
        display.setValue (c.value);
        EXPECT_EQ (cells (display), c.frames) << c.display << " at " << c.value;
        EXPECT_EQ (display.getReading().point, c.point) << c.display << " at " << c.value;
        EXPECT_EQ (editor->unitOf (c.display), c.unit) << c.display;
    }

    // A console change reaches the display through its parameter, and nothing goes back.
    auto& level = par (1, 5);
    fromConsole ([&] { level.setFromFloatIncoming (-1.5f); });
    EXPECT_EQ (cells (editor->getDisplay (5)), (std::vector<int> { minus, blank, 1, 5 }));
    auto& hiCut = par (1, 9);
    fromConsole ([&] { hiCut.setValueIncoming (hiCut.getMaxValue()); });
    EXPECT_EQ (cells (editor->getDisplay (9)), (std::vector<int> { 2, 0, 0, 0 }));
    EXPECT_TRUE (written().empty()) << "shown, never sent back";
}

TEST_F (RetroStudioEditorTest, ADragOnADisplayTurnsItsParameterAndTheDisplayFollows)
{
    auto editor = open<Cfxvntroom> (2, retroStudio);
    editor->setBounds (0, 0, CEffectContent::editorWidth, CEffectContent::editorHeight);
    auto& size = par (2, 2);
    fromConsole ([&] { size.setValueIncoming (10); });
    auto& drag = editor->getDrag (2);
    ASSERT_TRUE (drag.isVisible());
    SyntheticMouse mouse { drag };
    const auto start = drag.getScreenBounds().getCentre();
    mouse.down (start);
    mouse.dragTo (start + juce::Point<int> (0, -40));
    mouse.up (start + juce::Point<int> (0, -40));
    const auto records = written();
    ASSERT_FALSE (records.empty());
    for (const auto& r : records)
        EXPECT_EQ (r.pointer, (const void*) &size) << "only the dragged parameter";
    EXPECT_GT (size.getValue(), 10);
    EXPECT_EQ (editor->getDisplay (2).getReading().value, juce::roundToInt (size.toFloat()));
}

TEST_F (RetroStudioEditorTest, LevelWordsLightTheMetersFromTheirThreshold)
{
    auto editor = open<Cfxvntroom> (3, retroStudio);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float word; int first; };
    const Case cases[] = {
        { 1.0f, 0 },      // 0 dB: every lamp
        { 0.5f, 5 },      // -6.02 dB: above -8, not -6
        { 0.0011f, 19 },  // -59.2 dB: only the last
        { 0.0009f, 20 },  // below -60 dB: dark
        { 0.0f, 20 },
        { nan, 20 },
        { 2.0f, 0 },
    };
    for (const auto& c : cases)
    {
        for (int j = 0; j < 4; ++j)
            setWord (9, 12 + j, c.word);
        setWord (9, 16, 1.0f); // slot 4: never read
        editor->feedMetersNow();
        EXPECT_EQ (Cfxvntroom::levelLamp (c.word), c.first) << c.word;
        const auto expected = juce::String::repeatedString (".", c.first) + juce::String::repeatedString ("#", 20 - c.first);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ (editor->getMeter (j).pattern(), expected) << "meter " << j << " at " << c.word;
    }
    EXPECT_TRUE (written().empty()) << "meters write nothing";
}

} // namespace
