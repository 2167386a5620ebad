// Solo buttons and the list of soloed sources: linked pairs, exclusive solo, DCA solos,
// follow-solo and follow-selection, key solo, listening after the fader, the list limit, and
// that each console tree keeps its own list.
#include "model/console/Cgrpmap.h"
#include "model/settings/ConfigSections.h"
#include "model/rules/SoloRules.h"
#include "tests/model/rules/MixerRulesFixture.h"
#include "tests/support/TreesBeside.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Adds helpers that drive solo presses, options and DCA masks for the process's trees, settling
// the records after each change so that every check sees what the rules did.
struct SoloRulesTest : MixerRulesFixture, ::testing::Test
{
    Csolo& options() const { return *config().solo; }

    // Lists the switches whose value is exactly 1, in ascending index order, so tests can compare
    // against sorted vectors.
    std::vector<int> onSwitches() const
    {
        std::vector<int> on;
        for (int s = 0; s < soloSwitchCount; ++s)
            if (solo (s)->getValue() == 1)
                on.push_back (s);
        return on;
    }

    std::vector<int> sources() const { return sourcesOf (*root); }

    // Keeps every entry other than -1, plus the first entry even when it is -1, so a list with no
    // soloed sources reads as { -1 }. For example, entries 5, 33, -1, … give { 5, 33 }, and
    // entries that are all -1 give { -1 }.
    static std::vector<int> sourcesOf (const Croot& console)
    {
        std::vector<int> list;
        for (int e = 0; e < soloSourceCount; ++e)
            if (console.soloSources.entry (e) != -1 || list.empty())
                list.push_back (console.soloSources.entry (e));
        while (! list.empty() && list.back() == -1 && list.size() > 1)
            list.pop_back();
        return list;
    }

    void press (int s)
    {
        // The press goes through the rules handed the process's console and Local trees; settling
        // then follows the changes it queued.
        pressSoloSwitch (*root, local.get(), s);
        ASSERT_GE (settle(), 0);
    }

    void setOption (Cparam* p, int v)
    {
        p->setValue (v);
        ASSERT_GE (settle(), 0);
    }

    void setDcaMask (int s, int mask)
    {
        strip (s)->grp->dca->setValue (mask);
        ASSERT_GE (settle(), 0);
    }
};

TEST_F (SoloRulesTest, ALinkedPairSolosTogether)
{
    // Link switch 0 pairs strips 0 and 1, so pressing either one switches both.
    config().linkSwitches[0]->setValue (1);
    ASSERT_GE (settle(), 0);

    press (0);
    EXPECT_EQ (onSwitches(), (std::vector<int> { 0, 1 }));
    EXPECT_GT (soloSends, 0) << "the switches go to the console";
    EXPECT_EQ (local->sendsolo->getValue(), 1) << "the console's next solo report is ours";
    press (0);
    EXPECT_TRUE (onSwitches().empty());
}

// The switches sent are those of the tree the press was handed, whichever the process has.
TEST_F (SoloRulesTest, ThePressedTreesSwitchesAreSent)
{
    // A second console fixture whose switch 3 must stay off, showing that only the tree handed to
    // the press changes and is sent.
    ConsoleFixture process;
    pressSoloSwitch (*root, local.get(), 3);
    EXPECT_EQ (soloSentFor, root.get());
    EXPECT_EQ (root->stat->solosw[3]->getValue(), 1);
    EXPECT_EQ (process.root->stat->solosw[3]->getValue(), 0);
}

// Each console tree lists its own soloed sources: a solo in a tree beside the process's
// shows only in that tree's list, and the process's solo ending leaves that list as it was.
TEST_F (SoloRulesTest, EachTreeListsItsOwnSoloedSources)
{
    TreesBeside other;
    press (2);
    // The other tree's press is handed its own trees, and the single settle then feeds both trees'
    // records.
    pressSoloSwitch (other.console, other.local.get(), 5);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (sources(), (std::vector<int> { 2 })) << "another tree's solo shows in the process's list";
    EXPECT_EQ (sourcesOf (other.console), (std::vector<int> { 5 }));

    press (2);
    EXPECT_EQ (sources(), (std::vector<int> { -1 }));
    EXPECT_EQ (sourcesOf (other.console), (std::vector<int> { 5 })) << "the process's solo ending emptied another tree's list";
}

TEST_F (SoloRulesTest, ExclusiveSoloLeavesOnlyThePressedSwitch)
{
    // Strips 2 and 9 are soloed before exclusive solo is on, so both stay on until the press of 4.
    press (2);
    press (9);
    setOption (options().exclusive, 1);

    press (4);
    EXPECT_EQ (onSwitches(), (std::vector<int> { 4 }));
    press (4);
    EXPECT_TRUE (onSwitches().empty()) << "pressing the only solo again clears it";
}

TEST_F (SoloRulesTest, ADcaSoloSwitchesTheOtherDcaSolosOff)
{
    for (int exclusive : { 0, 1 })
    {
        SCOPED_TRACE (exclusive);
        setOption (options().exclusive, exclusive);
        // Switches 72 and 74 are DCA solos. In both modes the second one turns the first off, and
        // the last press clears 74 so the next pass starts with nothing soloed.
        press (72);
        press (74);
        EXPECT_EQ (solo (72)->getValue(), 0);
        EXPECT_EQ (solo (74)->getValue(), 1);
        press (74);
    }
}

