// The configuration page: the delay in milliseconds, metres and feet at one index (typed
// distances set the delay; the console's delay writes nothing back), the source texts
// following the routing, the head amplifier or trim by the source, the stage icons in the
// chain's order with the insert's rack picture and position arrows, and the link question
// acting on the pair it asked about.
#include "channel/ChannelConfig.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cheadamp.h"
#include "model/local/Clocal.h"
#include "model/routing/ChannelSourceNames.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cprefs.h"
#include "tests/channel/ChannelPageFixture.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/ClickButton.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/SnapshotProbe.h"

namespace
{
class ChannelConfigTest : public ChannelPageFixture
{
protected:
    ChannelConfig& configPage() { return pageOf<ChannelConfig> (ChannelTab::config); }
    juce::String sourceText (int value) { return configPage().sourceSelector().getItemText (value); }

    /** How the stage icon at x shows: 'L' lit, 'g' grey, '-' none. */
    static char stageAt (const SnapshotProbe& probe, int x)
    {
        const auto brightness = juce::Colour (probe.at (x + 4, 47)).getBrightness();
        return brightness > 0.6f ? 'L' : brightness > 0.15f ? 'g' : '-';
    }
    static std::string stages (juce::Component& page)
    {
        const SnapshotProbe probe (page);
        std::string row;
        for (int x : { 527, 561, 595, 629, 663, 697, 731 })
            row += stageAt (probe, x);
        return row;
    }
    /** True when the rack picture's area shows more than the panel. */
    static bool showsRackTile (juce::Component& page)
    {
        const SnapshotProbe probe (page);
        for (int y = 182; y < 245; y += 4)
            for (int x = 540; x < 776; x += 4)
                if (probe.at (x, y) != 0xff111111u)
                    return true;
        return false;
    }

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };
};

TEST_F (ChannelConfigTest, StageIconsShowTheChainInItsOrderAndTheInsertItsEffect)
{
    const char* onOff[] = { "delay/on", "preamp/hpon", "gate/on", "eq/on", "dyn/on" };
    for (const char* path : onOff)
        stripParam (4, path).setValueIncoming (0);
    stripParam (4, "insert/sel").setValueIncoming (0);
    console.config->routswitch->setValueIncoming (0);
    console.config->blocks[BlockIn1]->setValueIncoming (0); // AN1-8: the local inputs
    stripParam (4, "config/source").setValueIncoming (5);
    console.headamps[4]->remoteType = 1; // a local preamp the editor controls
    showStrip (ChannelTab::config, 4);
    auto& page = configPage();
    ASSERT_TRUE (page.phantomSwitch().isVisible()) << "channel 5 has a head amplifier";
    page.phantomSwitch().getParam()->setValueIncoming (1);
    stripParam (4, "eq/on").setValueIncoming (1);
    stripParam (4, "dyn/pos").setValueIncoming (0);
    settleNoting();
    // Head amplifier, delay, low cut, gate; the dynamics (grey) before the equaliser (lit).
    EXPECT_EQ (stages (page), "LggggLL");

    stripParam (4, "dyn/pos").setValueIncoming (1);
    stripParam (4, "dyn/on").setValueIncoming (1);
    stripParam (4, "gate/on").setValueIncoming (1);
    settleNoting();
    EXPECT_EQ (stages (page), "LggLLLL") << "after the equaliser the dynamics come last";
    EXPECT_FALSE (showsRackTile (page)) << "no insert";

    // The insert on effect slot 1: its name and rack picture; the arrows switch its place.
    stripParam (4, "insert/sel").setValueIncoming (1);
    settleNoting();
    ASSERT_GE (page.insertEffect(), 0);
    EXPECT_TRUE (showsRackTile (page));
    auto* before = page.get<iButton> ("preArrow");
    auto* after = page.get<iButton> ("postArrow");
    ASSERT_NE (before, nullptr);
    ASSERT_NE (after, nullptr);
    auto& pos = stripParam (4, "insert/pos");
    pos.setValueIncoming (0);
    settleNoting();
    EXPECT_FALSE (before->getToggleState()) << "bright while the insert comes before";
    ASSERT_TRUE (clickFromMessageLoop (*after));
    EXPECT_EQ (pos.getValue(), 1);
    settleNoting();
    EXPECT_TRUE (after->getToggleState());
    EXPECT_TRUE (before->getToggleState());
    EXPECT_TRUE (wrote (pos));

    // A bus has no head amplifier, delay, low cut or gate.
    showStrip (ChannelTab::config, 50);
    EXPECT_EQ (stages (page).substr (0, 4), "----");
}

