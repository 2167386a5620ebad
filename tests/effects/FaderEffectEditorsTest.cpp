// The fader editors on the program's trees: the paged reverb's pages, the limiter's reduction
// columns and the retro space's lamp scales and level lamps, driven by console changes and
// meter words as the effect host hands them on.
#include "effects/Cfxhallrev.h"
#include "effects/Cfxlimiter.h"
#include "effects/Cfxvntrev.h"
#include "tests/effects/EffectEditorFixture.h"

#include <limits>

namespace
{
class FaderEffectEditorsTest : public EffectEditorFixture
{
};

std::vector<const Cparam*> faderParams (Cfxhallrev& editor)
{
    std::vector<const Cparam*> params;
    for (int i = 0; i < Cfxhallrev::faderCount; ++i)
        params.push_back (editor.getFader (i).isVisible() ? editor.getFader (i).getFader().getParam() : nullptr);
    return params;
}

TEST_F (FaderEffectEditorsTest, ThePagedReverbShowsTheFadersOfEachPage)
{
    auto editor = open<Cfxhallrev> (0, 1, 2); // vault space, early reflections
    EXPECT_EQ (faderParams (*editor), (std::vector<const Cparam*> { &par (0, 12), &par (0, 13), &par (0, 14), &par (0, 15), nullptr, nullptr }));

    // A parameter of a page not shown is not bound: its change is shown when its page is.
    fromConsole ([&] { par (0, 1).setValueIncoming (3); });
    EXPECT_TRUE (written().empty());
    editor->attach (0, 0, 1);
    for (int i = 0; i < Cfxhallrev::faderCount; ++i)
        EXPECT_EQ (faderParams (*editor)[(size_t) i], &par (0, i)) << i;
    EXPECT_EQ ((int) editor->getFader (1).getFader().getValue(), 3);

    auto air = open<Cfxhallrev> (1, 5, 1);
    EXPECT_EQ (faderParams (*air), (std::vector<const Cparam*> { &par (1, 6), &par (1, 7), &par (1, 8), &par (1, 9), nullptr, nullptr }));
}

TEST_F (FaderEffectEditorsTest, AConsoleChangeMovesAFaderAndSendsNothingBack)
{
    auto editor = open<Cfxlimiter> (2, 30);
    auto& fader = editor->getFader (2);
    const int before = fader.thumbOffset();
    fromConsole ([&] { par (2, 2).setValueIncoming (par (2, 2).stepCount() - 1); });
    EXPECT_EQ ((int) fader.getFader().getValue(), par (2, 2).stepCount() - 1);
    EXPECT_LT (fader.thumbOffset(), before) << "the thumb rises to the top";
    fromConsole ([&] { par (2, 7).setValueIncoming (1); });
    EXPECT_TRUE (editor->getSwitch (1).getToggleState());
    EXPECT_TRUE (written().empty()) << "shown, never sent back";
}

TEST_F (FaderEffectEditorsTest, ReductionWordsFillTheLimitersColumnsFromTheTop)
{
    auto editor = open<Cfxlimiter> (3, 30);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float left, right; int litLeft, litRight; };
    const Case cases[] = {
        { 0.05f, 0.0f, 10, 0 },                 // trunc (9.6 + 0.5)
        { 1.0f / 384.0f - 1e-6f, 0.2f, 0, 20 }, // below half a lamp; far above the last
        { 19.5f / 192.0f, -1.0f, 20, 0 },
        { std::nanf (""), inf, 0, 20 },         // a broken word lights nothing
    };
    for (const auto& c : cases)
    {
        setWord (14, 30, c.left);
        setWord (14, 31, c.right);
        setWord (14, 20, 1.0f); // slot 3's neighbour: never read
        editor->feedMetersNow();
        auto expected = [] (int lit) { return juce::String::repeatedString ("#", lit) + juce::String::repeatedString (".", 20 - lit); };
        EXPECT_EQ (editor->getMeter (0).pattern(), expected (c.litLeft)) << c.left;
        EXPECT_EQ (editor->getMeter (1).pattern(), expected (c.litRight)) << c.right;
    }
    EXPECT_TRUE (written().empty()) << "meters write nothing";
}

TEST_F (FaderEffectEditorsTest, TheRetroSpacesLampScalesShowBothPages)
{
    struct Case { int column; float value; int lamp; };
    const Case cases[] = {
        { 7, 0.0f, 4 },   // level at 0 dB: none
        { 7, 0.5f, 1 },   // the lamp of 0 dB and up
        { 7, -20.0f, 4 },
        { 7, 12.0f, 0 },
        { 0, 0.4f, 15 },  // decay at its minimum: the last lamp
        { 0, 4.5f, 0 },
        { 1, 0.0f, 12 },  // pre-delay 0 ms: the thirteenth lamp
        { 1, 120.0f, 0 },
        { 5, 9999.0f, 4 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (Cfxvntrev::columnLamp (c.column, c.value), c.lamp) << c.column << " at " << c.value;

    auto editor = open<Cfxvntrev> (0, 9, 0);
    auto& level = par (0, 5);
    const auto fadersBefore = editor->getFader (3).getFader().getParam();
    fromConsole ([&] { level.setFromFloatIncoming (-10.0f); });
    EXPECT_EQ (editor->getColumn (7).pattern(), "...#") << "a page-1 parameter moves its lamp";
    EXPECT_EQ (editor->getFader (3).getFader().getParam(), fadersBefore) << "and no fader";
    EXPECT_EQ (fadersBefore, &par (0, 2));

    fromConsole ([&] { par (0, 4).setValueIncoming (1); });
    EXPECT_TRUE (editor->getOutput (0).getToggleState());
    EXPECT_TRUE (editor->getOutput (1).getToggleState()) << "lit: its exchanged pictures look dark";
    EXPECT_TRUE (written().empty());

    struct Level { float left, right; const char* lamps; };
    const Level levels[] = { { 0.0f, 0.0f, "..." }, { 0.3f, 0.1f, "..#" }, { 0.1f, 0.5f, ".##" }, { 0.95f, 0.0f, "###" } };
    for (const auto& l : levels)
    {
        setWord (9, 0, l.left);
        setWord (9, 1, l.right);
        editor->feedMetersNow();
        EXPECT_EQ (editor->getLevelLamps().pattern(), l.lamps) << l.left << " " << l.right;
    }
}

} // namespace
