// The setup window's pages inside the whole program, connected to a fake console: a sample rate
// chosen sends the console's rate action (the preference itself is not sent), a preference the
// console reports is shown and never sent back while a click sends it once, the MIDI switches and
// the head-amplifier options send their mask as it is at the click (a question first for three
// options), the card's settings go out when changed, and "Initialize" closes every window.
#include "app/windows/ToolWindows.h"
#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/tButton.h"
#include "model/console/Croot.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/show/Cshow.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/console/Curechelper.h"
#include "setup/CardSetup.h"
#include "setup/GuiSetup.h"
#include "setup/MidiSetup.h"
#include "setup/MixerSetup.h"
#include "setup/PreampSetup.h"
#include "setup/SetupModule.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/WholeProgramFixture.h"

namespace
{
class SetupInProgram : public WholeProgram
{
protected:
    SetupModule& module()
    {
        auto* found = dynamic_cast<SetupModule*> (content().getModules().get (ToolWindowId::setup));
        EXPECT_NE (found, nullptr);
        return *found;
    }
    template <typename PageType>
    PageType& page (int tab)
    {
        return dynamic_cast<PageType&> (module().getPage (tab));
    }

    /** A click as the framework delivers it, then the records it caused go round. */
    void click (juce::Button& button)
    {
        button.triggerClick();
        ASSERT_TRUE (dispatchPostedMessages());
        ASSERT_TRUE (settleRecords());
    }
    void chooseRadio (rButton& group, int index) { click (*group.getButton (index)); }

    /** The program connected to `console`; once the console heard the program's keep-alive,
        its reports go to the program's socket. */
    void openWith (FakeConsole& console)
    {
        openConnectedTo (console.getAddress());
        ASSERT_TRUE (dispatchUntil ([&] { return console.countLogged ("/xremote") > 0; }));
    }

    /** A report of the console's preferences or state, applied as the link applies the
        console's preference and state replies ("hidden/prefs", "hidden/states"). */
    static void report (Cparam* param, int value) { param->setValueIncoming (value); }