TEST_F (ChannelConfigTest, TheDelayShowsOneIndexInThreeUnitsAndOnlyATypedDistanceWrites)
{
    auto& time = stripParam (3, "delay/time");
    time.setValueIncoming (4997);
    showStrip (ChannelTab::config, 3);
    auto& page = configPage();
    auto* metres = page.get<xTextbox> ("delayMetres");
    auto* feet = page.get<xTextbox> ("delayFeet");
    EXPECT_EQ (metres->getText(), "171.50 m");
    EXPECT_EQ (feet->getText(), "562.7 ft");
    EXPECT_EQ (page.get<xTextbox> ("delayText")->getText(), "500.0 ms");

    time.setValueIncoming (0);
    settleNoting();
    EXPECT_EQ (metres->getText(), "0.10 m");
    EXPECT_FALSE (wrote (time)) << "the console's delay is shown, never written back";
    EXPECT_FALSE (wrote (*local->delay_mt) || wrote (*local->delay_ft));

    metres->setText ("34.3", true);
    metres->commitText();
    EXPECT_EQ (time.getValue(), 997) << "34.3 m: 100.0 ms";
    feet->setText ("nothing", true);
    feet->commitText();
    EXPECT_EQ (time.getValue(), 997) << "text that does not read changes nothing";
}

TEST_F (ChannelConfigTest, SourceTextsFollowTheRoutingAndTheHeadAmplifierTheSource)
{
    auto& config = *console.config;
    config.routswitch->setValueIncoming (0);
    config.blocks[BlockIn1]->setValueIncoming (0); // AN1-8
    stripParam (0, "config/source").setValueIncoming (1);
    showStrip (ChannelTab::config, 0);
    EXPECT_EQ (sourceText (1), "01 : In01");
    EXPECT_EQ (sourceText (0), "OFF");
    EXPECT_EQ (sourceText (39), "USB L");

    config.blocks[BlockIn1]->setValueIncoming (4); // A1-8
    settleNoting();
    EXPECT_EQ (sourceText (1), "01 : A01");
    config.blocks[BlockInAux]->setValueIncoming (5); // "A1-4": aux 1-4 from AES50 A
    settleNoting();
    EXPECT_EQ (sourceText (33), "Aux 1: A01");
    EXPECT_EQ (sourceText (37), "Aux 5");
    config.blocks[BlockIn1]->setValueIncoming (20); // UIN1-8
    config.inSlots[0]->setValueIncoming (0);
    settleNoting();
    EXPECT_EQ (sourceText (1), "01 :  - ") << "an empty user slot";

    // A strip without a source (a bus) has no selector; an aux input shows its trim.
    showStrip (ChannelTab::config, 50);
    EXPECT_FALSE (configPage().sourceSelector().isVisible());
    EXPECT_FALSE (configPage().isRowShown ("delay"));
    showStrip (ChannelTab::config, 33);
    EXPECT_TRUE (configPage().isRowShown ("trim") || configPage().gainSlider().isVisible());
    EXPECT_NE (configPage().isRowShown ("trim"), configPage().gainSlider().isVisible());
}

TEST_F (ChannelConfigTest, TheLinkQuestionActsOnThePairItAskedAbout)
{
    console.prefs->confirm_general->setValueIncoming (1);
    auto& link = *console.strips[4]->link;
    link.setValueIncoming (0);
    showStrip (ChannelTab::config, 5);
    dialogs.questionAnswer = 0;
    configPage().linkSwitch().triggerClick();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return link.getValue() == 1; }, patientWaitMs));
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Do you want to LINK |Channel 05 and Channel 06 ?|Ok/Cancel");
    // Unlinking is never asked, and one click toggles once.
    configPage().linkSwitch().triggerClick();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return link.getValue() == 0; }, patientWaitMs));
    EXPECT_EQ (dialogs.asked.size(), 1);
}

} // namespace
