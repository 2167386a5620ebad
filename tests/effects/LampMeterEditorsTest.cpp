// The sibilance tamer and the multiband compressor on the program's trees: their knobs bound to
// the band pairs or the selected band, driven by console changes (shown, never sent back) and
// by the user's clicks, and their lamp meters driven by meter words as a table of words -> lamps.
#include "effects/Cfxdeesser.h"
#include "effects/Cfxtiermix.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "tests/effects/EffectEditorFixture.h"
#include "tests/support/ClickButton.h"

#include <limits>

namespace
{
constexpr int stereoSib = 42, dualSib = 43, stereoTiermix = 59, dualTiermix = 60;

class LampMeterEditorsTest : public EffectEditorFixture
{
protected:
    static void click (juce::Button& button) { EXPECT_TRUE (clickFromMessageLoop (button)); }
};

juce::String lamps (int count, std::initializer_list<int> lit)
{
    juce::String text = juce::String::repeatedString (".", count);
    for (int lamp : lit)
        text = text.replaceSection (lamp, 1, "#");
    return text;
}

TEST_F (LampMeterEditorsTest, TheStereoSibilanceTamersRightKnobsShowTheLeftBandsUntilMidSide)
{
    auto editor = open<Cfxdeesser> (1, stereoSib);
    EXPECT_EQ (editor->getKnob (0).getParam(), &par (1, 0));
    EXPECT_EQ (editor->getKnob (2).getParam(), &par (1, 0)) << "both bound to \"Low\"";
    EXPECT_EQ (editor->getKnob (3).getParam(), &par (1, 1));
    EXPECT_EQ (editor->getSwitch (1).getParam(), &par (1, 4)) << "both male switches show \"Male\"";
    EXPECT_TRUE (editor->getSwitch (2).isVisible());

    fromConsole ([&] { par (1, 0).setValueIncoming (20); });
    EXPECT_EQ (editor->getKnob (0).getFrameIndex(), editor->getKnob (2).getFrameIndex());
    EXPECT_GT (editor->getKnob (2).getFrameIndex(), 0);
    EXPECT_TRUE (editor->getLamp (2).getToggleState());
    EXPECT_EQ (par (1, 2).getValue(), 0) << "no band is copied into another";

    fromConsole ([&] { par (1, 5).setValueIncoming (1); });
    EXPECT_EQ (editor->getKnob (2).getParam(), &par (1, 2));
    EXPECT_EQ (editor->getKnob (3).getParam(), &par (1, 3));
    EXPECT_EQ (editor->getLamp (2).getParam(), &par (1, 2));
    EXPECT_TRUE (editor->getSwitch (2).getToggleState());
    EXPECT_TRUE (written().empty()) << "shown, never sent back";

    // A band's lamp only shows: a click changes nothing.
    click (editor->getLamp (0));
    EXPECT_TRUE (written().empty());
    // A switch is the user's: its click writes.
    click (editor->getSwitch (0));
    EXPECT_EQ (par (1, 4).getValue(), 1);
}

TEST_F (LampMeterEditorsTest, TheDualSibilanceTamerShowsBothHalvesWithoutAMidSideSwitch)
{
    auto editor = open<Cfxdeesser> (2, dualSib);
    for (int i = 0; i < Cfxdeesser::knobCount; ++i)
        EXPECT_EQ (editor->getKnob (i).getParam(), &par (2, i)) << i;
    EXPECT_EQ (editor->getSwitch (0).getParam(), &par (2, 4));
    EXPECT_EQ (editor->getSwitch (1).getParam(), &par (2, 5));
    EXPECT_FALSE (editor->getSwitch (2).isVisible());
    EXPECT_EQ (editor->getSwitch (2).getParam(), nullptr);
}

TEST_F (LampMeterEditorsTest, SibilanceWordsGrowTheArcsFromTheirLastLamp)
{
    auto editor = open<Cfxdeesser> (3, dualSib);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each step feeds all four words of the slot; the arcs keep their state between steps.
    struct Step { float word; const char* arc; };
    const Step steps[] = {
        { 0.9f, ".######" },  // a rise lights the lamps it passes at once ...
        { 0.9f, "#######" },  // ... and the one it rests on at the next step
        { 0.25f, "...####" }, // a fall darkens at once
        { 0.005f, "......." },
        { nan, "......." },   // a broken word is silence
        { 0.06f, "......#" },
    };
    for (const auto& s : steps)
    {
        for (int m = 0; m < 4; ++m)
            setWord (10, 12 + m, s.word);
        setWord (10, 16, 1.0f); // slot 4's first word: never read
        editor->feedMetersNow();
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ (editor->getMeter (m).pattern(), s.arc) << "meter " << m << " at " << s.word;
    }
    EXPECT_TRUE (written().empty()) << "meters write nothing";
}

TEST_F (LampMeterEditorsTest, ATiermixBandLampPicksTheBandAndTheSoloFollowsIt)
{
    auto editor = open<Cfxtiermix> (0, stereoTiermix);
    auto& selection = *local->effects[0]->fxtiermixsel;
    EXPECT_EQ (editor->getKnob (8).getParam(), &par (0, 13 + 3 * selection.getValue()));
    EXPECT_FALSE (editor->getABSwitch().isVisible());

    click (editor->getBandSpot (1)); // the second from the top: band 4
    written();
    EXPECT_EQ (selection.getValue(), 3);
    EXPECT_EQ (editor->getKnob (8).getParam(), &par (0, 22));
    EXPECT_EQ (editor->getKnob (9).getParam(), &par (0, 23));
    EXPECT_EQ (editor->getSwitch (Cfxtiermix::lock).getParam(), &par (0, 24));
    EXPECT_EQ (par (0, 1).getValue(), 0) << "no solo: none begins";

    click (editor->getSwitch (Cfxtiermix::solo));
    written();
    EXPECT_EQ (par (0, 1).getValue(), 4) << "the band shown is soloed";
    EXPECT_TRUE (editor->getSwitch (Cfxtiermix::solo).getToggleState());
    click (editor->getBandSpot (4)); // the bottom: band 1
    written();
    EXPECT_EQ (par (0, 1).getValue(), 1);
    EXPECT_EQ (editor->getKnob (8).getParam(), &par (0, 13));

    // The console solos band 3: shown, nothing written, not even the slot's selection.
    const int selected = selection.getValue();
    fromConsole ([&] { par (0, 1).setValueIncoming (3); });
    EXPECT_EQ (editor->shownBand(), 2);
    EXPECT_EQ (editor->getKnob (8).getParam(), &par (0, 19));
    EXPECT_EQ (selection.getValue(), selected);
    // The console ends the solo: the band it showed stays, until the user picks one.
    fromConsole ([&] { par (0, 1).setValueIncoming (0); });
    EXPECT_FALSE (editor->getSwitch (Cfxtiermix::solo).getToggleState());
    EXPECT_EQ (editor->shownBand(), 2);
    EXPECT_EQ (editor->getKnob (8).getParam(), &par (0, 19));
    EXPECT_TRUE (written().empty());
    click (editor->getBandSpot (3)); // band 2
    written();
    EXPECT_EQ (editor->shownBand(), 1);
    EXPECT_EQ (selection.getValue(), 1);
}

TEST_F (LampMeterEditorsTest, TheDualTiermixShowsHalfBAndItsMeterWords)
{
    auto editor = open<Cfxtiermix> (1, dualTiermix, 1);
    EXPECT_TRUE (editor->getABSwitch().isVisible());
    EXPECT_EQ (editor->getKnob (0).getParam(), &par (1, 29 + 2));
    EXPECT_EQ (editor->getSwitch (Cfxtiermix::on).getParam(), &par (1, 29));
    EXPECT_EQ (editor->getKnob (9).getParam(), &par (1, 29 + 14));

    setWord (14, 10, 1.0f);  // band 1 of half A: not shown
    setWord (14, 11, -0.5f); // band 1 of half B
    editor->feedMetersNow();
    EXPECT_EQ (editor->getMeter (0).pattern(), lamps (21, { 10, 11, 12 }));
}

TEST_F (LampMeterEditorsTest, TiermixMeterWordsLightTheLampsOfEachMode)
{
    auto editor = open<Cfxtiermix> (2, stereoTiermix);
    auto& gain1 = par (2, 14);
    auto& selector = par (2, 28);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { int mode; float gainDb; std::vector<float> words; juce::String lit; };
    const Case cases[] = {
        { 0, 0.0f, { 0.5f }, lamps (21, { 10 }) },            // the gain's lamp only
        { 0, 0.0f, { -0.5f }, lamps (21, { 10, 11, 12 }) },   // down to its reduction
        { 0, 10.0f, { -10.0f }, lamps (21, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }) },
        { 0, -10.0f, { nan }, lamps (21, {}) },
        { 1, 0.0f, { 1.0f }, ".####################" },      // the boundary walks up at once ...
        { 1, 0.0f, { 1.0f, 1.0f }, ".####################" }, // ... and the lamp it rests on stays dark
        { 1, 0.0f, { 1.0f, 0.25f }, ".......##############" }, // -12 dB: a fall darkens the lamps above it
        { 1, 0.0f, { 0.25f, 0.25f }, "........#############" }, // a rise from dark: up to the lamp below
        { 1, 0.0f, { 0.001f }, lamps (21, {}) },              // -60 dB: below the last threshold
        { 2, 0.0f, { 0.0f }, lamps (21, { 10 }) },
        { 2, 0.0f, { -1.0f }, lamps (21, { 5 }) },           // 10 + trunc (-5.5)
        { 2, 0.0f, { 2.0f }, lamps (21, {}) },                // outside the meter: none
    };
    for (const auto& c : cases)
    {
        fromConsole ([&] {
            selector.setValueIncoming (c.mode);
            gain1.setFromFloatIncoming (c.gainDb);
        });
        // A change of mode or gain starts from dark lamps.
        fromConsole ([&] { selector.setValueIncoming ((c.mode + 1) % 3); });
        fromConsole ([&] { selector.setValueIncoming (c.mode); });
        for (float w : c.words)
        {
            setWord (14, 20, w);
            editor->feedMetersNow();
        }
        EXPECT_EQ (editor->getMeter (0).pattern(), c.lit) << "mode " << c.mode << " gain " << c.gainDb << " words " << c.words.size();
    }
    EXPECT_TRUE (written().empty()) << "meters write nothing";
}

