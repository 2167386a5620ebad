// The two halves of a strip pair on their own: which controls each strip kind has, what a
// click on each does, the sends-on-fader mode, the name plate.
#include "controls/curves/Cdyngraph.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cgrpmap.h"
#include "tests/support/DesktopMouse.h"
#include "tests/surface/DeskFixture.h"

#include <cstdlib>

namespace
{
struct KindCase
{
    // Index in the desk's strip numbering; the kinds in kindCases show the layout, with 0 a
    // channel, 50 a bus, 65 a matrix, 70 and 71 the main and mono strips, and 76 a DCA.
    int strip;
    // Each flag is compared with whether the matching MixerStrip getter returns a control or
    // nullptr, so true means the strip kind has that control.
    bool gain, insert, phantom, invert, busSends, matrixSends, gate, eq, dyn;
};

// By strip kind: channel, aux input, effect return, bus, matrix, main stereo, mono, DCA.
const KindCase kindCases[] = {
    { 0, true, true, true, true, true, false, true, true, true },
    { 35, true, false, false, true, true, false, false, true, false },
    { 44, false, false, false, false, true, false, false, true, false },
    { 50, false, true, false, false, false, true, false, true, true },
    { 65, false, true, false, true, false, false, false, true, true },
    { 70, false, true, false, false, false, true, false, true, true },
    { 71, false, true, false, false, false, true, false, true, true },
    { 76, false, false, false, false, false, false, false, false, false },
};
} // namespace

// Builds single strip halves outside any FaderSection, against the fixture's console and Local
// trees and its recording actions, so one strip's controls, clicks and records can be checked on
// their own.
class DeskStripsTest : public DeskFixture
{
protected:
    // Upper half of strip s, already bound; AMixerStripHasOnlyTheControlsOfItsStripKind checks
    // that neither building nor binding posts a record.
    std::unique_ptr<MixerStrip> mixerStrip (int s)
    {
        auto strip = std::make_unique<MixerStrip> (console, *local, s, &actions);
        strip->bind();
        return strip;
    }

    // Lower half of strip s; setChannel is the step that picks the nodes, so a test that changes
    // the sends-on-fader bus calls it again to rebind an existing strip.
    std::unique_ptr<ChannelStrip> channelStrip (int s)
    {
        auto strip = std::make_unique<ChannelStrip> (console, local.get(), s, &actions);
        strip->setChannel (s);
        return strip;
    }
};

TEST_F (DeskStripsTest, LevelAndGainBoxesShowTheirWholeTextSignIncluded)
{
    // The desk's boxes are 43 pixels wide: a value that fills one used to scroll to its end,
    // "-12.0 dB" showing as "2.0 dB" and "+20.0 dB" as "0.0 dB".
    auto lower = channelStrip (0);
    // The gain box is optional by strip kind, hence the assert before its pointer is used.
    auto upper = mixerStrip (0);
    ASSERT_NE (upper->getGainBox(), nullptr);
    // Each box is paired with values that fill its 43 pixels; the first character of each value is
    // the sign the shown text must start with.
    const std::pair<xTextbox*, std::vector<const char*>> boxes[] = {
        { &lower->getLevelBox(), { "-12", "+10", "-88" } },
        { upper->getGainBox(), { "+20", "-12", "+18" } },
    };
    for (const auto& [box, values] : boxes)
    {
        // The value goes in through the box's bound node and update() pulls it back into the box,
        // the same path a model change takes.
        auto* p = box->getBinding().getParam();
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (box->getWidth(), 43);
        for (const char* value : values)
        {
            p->parseText (value);
            box->update();
            const auto text = box->getText();
            SCOPED_TRACE (text);
            // For "-12" the shown text must begin with '-', which catches the scrolled "2.0 dB".
            EXPECT_EQ (text[0], value[0]) << "the sign";
            // The bounds of the whole text must lie inside the left and right borders, so no part
            // of it is scrolled out of view.
            const auto shown = box->getTextBounds ({ 0, text.length() }).getBounds();
            EXPECT_GE (shown.getX(), box->getBorder().getLeft());
            EXPECT_LE (shown.getRight(), box->getWidth() - box->getBorder().getRight());
        }
    }
    // The picture is written only when the variable names a folder; the checks above do not depend
    // on it.
    if (const auto* folder = std::getenv ("ZENTA_SNAPSHOT_DIR"))
    {
        // The two boxes as the desk shows them, for a look by eye.
        lower->getLevelBox().getBinding().getParam()->parseText ("-12");
        upper->getGainBox()->getBinding().getParam()->parseText ("+18");
        lower->getLevelBox().update();
        upper->getGainBox()->update();
        // Upper strip at x 0, lower strip at the upper strip's width plus an 8-pixel black gap, on
        // a canvas as tall as the upper strip.
        juce::Image both (juce::Image::ARGB, 2 * upper->getWidth() + 8, upper->getHeight(), true);
        juce::Graphics g (both);
        g.fillAll (juce::Colours::black);
        g.drawImageAt (upper->createComponentSnapshot (upper->getLocalBounds()), 0, 0);
        g.drawImageAt (lower->createComponentSnapshot (lower->getLocalBounds()), upper->getWidth() + 8, 0);
        juce::File file = juce::File (folder).getChildFile ("DeskValueBoxes.png");
        // JUCE's FileOutputStream writes on at the end of an existing file, so the old picture is
        // deleted first to keep the PNG whole.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (both, out);
    }
}

