// Channel presets: the copy's adaptations, recalls through each scope bit alone, the
// equaliser and key-source adaptations between strip kinds, the head amplifier of the
// target, the file form and its default names, and lines that try to leave the strip.
#include "model/console/Cchannel.h"
#include "model/local/LocalPageNodes.h"
#include "model/routing/HeadampLookup.h"
#include "model/console/Cheadamp.h"
#include "platform/BuiltinResources.h"
#include "store/ChannelPreset.h"
#include "store/ChannelPresetScope.h"
#include "tests/store/ShowTreesFixture.h"

#include <cstring>

namespace
{
// Applied over the initial state, so channel 2 holds its own config, delay, preamp, gate,
// dynamics, equaliser, main mix and send 1 and 16 values; the scope test relies on each recalled
// section then reading differently from channel 1.
const char* const channelTwo = "/ch/02/config \"Src\" 5 RD 2\n"
                               "/ch/02/delay ON 10\n"
                               "/ch/02/preamp +5.0 ON ON 12 50\n"
                               "/ch/02/gate ON EXP2 -20.0 30.0 5 10 100 0\n"
                               "/ch/02/gate/filter ON HC12 1k00\n"
                               "/ch/02/dyn ON EXP PEAK LIN -20.0 4.0 2 3.00 20 5.00 200 PRE 3 50 ON\n"
                               "/ch/02/eq OFF\n"
                               "/ch/02/eq/1 LShv 200.0 +3.00 1.0\n"
                               "/ch/02/eq/2 PEQ 300.0 +4.00 1.0\n"
                               "/ch/02/eq/3 PEQ 3k00 +5.00 1.0\n"
                               "/ch/02/eq/4 HShv 8k00 +6.00 1.0\n"
                               "/ch/02/mix OFF -10.0 OFF +20 ON -20.0\n"
                               "/ch/02/mix/01 OFF -5.0 +10 POST 0\n"
                               "/ch/02/mix/16 OFF -6.0\n";

class ChannelPresetTest : public ShowTreesTest
{
protected:
    void SetUp() override
    {
        // The base fixture must run first so that root, local and the dialogs exist before any
        // text is applied.
        ShowTreesTest::SetUp();
        const auto init = platform::findBuiltinText (12); // a console's initial state
        root->applyTextBlock (init.data(), (int) init.size());
        // Applied after the initial state so its lines override it for channel 2 only.
        root->applyTextBlock (channelTwo, (int) std::strlen (channelTwo));
    }

    // Copy, recall and save all read the scope from this local library parameter, so it has to be
    // set before the call it should govern.
    void setScope (int scope) { local->lib->chanscope->setValue (scope); }

    std::string section (const char* path) { return dumpOf (*root->findPath (path), 0); }

    /** The first line of a subtree's text: a container's own values without its children. */
    std::string ownLine (const char* path)
    {
        const auto text = section (path);
        // With no newline, find returns npos and substr keeps the whole text.
        return text.substr (0, text.find ('\n'));
    }

    std::string text (const char* path) { return shown (*param (path)); }