TEST_F (LampMeterEditorsTest, TheMeterAreaStepsTheModeAndDarkensTheLamps)
{
    auto editor = open<Cfxtiermix> (3, stereoTiermix);
    setWord (14, 30, 0.0f);
    editor->feedMetersNow();
    EXPECT_NE (editor->getMeter (0).pattern(), lamps (21, {}));
    for (int expected : { 1, 2, 0 })
    {
        click (editor->getMeterSpot());
        written();
        EXPECT_EQ (par (3, 28).getValue(), expected);
        EXPECT_EQ (editor->meterMode(), expected);
        for (int k = 0; k < Cfxtiermix::bandCount; ++k)
            EXPECT_EQ (editor->getMeter (k).pattern(), lamps (21, {})) << k;
    }
}

TEST (Tiermix, CrossoverEdgesFollowTheSpacing)
{
    using E = std::array<int, 4>;
    EXPECT_EQ (Cfxtiermix::crossoverEdges (0), (E { 33, 66, 99, 132 }));
    EXPECT_EQ (Cfxtiermix::crossoverEdges (-50), (E { 21, 44, 74, 112 }));
    EXPECT_EQ (Cfxtiermix::crossoverEdges (50), (E { 53, 92, 124, 149 }));
    EXPECT_EQ (Cfxtiermix::crossoverEdges (900), Cfxtiermix::crossoverEdges (50)) << "held to the range";
}

} // namespace