// Builds one upper strip per strip kind and checks that each optional control exists exactly when
// the kind's row says so.
TEST_F (DeskStripsTest, AMixerStripHasOnlyTheControlsOfItsStripKind)
{
    for (const auto& c : kindCases)
    {
        auto strip = mixerStrip (c.strip);
        EXPECT_EQ (strip->getGainBar() != nullptr, c.gain) << c.strip;
        EXPECT_EQ (strip->getInsertSwitch() != nullptr, c.insert) << c.strip;
        EXPECT_EQ (strip->getPhantomSwitch() != nullptr, c.phantom) << c.strip;
        EXPECT_EQ (strip->getInvertSwitch() != nullptr, c.invert) << c.strip;
        EXPECT_EQ (strip->getSendFader (0) != nullptr, c.busSends) << c.strip;
        EXPECT_EQ (strip->getMatrixSend (0) != nullptr, c.matrixSends) << c.strip;
        EXPECT_EQ (strip->getGateGraph() != nullptr, c.gate) << c.strip;
        EXPECT_EQ (strip->getEqThumbnail() != nullptr, c.eq) << c.strip;
        EXPECT_EQ (strip->getDynGraph() != nullptr, c.dyn) << c.strip;
        // Strips from 72 up, the DCA strips, build no child components at all; the row for 76 has
        // every flag false to match.
        EXPECT_EQ (strip->getNumChildComponents() == 0, c.strip >= 72) << c.strip;
    }
    // Taken after all eight strips are built, so a single stray write from any of them fails this
    // check.
    EXPECT_TRUE (takeRecords().empty()) << "building and binding write nothing";
}

