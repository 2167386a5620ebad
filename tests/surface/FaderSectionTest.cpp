// The desk as the user meets it: banks shown in their order, the DCA spill bank, faders and
// switches that write the model, console changes that light the strips without an echo, the
// strip meters driven by meter records, the selection stepped by the keys.
#include "controls/meters/MeterBankWords.h"
#include "link/OscSub.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Cgrpmap.h"
#include "model/settings/Cprefs.h"
#include "tests/support/DesktopMouse.h"
#include "tests/surface/DeskFixture.h"

#include <bit>
#include <numeric>

namespace
{
// Inclusive at both ends: range (0, 31) holds the 32 values 0 to 31.
std::vector<int> range (int first, int last)
{
    std::vector<int> v ((size_t) (last - first + 1));
    std::iota (v.begin(), v.end(), first);
    return v;
}

// a is taken by value, so the caller's vector is left untouched.
std::vector<int> concat (std::vector<int> a, const std::vector<int>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}
} // namespace

// Adds meter helpers that write into the recording actions' MeterBankTable, the table the desk
// reads through meterBanks().
class FaderSectionTest : public DeskFixture
{
protected:
    // Stores the float's bit pattern as one 32-bit word of the bank, the form the meter blob words
    // take.
    void putLevel (int bank, int index, float level) { actions.levels[bank][index] = std::bit_cast<int32_t> (level); }

    // A ChangeMeters record naming the bank and pointing at that bank's words in the table.
    ChangeRecord meterRecord (int bank) { return { ChangeMeters, 1, (uint16_t) bank, actions.levels[bank] }; }
};

TEST_F (FaderSectionTest, StartsWithTheActiveBankAndSwitchesBanksInTheirOrder)
{
    // Bank 0 shows strips 0-31 in 32 columns of 47 pixels, so the desk is 1504 pixels wide.
    EXPECT_EQ (shownColumns(), range (0, 31));
    EXPECT_EQ (desk().getWidth(), 32 * 47);
    EXPECT_EQ (desk().getHeight(), 686);

    const std::pair<int, std::vector<int>> banks[] = {
        { 1, concat (range (0, 15), range (72, 79)) },
        { 3, concat (range (32, 47), range (60, 63)) },
        { 4, range (48, 69) },
        { 5, range (0, 79) },
    };
    for (const auto& [bank, strips] : banks)
    {
        // The record of the bank change reaches the desk only through settle(), as it would
        // through the content component's fan-out.
        prefs().activebank->setValue (bank);
        settle();
        EXPECT_EQ (shownColumns(), strips) << "bank " << bank;
    }
}

TEST_F (FaderSectionTest, AUserBankKeepsGapsAndShowsAStripNamedTwiceOnce)
{
    // 3 is named twice, so it stands in its later column 5; 80 leaves column 2 empty and column 1
    // loses the first 3, giving { 5, -1, -1, 70, 75, 3 }.
    setBank (6, { 5, 3, 80, 70, 75, 3 });
    prefs().activebank->setValue (6);
    settle();
    EXPECT_EQ (shownColumns(), (std::vector<int> { 5, -1, -1, 70, 75, 3 }));
    // The lower half starts at y 304 and is 374 high; the upper half starts at y 0 and is 306
    // high, two pixels deeper than 304.
    EXPECT_EQ (desk().getChannelStrip (70).getBounds(), juce::Rectangle<int> (3 * 47, 304, 47, 374));
    EXPECT_EQ (desk().getMixerStrip (70).getBounds(), juce::Rectangle<int> (3 * 47, 0, 47, 306));

    // A bank out of range in the preference file (a text edit) shows nothing out of range.
    EXPECT_TRUE (prefs().banks[6]->channel[1]->parseText ("200"));
    prefs().banks[6]->count->setValue (2);
    local->activechannelsort->setValue (1);
    settle();
    EXPECT_EQ (shownColumns(), (std::vector<int> { 5, -1 }));
}