    /** The last value the console received for `address`, as text; "" when none. */
    static juce::String lastValue (const FakeConsole& console, const juce::String& address)
    {
        juce::String value;
        for (const auto& message : console.getLog())
            if (message.address == address && ! message.arguments.isEmpty())
                value = message.arguments[0];
        return value;
    }

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
};

// "44.1 kHz": the console is told by /-action/setsrate (1 + the choice); the preference is the
// console's to report. "48 kHz" sends 1.
TEST_F (SetupInProgram, ChoosingASampleRateSendsTheRateAction)
{
    FakeConsole console (loopback::host ("SetupInProgram.SampleRate"));
    ASSERT_TRUE (console.isBound());
    openWith (console);
    auto& mixer = page<MixerSetup> (SetupModule::mixerTab);
    auto& rates = *mixer.get<rButton> ("clockrate");

    // The window's first tab: the program's connection page, connected (kept for a look by eye
    // with ZENTA_SNAPSHOT_DIR).
    module().selectTab (SetupModule::connectionTab);
    ASSERT_TRUE (dispatchPostedMessages());
    if (const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {}); folder.isNotEmpty())
    {
        const auto file = juce::File (folder).getChildFile ("setup_connection.png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (module().createComponentSnapshot (module().getLocalBounds()), out);
    }

    chooseRadio (rates, 1);
    ASSERT_TRUE (console.waitForAddress ("/-action/setsrate", FakeConsole::patientMs));
    EXPECT_EQ (lastValue (console, "/-action/setsrate"), "2");
    EXPECT_EQ (gConsoleRoot->prefs->clockrate->getValue(), 1);
    chooseRadio (rates, 0);
    ASSERT_TRUE (console.waitForAddress ("/-action/setsrate", FakeConsole::patientMs, 2));
    EXPECT_EQ (lastValue (console, "/-action/setsrate"), "1");
    EXPECT_EQ (console.countLogged ("/-prefs/clockrate"), 0) << "the preference itself is not sent";

    // The synchronisation source and show control go as they are chosen.
    chooseRadio (*mixer.get<rButton> ("clocksource"), 3);
    ASSERT_TRUE (console.waitForAddress ("/-prefs/clocksource", FakeConsole::patientMs));
    chooseRadio (*mixer.get<rButton> ("show_control"), 2);
    ASSERT_TRUE (console.waitForAddress ("/-prefs/show_control", FakeConsole::patientMs));
    EXPECT_EQ (gConsoleRoot->prefs->show_control->getValue(), 2);
}

// The console reports "Scene Go Next" on: the toggle shows it and nothing goes back; the
// user's click sends it once. The same for a mute preference and the MIDI switches' mask.
TEST_F (SetupInProgram, AConsoleReportIsShownAndNeverSentBack)
{
    FakeConsole console (loopback::host ("SetupInProgram.ConsoleReports"));
    ASSERT_TRUE (console.isBound());
    openWith (console);
    auto& mixer = page<MixerSetup> (SetupModule::mixerTab);
    auto& sceneAdvance = *mixer.get<tButton> ("scene_advance");
    auto& midi = page<MidiSetup> (SetupModule::midiTab);

    auto& prefs = *gConsoleRoot->prefs;
    report (prefs.scene_advance, 1);
    report (prefs.hardmute, 1);
    report (prefs.invertmutes, 1);
    report (prefs.ioenable, (1 << 1) | (1 << 2));
    ASSERT_TRUE (dispatchUntil ([&] { return sceneAdvance.getToggleState() && mixer.getInvertMutesToggle().getToggleState(); }));
    ASSERT_TRUE (dispatchUntil ([&] { return midi.get<juce::Button> ("io1")->getToggleState(); }));
    EXPECT_TRUE (mixer.get<tButton> ("hardmute")->getToggleState());
    EXPECT_FALSE (midi.get<juce::Button> ("io0")->getToggleState()) << "bit 2 has no switch; MIDI In/Out is bit 0";
    ASSERT_TRUE (flushToConsole (console));
    for (const char* address : { "/-prefs/scene_advance", "/-prefs/hardmute", "/-prefs/invertmutes", "/-prefs/remote/ioenable" })
        EXPECT_EQ (console.countLogged (address), 0) << address;

    click (sceneAdvance);
    ASSERT_TRUE (console.waitForAddress ("/-prefs/scene_advance", FakeConsole::patientMs));
    EXPECT_EQ (lastValue (console, "/-prefs/scene_advance"), "0");
    ASSERT_TRUE (flushToConsole (console));
    EXPECT_EQ (console.countLogged ("/-prefs/scene_advance"), 1) << "sent once, by the click";

    // "Channel ON buttons" shows the console's third value as off and a click writes 1.
    report (prefs.invertmutes, 2);
    ASSERT_TRUE (dispatchUntil ([&] { return ! mixer.getInvertMutesToggle().getToggleState(); }));
    click (mixer.getInvertMutesToggle());
    ASSERT_TRUE (console.waitForAddress ("/-prefs/invertmutes", FakeConsole::patientMs));
    EXPECT_EQ (gConsoleRoot->prefs->invertmutes->getValue(), 1);
}

// A switch sends the whole mask as it is at the click, never an older copy of it.
TEST_F (SetupInProgram, MaskSwitchesSendTheMaskAtTheClick)
{
    FakeConsole console (loopback::host ("SetupInProgram.Masks"));
    ASSERT_TRUE (console.isBound());
    openWith (console);
    auto& midi = page<MidiSetup> (SetupModule::midiTab);

    report (gConsoleRoot->prefs->ioenable, (1 << 1) | (1 << 2));
    ASSERT_TRUE (dispatchUntil ([&] { return midi.get<juce::Button> ("io1")->getToggleState(); }));
    click (*midi.get<juce::Button> ("io5")); // "Fader pos CC", received
    ASSERT_TRUE (console.waitForAddress ("/-prefs/remote/ioenable", FakeConsole::patientMs));
    EXPECT_EQ (lastValue (console, "/-prefs/remote/ioenable").getIntValue(), 6 | (1 << 5));

    // The head amplifier options: "Lock Stagebox" at once, the others after a question.
    auto& preamps = page<PreampSetup> (SetupModule::preampTab);
    report (gConsoleRoot->prefs->haflags, 8);
    ASSERT_TRUE (dispatchUntil ([&] { return preamps.getOption (3).getToggleState(); }));
    click (preamps.getOption (0));
    ASSERT_TRUE (console.waitForAddress ("/-prefs/haflags", FakeConsole::patientMs));
    EXPECT_EQ (lastValue (console, "/-prefs/haflags").getIntValue(), 9);
    EXPECT_TRUE (dialogs.asked.isEmpty());

    dialogs.questionAnswer = 1; // Cancel
    click (preamps.getOption (2));
    EXPECT_EQ (dialogs.asked[0], "question|Enable preamp control on AES50 port A?|Local preamp settings will be overwritten!|Ok/Cancel");
    EXPECT_FALSE (preamps.getOption (2).getToggleState()) << "Cancel leaves it off";
    EXPECT_EQ (console.countLogged ("/-prefs/haflags"), 1);

    dialogs.questionAnswer = 0; // Ok
    click (preamps.getOption (2));
    ASSERT_TRUE (console.waitForAddress ("/-prefs/haflags", FakeConsole::patientMs, 2));
    EXPECT_EQ (lastValue (console, "/-prefs/haflags").getIntValue(), 13);
    EXPECT_TRUE (preamps.getOption (2).getToggleState());

    // Off never asks.
    click (preamps.getOption (3));
    ASSERT_TRUE (console.waitForAddress ("/-prefs/haflags", FakeConsole::patientMs, 3));
    EXPECT_EQ (lastValue (console, "/-prefs/haflags").getIntValue(), 5);
    EXPECT_EQ (dialogs.asked.size(), 2);
}

// The MADI card's source switches are the bits of one setting; the boxes send what is chosen;
// the recording card's format asks about the selected card and sends the format action.
TEST_F (SetupInProgram, CardSettingsGoOutWhenChanged)
{
    FakeConsole console (loopback::host ("SetupInProgram.Card"));
    ASSERT_TRUE (console.isBound());
    openWith (console);
    auto& card = page<CardSetup> (SetupModule::cardTab);

    report (gConsoleRoot->stat->xcardtype, 5);
    ASSERT_TRUE (console.sendInt ("/-prefs/card/MADIsrc", 1));
    ASSERT_TRUE (dispatchUntil ([&] { return card.getCardType() == 5 && card.get<juce::Button> ("madifibre")->getToggleState(); }));
    EXPECT_TRUE (card.isRowShown ("madicoax"));
    EXPECT_FALSE (card.isRowShown ("usbmode"));
    click (*card.get<juce::Button> ("madicoax"));
    ASSERT_TRUE (console.waitForAddress ("/-prefs/card/MADIsrc", FakeConsole::patientMs));
    EXPECT_EQ (lastValue (console, "/-prefs/card/MADIsrc"), "3");
    click (*card.get<juce::Button> ("madifibre"));
    ASSERT_TRUE (console.waitForAddress ("/-prefs/card/MADIsrc", FakeConsole::patientMs, 2));
    EXPECT_EQ (lastValue (console, "/-prefs/card/MADIsrc"), "2");

    auto& madiOut = *card.get<juce::ComboBox> ("madiout");
    madiOut.setSelectedId (3, juce::sendNotificationSync); // "Ch 9-40"
    ASSERT_TRUE (console.waitForAddress ("/-prefs/card/MADIout", FakeConsole::patientMs));
    EXPECT_EQ (gConsoleRoot->prefs->card->MADIout->getValue(), 2);
    madiOut.setSelectedId (1, juce::sendNotificationSync); // "None"
    ASSERT_TRUE (console.waitForAddress ("/-prefs/card/MADIout", FakeConsole::patientMs, 2));
    EXPECT_EQ (gConsoleRoot->prefs->card->MADIout->getValue(), 0);

    // The recording card: a 64 GB card is erased, after the question.
    report (gConsoleRoot->stat->xcardtype, 10);
    ASSERT_TRUE (console.sendString ("/-urec/sd1info", "64GB"));
    ASSERT_TRUE (console.sendInt ("/-urec/sd1state", 1));
    ASSERT_TRUE (dispatchUntil ([&] { return card.getFormatButton().getButtonText() == "Erase"; }));
    EXPECT_TRUE (card.getFormatButton().isVisible());
    dialogs.questionAnswer = 1;
    click (card.getFormatButton());
    EXPECT_TRUE (dialogs.asked.contains ("question|Erase SD-1?|All data will be deleted!|Erase/Cancel"));
    EXPECT_EQ (console.countLogged ("/-action/formatcard"), 0);
    dialogs.questionAnswer = 0;
    click (card.getFormatButton());
    ASSERT_TRUE (console.waitForAddress ("/-action/formatcard", FakeConsole::patientMs));
    ASSERT_TRUE (dispatchUntil ([&] { return ! card.isFormatRunning(); }));

    // A card that is not ready is refused with the console's own description.
    ASSERT_TRUE (console.sendString ("/-urec/sd1info", "write protected"));
    ASSERT_TRUE (console.sendInt ("/-urec/sd1state", 2));
    ASSERT_TRUE (dispatchUntil ([&] { return gConsoleRoot->urec->sd1state->getValue() == 2; }));
    click (card.getFormatButton());
    EXPECT_TRUE (dialogs.asked.contains ("warning|Can't format SD-Card!|write protected"));
    EXPECT_EQ (console.countLogged ("/-action/formatcard"), 1);
}

// "Initialize" (GUI Prefs) closes every tool window, forgets their places and returns to the
// standard scale; Cancel changes nothing.
TEST_F (SetupInProgram, InitializeClosesEveryWindow)
{
    open();
    auto& windows = content().getToolWindows();
    for (auto id : { ToolWindowId::setup, ToolWindowId::monitor, ToolWindowId::meters, ToolWindowId::fx3 })
        windows.show (id);
    ASSERT_TRUE (dispatchUntil ([&] { return windows.isOpen (ToolWindowId::monitor) && windows.isOpen (ToolWindowId::setup); }));
    prefs().guiscale->setFromFloat (1.3510638f);
    auto& gui = page<GuiSetup> (SetupModule::guiTab);

    dialogs.questionAnswer = 1;
    click (gui.getInitializeButton());
    EXPECT_EQ (dialogs.asked[0], "question|Initialize windows?|Utility windows will be closed.|Ok/Cancel");
    EXPECT_TRUE (windows.isOpen (ToolWindowId::monitor));

    dialogs.questionAnswer = 0;
    click (gui.getInitializeButton());
    ASSERT_TRUE (dispatchUntil ([&] {
        for (int i = 0; i < toolWindowCount; ++i)
            if (windows.isOpen ((ToolWindowId) i))
                return false;
        return true;
    }));
    EXPECT_EQ (gLocalRoot->setup->closewindows->getValue(), 0);
    EXPECT_NEAR (prefs().guiscale->toFloat(), 1.0f, 1e-4f);
    EXPECT_EQ (prefs().windows[1]->actpage->getValue(), 0);
    EXPECT_EQ (content().getWidth(), MainContentComponent::contentWidth);
    EXPECT_EQ (content().getHeight(), MainContentComponent::contentHeight);
}

} // namespace