TEST_F (DeskStripsTest, AChannelStripHidesWhatItsStripKindLacks)
{
    // Strip 75 is DCA 4: its fader and On button bind to "/dca/4/...", and the controls only
    // channels have are hidden or absent.
    auto dca = channelStrip (75);
    EXPECT_EQ (dca->getFader().getBinding().getParam(), &param ("/dca/4/fader"));
    EXPECT_EQ (dca->getOnButton().getParam(), &param ("/dca/4/on"));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE (dca->getMuteGroupButton (i).isVisible());
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE (dca->getDcaButton (i).isVisible());
    EXPECT_EQ (dca->getAutomixButton(), nullptr);
    EXPECT_FALSE (dca->getSendOnButton().isVisible());

    // Strips count from 0 and names from 1, so strip 3 shows "Ch 04".
    auto channel = channelStrip (3);
    ASSERT_NE (channel->getAutomixButton(), nullptr);
    EXPECT_TRUE (channel->getMuteGroupButton (0).isVisible());
    EXPECT_EQ (channel->getPlate().getText(), "Ch 04");
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (DeskStripsTest, SendsOnFaderBindTheStripToTheSend)
{
    // With a bus chosen, an input strip's fader and send switch bind to that bus's send; the
    // channel's own On button and mute groups hide.
    local->busmaster->setValue (3); // bus 4
    // Clears the record of the busmaster write so it is not left pending after the test.
    takeRecords();
    auto input = channelStrip (0);
    EXPECT_EQ (input->getFader().getBinding().getParam(), &param ("/ch/01/mix/04/level"));
    EXPECT_EQ (input->getSendOnButton().getParam(), &param ("/ch/01/mix/04/on"));
    EXPECT_TRUE (input->getSendOnButton().isVisible());
    EXPECT_FALSE (input->getOnButton().isVisible());
    EXPECT_FALSE (input->getMuteGroupButton (2).isVisible());

    auto bus = channelStrip (50); // buses follow only the mono/centre send
    // Strip 50 is bus 3; bus 4 is not the mono/centre send, so the bus keeps its own fader.
    EXPECT_EQ (bus->getFader().getBinding().getParam(), &param ("/bus/03/mix/fader"));

    // 17 selects the mono/centre send; the strip made above is told the bus and then rebinds
    // through setChannel, after which its fader drives "mlevel".
    local->busmaster->setValue (17);
    bus->setSendsOnFaderBus (17);
    bus->setChannel (50);
    EXPECT_EQ (bus->getFader().getBinding().getParam(), &param ("/bus/03/mix/mlevel"));
    // Strip 66 is matrix 3 and keeps its own fader even with the mono/centre send chosen.
    auto matrix = channelStrip (66);
    EXPECT_EQ (matrix->getFader().getBinding().getParam(), &param ("/mtx/03/mix/fader"));
}

// A plain click on the EQ thumbnail opens the EQ page and selects strip 6 without touching EQ on;
// a Ctrl-click on EQ or gate only flips that section's switch.
TEST_F (DeskStripsTest, AThumbnailClickOpensItsPageAndSelectsACtrlClickOnlyToggles)
{
    auto strip = mixerStrip (6);
    auto& eqOn = param ("/ch/07/eq/on");
    const int before = eqOn.getValue();
    const auto eqCentre = strip->getEqButton()->getBounds().getCentre();
    {
        DesktopMouse mouse (*strip);
        mouse.click (eqCentre);
        EXPECT_EQ (actions.pages, std::vector<int> { ChannelTab::eq });
        EXPECT_EQ (console.selidx->getValue(), 6);
        EXPECT_EQ (eqOn.getValue(), before);

        // Selection is reset to 0 so that a select by the Ctrl-clicks would show as a change.
        console.selidx->setValue (0);
        mouse.hold (juce::ModifierKeys::ctrlModifier);
        mouse.click (eqCentre);
        mouse.click (strip->getGateButton()->getBounds().getCentre());
    }
    EXPECT_EQ (actions.pages.size(), 1u) << "a Ctrl-click opens nothing";
    EXPECT_EQ (console.selidx->getValue(), 0);
    EXPECT_NE (eqOn.getValue(), before);
    EXPECT_EQ (param ("/ch/07/gate/on").getValue(), 1);
}

// Each click writes one node; the DCA and mute-group buttons set their own bit, so DCA button 5
// gives 1 << 5 = 32 and mute group 1 gives 1 << 1 = 2.
TEST_F (DeskStripsTest, ChannelStripButtonsWriteTheirNodes)
{
    auto strip = channelStrip (2);
    {
        DesktopMouse mouse (*strip);
        mouse.click (strip->getSolo().getBounds().getCentre());
        mouse.click (strip->getDcaButton (5).getBounds().getCentre());
        mouse.click (strip->getMuteGroupButton (1).getBounds().getCentre());
        mouse.click (strip->getOnButton().getBounds().getCentre());
    }
    EXPECT_EQ (param ("/-stat/solosw/03").getValue(), 1);
    EXPECT_EQ (param ("/ch/03/grp/dca").getValue(), 1 << 5);
    EXPECT_EQ (param ("/ch/03/grp/mute").getValue(), 1 << 1);
    EXPECT_EQ (param ("/ch/03/mix/on").getValue(), 1);

    // The records come back: the DCA button shows its group number, the mute group lights.
    deliver ([&] (const ChangeRecord& r) { strip->update (r); });
    // The toggle states come only from the delivered records, not from the clicks themselves.
    EXPECT_TRUE (strip->getDcaButton (5).getToggleState());
    // Button index 5 shows the one-based DCA number "6".
    EXPECT_EQ (strip->getDcaButton (5).getButtonText(), "6");
    EXPECT_TRUE (strip->getMuteGroupButton (1).getToggleState());
    EXPECT_TRUE (strip->getSolo().getToggleState());
}

// A plate click on DCA strip 75 with dcaspilljump set opens bank 8, the spill bank, for DCA 3 (75
// - 72), and remembers the bank it came from.
TEST_F (DeskStripsTest, ADcaPlateJumpsToTheSpillBankAndARightClickOpensTheSelector)
{
    auto strip = channelStrip (75);
    prefs().activebank->setValue (2);
    prefs().dcaspilljump->setValue (1);
    {
        DesktopMouse mouse (*strip);
        mouse.click (strip->getPlate().getBounds().getCentre());
        EXPECT_EQ (prefs().activedca->getValue(), 3);
        EXPECT_EQ (prefs().activebank->getValue(), 8);
        EXPECT_EQ (prefs().lastbank->getValue(), 2);
        EXPECT_TRUE (actions.nameSelectors.empty()) << "a plain click waits for the hold";

        mouse.click (strip->getPlate().getBounds().getCentre()); // from the spill bank: lastbank stays
        // Clicking again from the spill bank must not overwrite lastbank with 8, or the way back
        // to bank 2 would be lost.
        EXPECT_EQ (prefs().lastbank->getValue(), 2);

        mouse.hold (juce::ModifierKeys::ctrlModifier);
        mouse.click (strip->getPlate().getBounds().getCentre());
    }
    // Only the Ctrl-click opened the name selector, and for this strip's index.
    EXPECT_EQ (actions.nameSelectors, std::vector<int> { 75 });
}

TEST_F (DeskStripsTest, AnEmptyNameShowsTheDefaultAndAStripWithoutSourceABlackPlate)
{
    // Strip 41 is an effect return; with an empty name its plate shows the default "Fx 1R" until a
    // name arrives as a record.
    auto strip = channelStrip (41);
    EXPECT_EQ (strip->getPlate().getText(), "Fx 1R");
    param ("/fxrtn/02/config/name").parseText ("Verb", 4);
    deliver ([&] (const ChangeRecord& r) { strip->update (r); });
    EXPECT_EQ (strip->getPlate().getText(), "Verb");

    auto input = channelStrip (6);
    // Source 0 means no source: the plate reports hasSource() false and its inside is drawn black,
    // checked at pixel (20, 15).
    param ("/ch/07/config/source").setValue (0);
    deliver ([&] (const ChangeRecord& r) { input->update (r); });
    EXPECT_FALSE (input->getPlate().hasSource());
    const auto snapshot = input->getPlate().createComponentSnapshot (input->getPlate().getLocalBounds());
    EXPECT_EQ (snapshot.getPixelAt (20, 15).getARGB(), 0xff000000u);
}

// Send index k counts from 0, so send fader 3 is send 04 and pan bar k serves the pair of sends
// 2k+1 and 2k+2; pan bar 1 is pair 3-4 and pan bar 2 is pair 5-6.
TEST_F (DeskStripsTest, SubgroupSendsShowOnButtonsAndLinkedBusPairsAPanBar)
{
    param ("/ch/01/mix/01/type").setValue (5); // GRP: sends 1 and 2 are subgroup sends
    param ("/config/buslink/3-4").setValue (1);
    param ("/ch/01/mix/03/panFollow").setValue (1);
    param ("/config/buslink/5-6").setValue (1);
    takeRecords();
    auto strip = mixerStrip (0);
    for (int k : { 0, 1 })
    {
        // With the GRP type, sends 1 and 2 show only their on buttons, and on button 0 binds to
        // send 01's on.
        EXPECT_FALSE (strip->getSendFader (k)->isVisible()) << k;
        EXPECT_TRUE (strip->getSendOn (k)->isVisible()) << k;
    }
    EXPECT_EQ (strip->getSendOn (0)->getParam(), &param ("/ch/01/mix/01/on"));

    // Pair 3-4 follows the channel's pan, so its bar shows that node but is disabled; pair 5-6 has
    // its own send pan and stays enabled; pair 1-2 is not linked, so bar 0 is hidden.
    EXPECT_FALSE (strip->getSendFader (3)->isVisible()) << "the linked pair's second send gives way";
    EXPECT_TRUE (strip->getSendPan (1)->isVisible());
    EXPECT_EQ (strip->getSendPan (1)->getParam(), &param ("/ch/01/mix/pan")) << "following the channel's pan";
    EXPECT_FALSE (strip->getSendPan (1)->isEnabled());
    EXPECT_EQ (strip->getSendPan (2)->getParam(), &param ("/ch/01/mix/05/pan"));
    EXPECT_TRUE (strip->getSendPan (2)->isEnabled());
    EXPECT_FALSE (strip->getSendPan (0)->isVisible());

    // Unlinking comes back as a record and rebinds.
    param ("/config/buslink/3-4").setValue (0);
    deliver ([&] (const ChangeRecord& r) { strip->update (r); });
    EXPECT_FALSE (strip->getSendPan (1)->isVisible());
    EXPECT_TRUE (strip->getSendFader (3)->isVisible());
    // The rebind on the unlink record posts nothing back.
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (DeskStripsTest, TheOnButtonShowsMutesByGroupAndByDca)
{
    // A case sets the mute preferences, mute group 1, the strip's group bits and DCA 2, then names
    // the On button's text and whether the strip counts as muted by a group.
    struct MuteCase
    {
        const char* what;
        int invert, hardmute, groupOn, stripGroups, dcamute, dcaOn;
        const char* text;
        bool byGroup;
    };
    const MuteCase cases[] = {
        { "plain", 0, 0, 0, 0, 0, 1, "Mute", false },
        { "inverted", 1, 0, 0, 0, 0, 1, "On", false },
        { "a muted group without hard mutes", 0, 0, 1, 1, 0, 1, "Mute", false },
        { "a muted group with hard mutes", 0, 1, 1, 1, 0, 1, "Mute", true },
        { "a group the strip is not in", 0, 1, 1, 2, 0, 1, "Mute", false },
        { "a muted DCA with DCA mutes", 1, 0, 0, 0, 1, 0, "On", true },
        { "a muted DCA without", 0, 0, 0, 0, 0, 0, "Mute", false },
    };
    // Channel 4 (strip 3) is put in DCA 2 (bit 1), the DCA the cases switch through "/dca/2/on".
    param ("/ch/04/grp/dca").setValue (1 << 1);
    for (const auto& c : cases)
    {
        param ("/-prefs/invertmutes").setValue (c.invert);
        param ("/-prefs/hardmute").setValue (c.hardmute);
        param ("/config/mute/1").setValue (c.groupOn);
        // stripGroups is a bit mask: 1 puts the strip in group 1, which the cases mute, and 2 only
        // in group 2, which they do not.
        param ("/ch/04/grp/mute").setValue (c.stripGroups);
        param ("/-prefs/dcamute").setValue (c.dcamute);
        param ("/dca/2/on").setValue (c.dcaOn);
        takeRecords();
        // A new strip is built after the nodes are set, so its first read of the nodes is tested,
        // not its handling of records.
        auto strip = channelStrip (3);
        EXPECT_EQ (strip->getOnButton().getButtonText(), c.text) << c.what;
        // Only "hard" mutes count: a muted group needs hardmute, and a muted DCA needs dcamute,
        // for isMutedByGroup to be true.
        EXPECT_EQ (strip->isMutedByGroup(), c.byGroup) << c.what;
    }
}

// With only group Y enabled, one click sets group 2, shown as "Y", and the next returns the group
// to 0.
TEST_F (DeskStripsTest, TheAutomixButtonCyclesThroughTheEnabledGroup)
{
    auto strip = channelStrip (1);
    auto* automix = strip->getAutomixButton();
    ASSERT_NE (automix, nullptr);
    auto& group = param ("/ch/02/automix/group");
    param ("/config/amixenable/Y").setValue (1);
    takeRecords();
    {
        DesktopMouse mouse (*strip);
        mouse.click (automix->getBounds().getCentre());
        EXPECT_EQ (group.getValue(), 2);
        deliver ([&] (const ChangeRecord& r) { strip->update (r); });
        EXPECT_EQ (automix->getButtonText(), "Y");
        // The fader's weight knob shows only once the delivered record names an enabled group.
        EXPECT_TRUE (strip->getFader().showAutomix) << "group Y is enabled: the weight knob shows";
        mouse.click (automix->getBounds().getCentre());
        EXPECT_EQ (group.getValue(), 0);
    }
    // Strip 9 is channel 10, so it has no automix button.
    EXPECT_EQ (channelStrip (9)->getAutomixButton(), nullptr) << "channels 1-8 only";
}

// A press selects the strip and holds the plate; release ends the hold, a 3-pixel drag keeps it
// and an 8-pixel drag drops it.
TEST_F (DeskStripsTest, APlainPressOnAPlateHoldsUntilReleasedOrDraggedAway)
{
    auto strip = channelStrip (8);
    auto& plate = strip->getPlate();
    const auto centre = plate.getBounds().getCentre();
    DesktopMouse mouse (*strip);
    mouse.move (centre);
    mouse.press (centre);
    EXPECT_TRUE (plate.isHolding());
    EXPECT_EQ (console.selidx->getValue(), 8) << "the press selects at once";
    mouse.release (centre);
    EXPECT_FALSE (plate.isHolding());

    mouse.press (centre);
    mouse.drag (centre.translated (0, 3));
    EXPECT_TRUE (plate.isHolding()) << "a small wobble keeps holding";
    mouse.drag (centre.translated (0, 8));
    EXPECT_FALSE (plate.isHolding());
    mouse.release (centre.translated (0, 8));
    // The hold dropped by dragging away opens no name selector on release.
    EXPECT_TRUE (actions.nameSelectors.empty());
}