TEST_F (FaderSectionTest, TheSpillBankShowsTheDcaAndItsMembersAndFollowsAssignments)
{
    // Bit 2 is DCA 3: strip 2 is only in DCA 3, strip 9 in DCA 3 and DCA 1.
    console.strips[2]->grp->dca->setValue (1 << 2);
    console.strips[9]->grp->dca->setValue (1 << 2 | 1);
    prefs().activedca->setValue (2);
    prefs().activebank->setValue (8);
    settle();
    // activedca 2 shows DCA strip 74 (72 + 2) followed by its members in strip order.
    EXPECT_EQ (shownColumns(), (std::vector<int> { 74, 2, 9 }));

    console.strips[20]->grp->dca->setValue (1 << 2);
    settle();
    EXPECT_EQ (shownColumns(), (std::vector<int> { 74, 2, 9, 20 }));

    // DCA 6 (strip 77) has no members, so its strip stands alone.
    prefs().activedca->setValue (5); // no members
    settle();
    EXPECT_EQ (shownColumns(), (std::vector<int> { 77 }));
}

TEST_F (FaderSectionTest, AFaderDragOnAStripPostsOneChangeOfItsFader)
{
    auto& fader = param ("/ch/03/mix/fader");
    auto& slider = desk().getChannelStrip (2).getFader().getMainSlider();
    const auto at = [&] (int dy) { return desk().getLocalPoint (&slider, slider.getLocalBounds().getCentre().translated (0, dy)); };
    {
        DesktopMouse mouse (desk());
        mouse.move (at (0));
        mouse.press (at (0));
        mouse.drag (at (-40));
        mouse.release (at (-40));
    }
    const auto records = takeRecords();
    // Exactly one record points at the fader node; the other records allowed are selection
    // changes, since the press selects the strip.
    const auto changes = std::count_if (records.begin(), records.end(), [&] (const ChangeRecord& r) { return r.pointer == &fader; });
    EXPECT_EQ (changes, 1);
    EXPECT_GT (fader.getValue(), 0);
    EXPECT_EQ ((int) slider.getValue(), fader.getValue());
    for (const auto& r : records)
        EXPECT_TRUE (r.pointer == &fader || r.pointer == console.selidx) << "nothing else changes";
}

TEST_F (FaderSectionTest, AConsoleMuteLightsTheStripWithoutAChangeSentBack)
{
    // setValueIncoming marks the changes as the console's, so the desk must show them without
    // writing them back.
    for (const char* path : { "/ch/05/mix/on", "/ch/06/mix/on" })
        param (path).setValueIncoming (1);
    settle();
    auto& on = desk().getChannelStrip (4).getOnButton();
    EXPECT_TRUE (on.getToggleState());
    EXPECT_EQ (on.getButtonText(), "Mute");

    param ("/ch/05/mix/on").setValueIncoming (0);
    // settle() counts every record it delivers; 1 means the desk posted nothing while handling the
    // console's change.
    EXPECT_EQ (settle(), 1) << "only the console's own change";
    EXPECT_FALSE (on.getToggleState());
    EXPECT_EQ (on.findColour (juce::TextButton::buttonColourId), juce::Colour (0xffff4242));
    EXPECT_TRUE (desk().getChannelStrip (5).getOnButton().getToggleState()) << "the next strip is untouched";
}

// Flips each node as if the console had changed it, then hands every record to the desk and checks
// that the only write it makes is the active column.
TEST_F (FaderSectionTest, RefreshingFromConsoleChangesNeverWritesTheModel)
{
    desk();
    const char* const changes[] = { "/ch/07/config/name", "/ch/07/config/color", "/ch/07/grp/dca", "/ch/07/grp/mute",
                                    "/ch/07/mix/01/level", "/ch/07/mix/pan", "/ch/07/eq/on", "/ch/07/gate/on",
                                    "/bus/03/config/color", "/dca/2/on", "/dca/2/config/color", "/config/chlink/1-2",
                                    "/-stat/selidx", "/-stat/solosw/05", "/-prefs/invertmutes", "/-prefs/hardmute" };
    for (auto* path : changes)
    {
        auto& p = param (path);
        if (p.getKind() == KindString)
            p.parseTextIncoming ("Kick", 4);
        else
            p.setValueIncoming (p.getValue() == 0 ? 1 : 0);
    }
    // What the model itself does with these changes is not the desk's: only the desk's own
    // handling of the records must post nothing.
    auto incoming = takeRecords();
    // At least one record per change; the model may add more of its own.
    EXPECT_GE (incoming.size(), std::size (changes));
    for (const auto& r : incoming)
        desk().update (asShown (r));
    // The one write is the section's own: the active column follows the selection.
    for (const auto& r : takeRecords())
        if (r.pointer != prefs().activechannel)
            ADD_FAILURE() << "the desk wrote " << static_cast<const Cnode*> (r.pointer)->getPath();
    // Strip 6 is channel 7, so the name sent to "/ch/07/config/name" shows on its plate.
    EXPECT_EQ (desk().getChannelStrip (6).getPlate().getText(), "Kick");
}

