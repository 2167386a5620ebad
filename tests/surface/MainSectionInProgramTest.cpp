// The main section and the monitor window inside the whole program, connected to a fake
// console: Clear Solo sends the clear-solo action once, a mute-group button writes its group,
// a talkback destination click sends the destination mask and the console's own mask comes
// back without being sent again, and the show display follows the console's current entry.
#include "controls/buttons/MaskBitButton.h"
#include "app/windows/ToolWindows.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchpeq.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cprefs.h"
#include "model/settings/ConfigSections.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "surface/MonitorModule.h"
#include "surface/MonitorPages.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/WholeProgramFixture.h"

namespace
{
class MainSectionInProgram : public WholeProgram
{
protected:
    MainSection& section() { return *content().getMainSection(); }

    /** A click as the framework delivers it, then the records it caused go round. */
    void click (juce::Button& button)
    {
        button.triggerClick();
        ASSERT_TRUE (dispatchPostedMessages());
        ASSERT_TRUE (settleRecords());
    }
};

TEST_F (MainSectionInProgram, ClearSoloAndAMuteGroupReachTheConsole)
{
    FakeConsole console (loopback::host ("MainSectionInProgram.ClearSoloAndMuteGroups"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    ASSERT_NE (content().getMainSection(), nullptr);

    click (section().getClearSolo());
    EXPECT_TRUE (console.waitForAddress ("/-action/clearsolo", FakeConsole::patientMs));
    click (section().getMuteGroupButton (2));
    EXPECT_TRUE (console.waitForAddress ("/config/mute/3", FakeConsole::patientMs));
    EXPECT_EQ (console.countLogged ("/-action/clearsolo"), 1) << "sent once";

    // The console's own mute group lights its button and is not sent back.
    ASSERT_TRUE (console.sendInt ("/config/mute/5", 1));
    ASSERT_TRUE (dispatchUntil ([&] { return section().getMuteGroupButton (4).getToggleState(); }));
    gConsoleRoot->config->mute[0]->setValue (gConsoleRoot->config->mute[0]->getValue() == 0 ? 1 : 0);
    EXPECT_TRUE (console.waitForAddress ("/config/mute/1", FakeConsole::patientMs));
    EXPECT_EQ (console.countLogged ("/config/mute/5"), 0);
}

TEST_F (MainSectionInProgram, ATalkbackDestinationIsSentOnlyWhenClicked)
{
    FakeConsole console (loopback::host ("MainSectionInProgram.TalkbackDestinations"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());

    click (*section().get<iButton> ("monitor"));
    ASSERT_TRUE (dispatchUntil ([&] { return content().getToolWindows().isOpen (ToolWindowId::monitor); }));
    EXPECT_TRUE (section().get<iButton> ("monitor")->getToggleState()) << "lit while its window is open";
    auto* module = dynamic_cast<MonitorModule*> (content().getModules().get (ToolWindowId::monitor));
    ASSERT_NE (module, nullptr);
    module->selectTab (1);
    auto& talkA = dynamic_cast<TalkbackControl&> (module->getPage (1));
    auto* bus3 = talkA.get<MaskBitButton> ("dest2");
    ASSERT_NE (bus3, nullptr);

    click (*bus3);
    EXPECT_TRUE (console.waitForAddress ("/config/talk/A/destmap", FakeConsole::patientMs));
    EXPECT_EQ (gConsoleRoot->config->talk->destmap[0]->getValue(), 1 << 2);

    ASSERT_TRUE (console.sendInt ("/config/talk/A/destmap", (1 << 2) | (1 << 9)));
    auto* bus10 = talkA.get<MaskBitButton> ("dest9");
    ASSERT_TRUE (dispatchUntil ([&] { return bus10->getToggleState(); }));
    // One more change of ours passes the queue after the console's: had the console's mask been
    // sent back, it would have arrived before it.
    auto* level = gConsoleRoot->config->talk->level[0];
    level->setValue (level->getValue() == 100 ? 101 : 100);
    EXPECT_TRUE (console.waitForAddress ("/config/talk/A/level", FakeConsole::patientMs));
    EXPECT_EQ (console.countLogged ("/config/talk/A/destmap"), 1) << "only the click's mask was sent";
}

TEST_F (MainSectionInProgram, TheShowDisplayFollowsTheConsolesCurrentEntry)
{
    FakeConsole console (loopback::host ("MainSectionInProgram.ShowDisplay"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());

    auto& cue = *gConsoleRoot->mixerShow->showfile->cues[3];
    cue.numb->setValue (120);
    cue.name->parseText ("Act two", 7);
    gLocalRoot->scenes->cuecontrol[1]->pos->setValue (3);
    prefs().show_control[0]->setValue (3);       // follow the console's own list,
    gConsoleRoot->prefs->show_control->setValue (0); // its cues
    auto& display = section().getShowDisplay();
    ASSERT_TRUE (dispatchUntil ([&] { return display.getText() == "1.2: Act two"; }));
    auto& go = section().getStepButton (3);
    EXPECT_TRUE (go.getToggleState()) << "a cue with data that the console has not loaded";

    ASSERT_TRUE (console.sendInt ("/-show/prepos/current", 3));
    EXPECT_TRUE (dispatchUntil ([&] { return ! go.getToggleState(); })) << "the console loaded it";
    EXPECT_EQ (console.countLogged ("/-show/prepos/current"), 0) << "the display never sends the current entry";
}

// The main window with the main section and the monitor window's pages as the user sees them,
// written to $ZENTA_SNAPSHOT_DIR when that is set, for a look by eye.
TEST_F (MainSectionInProgram, PicturesOfTheMainSectionAndTheMonitorPages)
{
    open();
    ASSERT_NE (content().getMainSection(), nullptr);
    gConsoleRoot->config->talk->enable->setValue (1);
    gConsoleRoot->config->mute[1]->setValue (1);
    gConsoleRoot->strips[50]->link->setValue (1);
    ASSERT_TRUE (settleRecords());
    EXPECT_EQ (section().getWidth(), MainSectionLayout::fullWidth);
    EXPECT_EQ (section().getRight(), content().getWidth());

    content().getToolWindows().show (ToolWindowId::monitor);
    auto* module = dynamic_cast<MonitorModule*> (content().getModules().get (ToolWindowId::monitor));
    ASSERT_NE (module, nullptr);
    EXPECT_TRUE (module->isShowing());

    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    const auto write = [&] (juce::Component& c, const juce::String& name) {
        juce::File file = juce::File (folder).getChildFile (name);
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (c.createComponentSnapshot (c.getLocalBounds()), out);
    };
    write (content(), "main_window.png");
    // Bus 3 shown, its equaliser (a band raised) and dynamics (a low threshold) on.
    auto& bus = *gConsoleRoot->strips[50];
    bus.eq->on->setValue (1);
    bus.eq->bands[2]->g->setFromFloat (9.0f);
    bus.dyn->on->setValue (1);
    bus.dyn->thr->setFromFloat (-30.0f);
    section().getSelectButton (2).triggerClick();
    EXPECT_TRUE (dispatchUntil ([&] { return section().getShownStrip() == 50; }));
    write (section(), "main_section_bus.png");
    const char* names[] = { "monitor_page.png", "talkback_a_page.png", "talkback_b_page.png", "oscillator_page.png" };
    for (int tab = 0; tab < MonitorModule::tabCount; ++tab)
    {
        module->selectTab (tab);
        ASSERT_TRUE (dispatchPostedMessages());
        write (*module, names[tab]);
    }
    gConsoleRoot->guiprefs->maincompact->setValue (1);
    ASSERT_TRUE (settleRecords());
    write (content(), "main_window_compact.png");
}

} // namespace