    // Copies write into this buffer, and each recall below is handed its bytes and length
    // explicitly.
    ChannelPresetBuffer buffer;
};

struct ScopeCase
{
    int scope;
    // Channel 1's sections expected to change when only this scope bit is set; every other listed
    // section must keep its text.
    std::vector<const char*> changed; // sections of channel 1 that take channel 2's values
};

TEST_F (ChannelPresetTest, EachScopeBitAloneRecallsOnlyItsSections)
{
    // ch/01/mix is compared by its own line only, because its subtree holds the sends, and a sends
    // recall would otherwise show up as a main mix change too.
    const char* const sections[] = { "ch/01/config", "ch/01/delay", "ch/01/preamp", "ch/01/gate", "ch/01/dyn", "ch/01/eq", "ch/01/mix", "ch/01/mix/01" };
    const ScopeCase cases[] = {
        { ScopeHeadamp, { "ch/01/delay", "ch/01/preamp" } },
        { ScopeConfig, { "ch/01/config" } },
        { ScopeGate, { "ch/01/gate" } },
        { ScopeDyn, { "ch/01/dyn" } },
        { ScopeEq, { "ch/01/eq" } },
        { ScopeSends, { "ch/01/mix/01" } },
        { ScopeMain, { "ch/01/mix" } },
    };

    // Strip indexes are zero-based: 1 copies ch/02 here and recall target 0 is ch/01.
    ASSERT_TRUE (copyChannelToBuffer (*root, 1, buffer));
    const auto pristine = dumpOf (*root->findPath ("ch/01"), 0);
    for (const auto& c : cases)
    {
        // Each case starts from channel 1's state before any recall, so one case's changes cannot
        // leak into the next case's comparison.
        root->applyTextBlock (pristine.data(), (int) pristine.size());
        std::map<std::string, std::string> before;
        for (const char* s : sections)
            before[s] = std::string (s) == "ch/01/mix" ? ownLine (s) : section (s);

        setScope (c.scope);
        recallChannelPreset (*root, *local, 0, buffer.bytes, buffer.length);

        for (const char* s : sections)
        {
            const auto now = std::string (s) == "ch/01/mix" ? ownLine (s) : section (s);
            // A section is expected to change only when it appears in this case's list.
            const bool expected = std::find_if (c.changed.begin(), c.changed.end(), [&] (const char* x) { return std::string (x) == s; }) != c.changed.end();
            EXPECT_EQ (expected, now != before[s]) << "scope " << c.scope << " section " << s;
        }
    }
    // By now the ScopeConfig case has recalled channel 2's config line (source 5), yet channel 1's
    // source still shows its own value.
    EXPECT_EQ ("1", text ("ch/01/config/source")) << "a recall never changes the input source";
}

TEST_F (ChannelPresetTest, TheCopyDropsTheInputSourceAndAddsAMatrixKeySource)
{
    param ("ch/05/config/source")->setValue (5);
    ASSERT_TRUE (copyChannelToBuffer (*root, 4, buffer));
    const auto copied = buffer.text();
    EXPECT_EQ ('#', copied[0]);
    EXPECT_EQ ('\n', copied[EntryHeaderSize - 1]);
    // The expected config line carries one value fewer than /ch/02/config in the block above, so
    // the source set to 5 on ch/05 is not in the copy.
    EXPECT_NE (std::string::npos, copied.find ("\n/config \"\" 1 YE\n"));

    // A matrix compressor has no key source: its copy carries a 0 where a channel's is.
    param ("ch/01/dyn/keysrc")->setValue (7);
    param ("mtx/01/dyn/pos")->setValue (1);
    // Strip 64 is matrix 1; its compressor position set to 1 must show as POST, followed by the 0
    // the copy adds.
    ASSERT_TRUE (copyChannelToBuffer (*root, 64, buffer));
    const auto matrix = buffer.text();
    EXPECT_NE (std::string::npos, matrix.find (" POST 0 ")) << matrix.substr (0, 600);
    setScope (ScopeDyn);
    recallChannelPreset (*root, *local, 0, buffer.bytes, buffer.length);
    // Channel 1's key source was 7 before the recall; the matrix preset's 0 replaces it.
    EXPECT_EQ (0, param ("ch/01/dyn/keysrc")->getValue());

    // And back onto a matrix: the channel's key source is left out.
    ASSERT_TRUE (copyChannelToBuffer (*root, 1, buffer));
    // Strip 65 is matrix 2; the channel's key source value must be skipped, or the values after it
    // would land in the wrong fields.
    recallChannelPreset (*root, *local, 65, buffer.bytes, buffer.length);
    EXPECT_EQ ("PRE", text ("mtx/02/dyn/pos"));
    EXPECT_EQ (param ("ch/02/dyn/mix")->getValue(), param ("mtx/02/dyn/mix")->getValue());
}

TEST_F (ChannelPresetTest, EqualiserBandsAdaptBetweenFourAndSixBands)
{
    setScope (ScopeEq);
    ASSERT_TRUE (copyChannelToBuffer (*root, 1, buffer));
    recallChannelPreset (*root, *local, 50, buffer.bytes, buffer.length); // bus 3
    EXPECT_EQ (text ("ch/02/eq/1/f"), text ("bus/03/eq/1/f"));
    EXPECT_EQ (text ("ch/02/eq/2/f"), text ("bus/03/eq/3/f"));
    EXPECT_EQ (text ("ch/02/eq/3/f"), text ("bus/03/eq/4/f"));
    // Four bands map onto six as 1→1, 2→3, 3→4, 4→6.
    EXPECT_EQ (text ("ch/02/eq/4/f"), text ("bus/03/eq/6/f"));
    // Bands 2 and 5 take the six-band equaliser's initial settings.
    const auto init = platform::findBuiltinText (22);
    // Bus 6 is given the six-band initial settings so bands 2 and 5 of bus 3 can be compared with
    // a known reference.
    root->findPath ("bus/06")->applyTextBlock (init.data(), (int) init.size());
    EXPECT_EQ ("PEQ", text ("bus/03/eq/2/type"));
    for (const char* band : { "2", "5" })
        EXPECT_EQ (ownLine ((std::string ("bus/06/eq/") + band).c_str()).substr (12), ownLine ((std::string ("bus/03/eq/") + band).c_str()).substr (12));

    // Six bands onto a channel: bands 1, 3, 4 and 6 become bands 1 to 4.
    for (int b = 1; b <= 6; ++b)
        param (("bus/04/eq/" + std::to_string (b) + "/g").c_str())->setValue (10 * b);
    ASSERT_TRUE (copyChannelToBuffer (*root, 51, buffer));
    recallChannelPreset (*root, *local, 0, buffer.bytes, buffer.length);
    const int expected[] = { 10, 30, 40, 60 };
    for (int b = 1; b <= 4; ++b)
        EXPECT_EQ (expected[b - 1], param (("ch/01/eq/" + std::to_string (b) + "/g").c_str())->getValue()) << b;
}

TEST_F (ChannelPresetTest, AHeadampLineGoesToTheHeadampFeedingTheTarget)
{
    setScope (ScopeHeadamp);
    param ("ch/09/config/source")->setValue (9);
    const std::string body = "/preamp +0.0 OFF OFF 12 101\n/headamp/077 +30.0 ON\n";
    const int gainBefore = param ("headamp/077/gain")->getValue();
    // Strip 8 is ch/09, whose source was set to 9 just above; the head amplifier is found from
    // that source, not from the 077 in the body.
    recallChannelPreset (*root, *local, 8, body.data(), (int) body.size());
    EXPECT_EQ (gainBefore, param ("headamp/077/gain")->getValue()) << "the number in the preset is not used";
    auto* feeding = headampOfChannel (consolePartsOf (*root), 8, true);
    ASSERT_NE (nullptr, feeding);
    // If the lookup returned 77 itself, the unchanged-gain check above would prove nothing.
    ASSERT_NE (77, feeding->getNumber());
    EXPECT_EQ ("+30.0", juce::String (shown (*static_cast<Cparam*> (feeding->findPath ("gain")))).trim().toStdString());

    auto* gain = static_cast<Cparam*> (feeding->findPath ("gain"));
    gain->setValue (0);
    // Strip 40 has no head amplifier, so the headamp line is dropped and the gain set to 0 must
    // stay 0.
    recallChannelPreset (*root, *local, 40, body.data(), (int) body.size()); // an effect return has no head amplifier
    EXPECT_EQ (0, gain->getValue());
}

TEST_F (ChannelPresetTest, ARecallUsesTheBodyItWasGivenAndStaysOnItsStrip)
{
    setScope (127);
    // The buffer holds channel 2's preset (main mix OFF); the recall below must use the body
    // passed in, not this.
    ASSERT_TRUE (copyChannelToBuffer (*root, 1, buffer)); // an unrelated preset in the shared buffer
    const std::string body = "#4.0# header\n"
                             "/mix/fader -20\n"
                             "/mix/..05/mix/fader -5\n"
                             "/.03/mix/fader -5\n"
                             "/insert ON PRE FX1L\n"
                             "/mix ON -30 OFF +0 OFF -oo ON -5 +0 POST 0\n";
    // The body mixes a plain line, lines whose paths climb out of the strip with "..05" and ".03",
    // and a mix line too long for /mix alone.
    recallChannelPreset (*root, *local, 0, body.data(), (int) body.size());
    EXPECT_EQ ("-20.0", juce::String (text ("ch/01/mix/fader")).trim().toStdString());
    EXPECT_EQ ("ON", text ("ch/01/mix/on")) << "channel 2's preset in the buffer is not used";
    EXPECT_EQ ("OFF", text ("ch/01/insert/on"));
    // ch/05 and ch/03 faders must be at their minimum, so the -5 lines that climb out of the strip
    // changed neither.
    EXPECT_EQ (param ("ch/04/mix/fader")->getMinValue(), param ("ch/05/mix/fader")->getValue());
    EXPECT_EQ (param ("ch/03/mix/fader")->getMinValue(), param ("ch/03/mix/fader")->getValue());
    EXPECT_EQ ("ON", text ("ch/01/mix/01/on")) << "a mix line that runs on into the sends is left out";
}

TEST_F (ChannelPresetTest, TheFileFormHoldsTheChosenSectionsUnderTheirDefaultName)
{
    const auto main = channelPresetFileText (*root, 1, ScopeMain);
    // Built from channel 2's mix line "OFF -10.0 OFF +20 ON -20.0": the on switch is left out and
    // the other five values go out one field per line; double spaces are squeezed out before
    // comparing.
    EXPECT_EQ ("/mix/fader -10.0\n/mix/st OFF\n/mix/pan +20\n/mix/mono ON\n/mix/mlevel -20.0\n",
               juce::String (main).replace ("  ", " ").toStdString());

    const struct
    {
        int strip;
        const char* name;
        int scope;
        const char* offered;
    } names[] = {
        { 0, "Vox", ScopeEq, "Vox_EQ.chn" },
        { 0, "Vox", ScopeEq | ScopeGate, "Vox.chn" },
        { 49, "", ScopeDyn | ScopeEq, "Bus 2.chn" },
        { 41, "", ScopeConfig, "Fx 1R_Scribble Strip.chn" },
        { 0, "a/b..c", ScopeMain, "a_b__c_Main.chn" },
    };
    for (const auto& n : names)
    {
        // Strip 0 is named directly; an empty name makes the offered name fall back on the strip's
        // label, as in "Bus 2" for strip 49.
        root->strips[n.strip]->findPath ("config/name")->parseText (n.name);
        setScope (n.scope);
        dialogs.asked.clear();
        preset.saveChannelPreset (*root, *local, n.strip);
        // One scope bit appends its label (EQ, Main, Scribble Strip); two bits append nothing; "/"
        // and "." in the name each become "_".
        EXPECT_EQ (juce::String ("save|Save as channel preset file...|") + n.offered + "|*.chn", dialogs.asked[0]);
    }

    setScope (0);
    dialogs.asked.clear();
    preset.saveChannelPreset (*root, *local, 0);
    // With scope 0 the warning comes before any file name is asked for.
    EXPECT_EQ ("warning|Sorry, preset has no data!|Please select at least one scope...", dialogs.asked[0]);

    setScope (ScopeSends);
    dialogs.saveAnswer = temp.file ("p/mtx");
    preset.saveChannelPreset (*root, *local, 64); // a matrix has no sends
    EXPECT_EQ ("warning|Sorry, preset has no data!|Please check scope settings...", dialogs.asked.strings.getLast());
    // Even with a file chosen, sends-only on a matrix writes nothing; the offered path gets ".chn"
    // added, so that name is the one checked.
    EXPECT_FALSE (temp.file ("p/mtx.chn").exists());
}

TEST_F (ChannelPresetTest, AFileLargerThanTheBufferIsRefusedWhole)
{
    ASSERT_TRUE (copyChannelToBuffer (*root, 1, buffer));
    const auto before = buffer.text();
    temp.write ("big.chn", std::string (ChannelPresetBufferSize + 1, '/'));
    // One byte over the buffer size is refused before anything is copied, so the earlier preset
    // stays intact.
    EXPECT_FALSE (readChannelPresetFile (*root, buffer, temp.file ("big.chn")));
    EXPECT_EQ (before, buffer.text());

    temp.write ("ok.chn", "/mix/fader -3\n");
    EXPECT_TRUE (readChannelPresetFile (*root, buffer, temp.file ("ok.chn")));
    EXPECT_EQ ("/mix/fader -3\n", buffer.text());
    // A successful read also sets the paste-preset action to 1.
    EXPECT_EQ (1, param ("-action/pastepreset")->getValue());
}

} // namespace