TEST_F (FaderSectionTest, MeterRecordsMoveTheStripMetersOfTheirRoutes)
{
    desk();
    // Bank 0 index 4 feeds strip 4, bank 5 index 17 feeds DCA 2 (strip 73), and bank 2 index 24
    // feeds the mono/centre strip 71.
    putLevel (0, 4, 0.5f);        // strip 4
    putLevel (5, 17, 0.5f);       // DCA 2
    putLevel (2, 24, 0.5f);       // mono/centre
    actions.levels[16][1] = 20000 << 16;   // gate of channel 4 (value 3, high half)
    for (int bank : { 0, 5, 2, 16 })
        desk().update (meterRecord (bank));
    // A record for a bank that does not exist, with no words, is ignored.
    desk().update ({ ChangeMeters, 1, 40, nullptr }); // no such bank
    // Bars move only on the meter step, not when a record arrives.
    desk().stepMeters();

    const float floor = -70.0f;
    EXPECT_GT (desk().getChannelStrip (4).getFader().getLevel (0), floor);
    EXPECT_EQ (desk().getChannelStrip (5).getFader().getLevel (0), floor);
    EXPECT_GT (desk().getChannelStrip (73).getFader().getLevel (0), floor);
    EXPECT_GT (desk().getChannelStrip (71).getFader().getLevel (0), floor);
    ASSERT_NE (desk().getMixerStrip (3).getGateMeter(), nullptr);
    // Channel 4's gate meter must differ from channel 3's, so the word reached only its own strip.
    EXPECT_NE (desk().getMixerStrip (3).getGateMeter()->getLevel (0), desk().getMixerStrip (2).getGateMeter()->getLevel (0));
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (FaderSectionTest, APairMadeAfterItsBanksArrivedShowsTheirLatestValues)
{
    // Distinct values everywhere, so a value fed to the wrong strip or meter shows.
    for (int i = 0; i < 70; ++i)
        putLevel (0, i, 0.01f + 0.012f * (float) i);
    for (int i = 16; i < 26; ++i)
        putLevel (5, i, 0.05f * (float) (i - 14));
    putLevel (2, 24, 0.3f);
    // The words vary by w % 30 in one half and w % 35 in the other, so no two neighbours share a
    // reading.
    for (uint32_t w = 0; w < 48; ++w)
        actions.levels[16][w] = (int32_t) ((9000 + 700 * (w % 30)) | (10000 + 600 * (w % 35)) << 16);
    const auto feed = [this] (FaderSection& section) {
        for (int bank : { 0, 2, 5, 16 })
            section.update (meterRecord (bank));
        section.stepMeters();
    };

    // With only strip 40 in the bank, the desk builds that one pair before the banks arrive; every
    // other pair is first built by getChannelStrip in the loop below, after feeding.
    setBank (6, { 40 }); // the desk shows one strip: every other pair is made after the banks
    prefs().activebank->setValue (6);
    feed (desk());
    // This second section has every pair built before it is fed, so it gives the values each late
    // pair must match.
    FaderSection early (PageContext { console, *local, actions });
    early.showActiveBank();
    for (int s = 0; s < DeskStrips::count; ++s)
        early.getChannelStrip (s);
    feed (early);

    const float floor = -70.0f;
    int lit = 0;
    for (int s = 0; s < DeskStrips::count; ++s)
    {
        // Checked before getChannelStrip builds the pair, so each pair except 40 must not exist
        // yet.
        ASSERT_FALSE (desk().hasPair (s) && s != 40) << s;
        for (int bar : { 0, 1 })
            EXPECT_EQ (desk().getChannelStrip (s).getFader().getLevel (bar), early.getChannelStrip (s).getFader().getLevel (bar)) << s;
        lit += desk().getChannelStrip (s).getFader().getLevel (0) > floor ? 1 : 0;
        for (auto meterOf : { &MixerStrip::getGateMeter, &MixerStrip::getDynMeter })
        {
            auto* late = (desk().getMixerStrip (s).*meterOf)();
            auto* before = (early.getMixerStrip (s).*meterOf)();
            ASSERT_EQ (late == nullptr, before == nullptr) << s;
            if (late != nullptr)
            {
                EXPECT_EQ (late->getLevel (0), before->getLevel (0)) << s;
            }
        }
    }
    // Every one of the DeskStrips::count strips must read above the -70 floor, so each has a level
    // its banks feed.
    EXPECT_EQ (lit, DeskStrips::count); // every strip has a level bar its bank feeds
    EXPECT_GT (desk().getChannelStrip (70).getFader().getLevel (1), floor);
    EXPECT_NE (desk().getMixerStrip (3).getGateMeter()->getLevel (0), desk().getMixerStrip (2).getGateMeter()->getLevel (0));
    EXPECT_NE (desk().getMixerStrip (50).getDynMeter()->getLevel (0), desk().getMixerStrip (51).getDynMeter()->getLevel (0));
    takeRecords();
}

TEST_F (FaderSectionTest, TheKeysStepTheSelectionThroughTheActiveBank)
{
    // Bank 1 is strips 0-15 then DCA strips 72-79, 24 columns in all.
    prefs().activebank->setValue (1); // 1-16, then the DCA groups
    console.selidx->setValue (15);
    settle();
    EXPECT_EQ (prefs().activechannel->getValue(), 15);

    // Column 15 steps to column 16, DCA 1; a DCA is not selected, so selidx stays 15.
    desk().stepSelectedChannel (1); // onto DCA 1: the column moves, the selection stays
    settle();
    EXPECT_EQ (prefs().activechannel->getValue(), 16);
    EXPECT_EQ (console.selidx->getValue(), 15);

    prefs().activechannel->setValue (0);
    console.selidx->setValue (0);
    settle();
    // -1 from column 0 must not move: had it wrapped to column 23, the +1 would have come back to
    // 0, not to 1.
    desk().stepSelectedChannel (-1);
    desk().stepSelectedChannel (1);
    settle();
    EXPECT_EQ (console.selidx->getValue(), 1);
    EXPECT_EQ (prefs().activechannel->getValue(), 1);

    // Strip 40 is not in bank 1, so the active column stays at 1.
    console.selidx->setValue (40); // not in the bank: the column stays
    settle();
    EXPECT_EQ (prefs().activechannel->getValue(), 1);
}

TEST_F (FaderSectionTest, SubscribesItsMeterBanksWhenShown)
{
    desk();
    // Building the desk subscribes nothing; banks 0, 2, 5 and 16 are subscribed only once
    // DesktopMouse shows it.
    EXPECT_TRUE (actions.banks.empty());
    {
        DesktopMouse shown (desk());
        EXPECT_EQ (actions.banks, (std::vector<int> { 0, 2, 5, 16 }));
    }
}

TEST_F (FaderSectionTest, TheMeterStepRunsOnlyWhileTheShownDeskGetsBanks)
{
    // While hidden, a bank is kept but the step does not start.
    desk().update (meterRecord (0));
    EXPECT_FALSE (desk().isMeterStepRunning()); // hidden: nothing to move
    DesktopMouse shown (desk());
    EXPECT_TRUE (desk().isMeterStepRunning());  // the bank that came while hidden
    desk().stepMeters();
    EXPECT_TRUE (desk().isMeterStepRunning());
    // The second step finds no new bank and stops, so the clock rests until the next meter record.
    desk().stepMeters();                         // nothing new: the clock rests
    EXPECT_FALSE (desk().isMeterStepRunning());
    // A record for a bank that does not exist does not restart the step.
    desk().update ({ ChangeMeters, 1, 40, nullptr }); // no such bank
    EXPECT_FALSE (desk().isMeterStepRunning());
    desk().update (meterRecord (5));
    EXPECT_TRUE (desk().isMeterStepRunning());
}