TEST_F (SoloRulesTest, FollowSoloSelectsOnSwitchingOnAndFromTheSurfaceAlways)
{
    setOption (options().followsolo, 1);
    press (51);
    EXPECT_EQ (root->selidx->getValue(), 51);

    root->selidx->setValue (10);
    press (51);
    EXPECT_EQ (solo (51)->getValue(), 0);
    EXPECT_EQ (root->selidx->getValue(), 10) << "switching a solo off keeps the selection";

    // Switch 51 is back on here, so the surface call below switches it off. The selection still
    // moves to 51, which shows that the surface selects whether the solo goes on or off.
    press (51);
    root->selidx->setValue (10);
    soloSwitchAndSelect (*root, local.get(), 51);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (solo (51)->getValue(), 0);
    EXPECT_EQ (root->selidx->getValue(), 51);

    // A DCA group is never selected, exclusive or not.
    setOption (options().exclusive, 1);
    // With exclusive solo on, soloing DCA 75 and then DCA 76 from the surface keeps the selection
    // at 51.
    press (75);
    soloSwitchAndSelect (*root, local.get(), 76);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (root->selidx->getValue(), 51);
}

TEST_F (SoloRulesTest, FollowSelectionMovesAnActiveSoloToTheSelectedStrip)
{
    setOption (options().followsel, 1);
    root->selidx->setValue (3);
    ASSERT_GE (settle(), 0);
    EXPECT_TRUE (onSwitches().empty()) << "nothing was soloed";

    // Once strip 7 is soloed, selecting strip 12 moves the solo there, leaving 12 as the only
    // switch on.
    press (7);
    root->selidx->setValue (12);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (onSwitches(), (std::vector<int> { 12 }));
}

// One row of the sources table: the switches turned on, the channel and bus solo modes, and the
// list that sources() must read back.
struct SourcesCase
{
    const char* name;
    std::vector<int> switches;
    int chmode;
    int busmode;
    std::vector<int> expected;
};

TEST_F (SoloRulesTest, SoloSourcesListTheSoloedStripsInPriorityOrder)
{
    // Strips 2, 40, 70 and 71 join DCA 1 (bit 0), so soloing switch 72 lists them.
    setDcaMask (2, 1);
    setDcaMask (40, 1);
    setDcaMask (70, 1);
    setDcaMask (71, 1);
    std::vector<int> twenty;
    for (int s = 0; s < 20; ++s)
        twenty.push_back (s);

    // With channel mode 1 a channel entry is raised by 256, so 1 becomes 257 and 47 becomes 303.
    // Bus mode 1 does the same for buses and mains: 49 becomes 305, and 71 becomes 327. Twenty
    // soloed channels list only the first sixteen.
    const SourcesCase cases[] = {
        { "nothing", {}, 0, 0, { -1 } },
        { "channels first", { 5, 50, 33, 72 }, 0, 0, { 5, 33 } },
        { "channels after the fader", { 1, 47 }, 1, 0, { 257, 303 } },
        { "DCA members, main stereo as two halves", { 72 }, 0, 0, { 2, 40, 70, 70, 71 } },
        { "a DCA without members", { 73 }, 0, 0, { -1 } },
        { "buses before matrices", { 64, 49 }, 0, 1, { 305 } },
        { "matrices", { 64, 69 }, 0, 0, { 64, 69 } },
        { "main mono, then main stereo", { 70, 71 }, 0, 1, { 327, 326, 326 } },
        { "twenty channels", twenty, 0, 0, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        options().chmode->setValue (c.chmode);
        options().busmode->setValue (c.busmode);
        // Every switch is cleared before the row's switches are set, so each row starts from
        // nothing and settles once.
        for (int s = 0; s < soloSwitchCount; ++s)
            solo (s)->setValue (0);
        for (int s : c.switches)
            solo (s)->setValue (1);
        ASSERT_GE (settle(), 0);

        EXPECT_EQ (sources(), c.expected);
        const bool soloed = ! c.switches.empty();
        // The indicator follows whether any switch is on, not the list. Soloing DCA 73, which has
        // no members, lists nothing but still lights it.
        EXPECT_EQ (stat().solo->getValue(), soloed ? 1 : 0) << "a member-less DCA still lights the indicator";
    }
}

TEST_F (SoloRulesTest, LeavingADcaOfTheSoloedGroupRefreshesTheSources)
{
    setDcaMask (2, 1);
    solo (72)->setValue (1);
    ASSERT_GE (settle(), 0);
    EXPECT_EQ (sources(), (std::vector<int> { 2 }));

    // Taking strip 2 out of DCA 1 empties the list, while switch 72 stays on and keeps the
    // indicator lit.
    setDcaMask (2, 0);
    EXPECT_EQ (sources(), (std::vector<int> { -1 }));
    EXPECT_EQ (stat().solo->getValue(), 1);
}

TEST_F (SoloRulesTest, KeySoloEndsWhenTheConsoleLeavesTheGateAndDynamicsPages)
{
    struct Case
    {
        int screen;
        int page;
        int keysoloAfter;
    };
    const Case cases[] = {
        { ScreenChan, 2, 1 }, // GATE
        { ScreenChan, 3, 1 }, // DYN
        { ScreenChan, 4, 0 }, // EQ
        { ScreenMeter, 2, 0 },
    };
    for (const auto& c : cases)
    {
        // Each case starts on page 2 of the channel screen with key solo on. It then sets the page
        // before the screen, so only the final screen and page decide whether key solo survives.
        stat().screen->setValue (ScreenChan);
        stat().pages[ScreenChan]->setValue (2);
        ASSERT_GE (settle(), 0);
        stat().keysolo->setValue (1);
        ASSERT_GE (settle(), 0);

        stat().pages[ScreenChan]->setValue (c.page);
        stat().screen->setValue (c.screen);
        ASSERT_GE (settle(), 0);
        EXPECT_EQ (stat().keysolo->getValue(), c.keysoloAfter) << c.screen << " " << c.page;
    }
}
} // namespace
