// The command target in the whole program: the 60 commands as the manager sees them, and
// what the commands do to the model (transport states are in the recorder's own test).
#include "app/commands/CommandIds.h"
#include "app/commands/MainCommands.h"
#include "app/commands/CommandTable.h"
#include "app/commands/KeymapEditor.h"
#include "app/windows/ToolWindows.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "store/FileDialogSteps.h"
#include "store/Preset.h"
#include "tests/app/RestartableProgram.h"
#include "tests/support/AnsweringDialogs.h"
#include "app/commands/CommandKeys.h"
#include "model/settings/Cstate.h"
#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"

namespace
{
class Commands : public RestartableProgram
{
protected:
    void selectTab (int tab) { content().getChannelSection()->selectTab (tab); }
    int currentTab() { return content().getChannelSection()->getCurrentTab(); }

    juce::ApplicationCommandManager& manager() { return *getCommandManager(); }
    // Passing false for asynchronously makes the manager run the command before invokeDirectly
    // returns, so each test can read the model right after invoke, without running the message
    // loop.
    bool invoke (int id) { return manager().invokeDirectly (id, false); }
};

// Checks the table's size against the count the target reports, and that the order runs from Open
// Home to the DCA spill.
TEST_F (Commands, SixtyCommandsWithTheirNamesCategoriesAndOneDefaultKeyEach)
{
    start();
    EXPECT_EQ (commandTable().size(), 60u);
    juce::Array<juce::CommandID> ids;
    content().getAllCommands (ids);
    ASSERT_EQ (ids.size(), 60);
    EXPECT_EQ (ids.getFirst(), CommandIds::openHome);
    EXPECT_EQ (ids[1], CommandIds::toggleMainWidth);
    EXPECT_EQ (ids.getLast(), CommandIds::toggleDcaSpill);

    for (auto id : ids)
    {
        const auto* info = manager().getCommandForID (id);
        ASSERT_NE (info, nullptr) << std::hex << id;
        EXPECT_EQ (info->defaultKeypresses.size(), 1);
        EXPECT_TRUE (info->description.isEmpty());
        // Of all 60 commands, only the two tab-stepping ones carry readOnlyInKeyEditor, so the
        // key-mapping editor cannot change just those two.
        const bool tabCommand = id == CommandIds::nextTab || id == CommandIds::previousTab;
        EXPECT_EQ ((info->flags & juce::ApplicationCommandInfo::readOnlyInKeyEditor) != 0, tabCommand);
    }
    const auto* dyn = manager().getCommandForID (CommandIds::toggleDyn);
    // The expected short name ends in a space, and EXPECT_EQ compares it exactly, trailing space
    // included.
    EXPECT_EQ (dyn->shortName, "Toggle selected channel Dyn/Comp on/off ");
    EXPECT_EQ (dyn->categoryName, "Channel (selected)");
    // REC's default key is '+' with Shift and no character, the press Shift with the number pad's
    // '+' gives.
    EXPECT_EQ (manager().getCommandForID (CommandIds::tapeRecord)->defaultKeypresses[0],
               juce::KeyPress ('+', juce::ModifierKeys::shiftModifier, 0));

    // An id the target does not handle: perform reports false instead of claiming it.
    juce::ApplicationCommandTarget::InvocationInfo unknown (0x2022);
    EXPECT_FALSE (content().perform (unknown));
}

// With bus 3 chosen, strip 5's fader key moves its send 3 by 2 steps (1 when fine), while strip 64
// ignores the bus and moves its own fader by 12 (6 when fine).
TEST_F (Commands, FaderKeysMoveTheSendOnFaderTheMonoLevelOrTheFader)
{
    start();
    gLocalRoot->busmaster->setValue (3);
    auto* send = stripOf (gConsoleRoot, 5)->mix->sends[3]->level;
    auto* matrixFader = stripOf (gConsoleRoot, 64)->mix->fader;
    struct Case
    {
        int strip;
        Cparam* param;
        bool fine;
        int moved;
    };
    const Case cases[] = { { 5, send, false, 2 }, { 5, send, true, 1 }, { 64, matrixFader, false, 12 }, { 64, matrixFader, true, 6 } };
    for (const auto& c : cases)
    {
        prefs().fdrfine->setValue (c.fine ? 1 : 0);
        // Starting 100 above the minimum leaves each upward move clear of the bottom of the range,
        // so the whole step shows in the difference.
        c.param->setValue (c.param->getMinValue() + 100);
        const int before = c.param->getValue();
        MainCommands::moveChannelFader (c.strip, 1);
        EXPECT_EQ (c.param->getValue() - before, c.moved) << c.strip << (c.fine ? " fine" : "");
    }

    // With the bus choice at 17, strip 50's fader key works on its mono level instead, and a
    // coarse step down is -2.
    gLocalRoot->busmaster->setValue (17);
    auto* mono = stripOf (gConsoleRoot, 50)->mix->mlevel;
    prefs().fdrfine->setValue (0);
    mono->setValue (mono->getMinValue() + 50);
    const int before = mono->getValue();
    // The command works on the selected strip, so strip 50 must be selected before faderDown is
    // invoked.
    gConsoleRoot->selidx->setValue (50);
    EXPECT_TRUE (invoke (CommandIds::faderDown));
    EXPECT_EQ (mono->getValue() - before, -2);
}

TEST_F (Commands, SaveAndLoadTakeTheirScopeFromTheChannelTab)
{
    start();

    selectTab (4); // the dynamics page
    gLocalRoot->lib->chanscope->setValue (0);
    EXPECT_TRUE (invoke (CommandIds::saveForTab)); // its file dialog is asked of nobody: cancelled
    EXPECT_EQ (gLocalRoot->lib->chanscope->getValue(), 8);

    // Each tab leaves its own scope in chanscope: the dynamics page 8, an effects tab 127 (every
    // section), the config tab 2.
    selectTab (8); // an effects tab loads every section
    EXPECT_TRUE (invoke (CommandIds::loadForTab));
    EXPECT_EQ (gLocalRoot->lib->chanscope->getValue(), 127);
    selectTab (2);
    // Calls the load request directly instead of through the command table; it sets the scope from
    // the current tab the same way.
    content().getCommands().requestLoadForActiveTab();
    EXPECT_EQ (gLocalRoot->lib->chanscope->getValue(), 2) << "the config tab loads the scribble strip's section";

    // Tab 9 is the last: nextTab still reports success but stays put. Open Home goes back to tab
    // 0, and previousTab stays there.
    selectTab (9);
    EXPECT_TRUE (invoke (CommandIds::nextTab));
    EXPECT_EQ (currentTab(), 9) << "no tab after the last";
    EXPECT_TRUE (invoke (CommandIds::previousTab));
    EXPECT_EQ (currentTab(), 8);
    EXPECT_TRUE (invoke (CommandIds::openHome));
    EXPECT_EQ (currentTab(), 0);
    EXPECT_TRUE (invoke (CommandIds::previousTab));
    EXPECT_EQ (currentTab(), 0) << "no tab before the first";
}

TEST_F (Commands, SaveOnAChannelTabWritesThePresetThroughTheShowManager)
{
    start();
    ASSERT_NE (gPreset, nullptr);
    AnsweringDialogs dialogs;
    // With answering dialogs installed, the save's file dialog gets an answer and every question
    // is logged in asked, instead of going to nobody.
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
    selectTab (1); // the first channel preset page
    gConsoleRoot->selidx->setValue (3);

    // A manager without its store writes nothing and asks nothing: the command went through it.
    auto* store = gPreset->fileStore;
    gPreset->fileStore = nullptr;
    EXPECT_TRUE (invoke (CommandIds::saveForTab));
    EXPECT_TRUE (dialogs.asked.isEmpty());
    // The store is put back so the next save reaches a working manager.
    gPreset->fileStore = store;

    // The save dialog answers with a file in the test's home folder; the command must create it
    // and ask exactly once.
    dialogs.saveAnswer = home.folder.getChildFile ("strip.chn");
    EXPECT_TRUE (invoke (CommandIds::saveForTab));
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_TRUE (dialogs.asked[0].startsWith ("save|Save as channel preset file...|")) << dialogs.asked[0];
    EXPECT_TRUE (dialogs.saveAnswer.existsAsFile());
    // Channel preset page 1 gives a scope of 1.
    EXPECT_EQ (gLocalRoot->lib->chanscope->getValue(), 1);
}

TEST_F (Commands, SelectedChannelSwitchesAndLayers)
{
    start();
    // Mute works on the selected strip, 70; toggling it must flip its mix switch, whichever way it
    // started.
    gConsoleRoot->selidx->setValue (70);
    auto* mute = stripOf (gConsoleRoot, 70)->mix->on;
    const int muted = mute->getValue();
    EXPECT_TRUE (invoke (CommandIds::toggleMute));
    EXPECT_NE (mute->getValue(), muted);

    // nextLayer steps the active bank from 2 to 3, and the channel commands then read that bank's
    // channel list.
    prefs().activebank->setValue (2);
    EXPECT_TRUE (invoke (CommandIds::nextLayer));
    EXPECT_EQ (prefs().activebank->getValue(), 3);

    auto& bank = *prefs().banks[3];
    EXPECT_TRUE (invoke (CommandIds::firstChannel));
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), bank.channel[0]->getValue());
    bank.count->setValue (2);
    bank.channel[1]->setValue (77); // a DCA group: no strip to select
    // lastChannel would pick the bank's second entry, but 77 has no strip, so the selection stays
    // on the first channel.
    EXPECT_TRUE (invoke (CommandIds::lastChannel));
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), bank.channel[0]->getValue());
}

TEST_F (Commands, AMappingRemovedInTheKeymapEditorIsSavedAndAppliedAfterARestart)
{
    start();
    {
        // The editor lives in its own scope, so it is gone before the restart; its inner editor
        // sits 4 pixels in from each edge: 300 − 8 = 292 by 200 − 8 = 192.
        KeymapEditor editor (*manager().getKeyMappings());
        EXPECT_EQ (editor.getWidth(), KeymapEditor::width);
        editor.setSize (300, 200);
        EXPECT_EQ (editor.getEditor().getBounds(), juce::Rectangle<int> (4, 4, 292, 192));
        editor.getEditor().getMappings().removeKeyPress (juce::KeyPress (juce::KeyPress::F10Key));
    }
    // The quit writes the changed mappings to the key file, and the new start reads them back into
    // a fresh manager.
    restart();

    // The file records the removal as an UNMAPPING of F10's command, and the reloaded mappings no
    // longer hold F10 for routing.
    EXPECT_TRUE (KeyMappingFile::defaultLocation().loadFileAsString().contains ("<UNMAPPING commandId=\"2010\""));
    EXPECT_FALSE (manager().getKeyMappings()->containsMapping (CommandIds::toggleRouting, juce::KeyPress (juce::KeyPress::F10Key)));
    // F10's result is not checked: with nothing mapped to it, the test asks only that the routing
    // window stays shut.
    pressKey (*window, juce::KeyPress (juce::KeyPress::F10Key));
    EXPECT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F11Key)));
    // The tool window opens through the message loop, so the loop is run until the library window
    // is there.
    ASSERT_TRUE (dispatchUntil ([&] { return content().getToolWindows().isOpen (ToolWindowId::library); }));
    EXPECT_FALSE (content().getToolWindows().isOpen (ToolWindowId::routing)) << "the removed key does nothing";
}

TEST_F (Commands, ADamagedKeyFileLeavesTheDefaultsAndTheFileUnchanged)
{
    const std::string damaged = "<KEYMAPPINGS basedOnDefaults=\"1\"><UNMAPPING commandId=\"2010\" key=\"F10\"/><MAPPING";
    // The damaged file is cut off mid-element and planted before the start, at the place the key
    // file is read from.
    home.write (".config/Zenta-Edit/ZentaEdit.keys", damaged);
    ASSERT_EQ (KeyMappingFile::defaultLocation(), home.file (".config/Zenta-Edit/ZentaEdit.keys"));
    start();
    EXPECT_TRUE (manager().getKeyMappings()->containsMapping (CommandIds::toggleRouting, juce::KeyPress (juce::KeyPress::F10Key)));
    quit();
    // Nothing changed the mappings, so the quit leaves the damaged file's bytes exactly as they
    // were.
    EXPECT_EQ (home.read (".config/Zenta-Edit/ZentaEdit.keys"), damaged);
}

TEST_F (Commands, OnAUsKeyboardPlusTogglesTheMainSectionAndShiftZeroStopsTheRecorder)
{
    // The keys as the window system delivers them on a US keyboard: '+' is Shift with the
    // '=' key, Shift+0 types ')'. The REC key (Shift with a '+' key) is not among them.
    struct UsKeys : KeyboardLayout
    {
        std::optional<KeyCharacters> keyTypingWithShift (juce::juce_wchar c) const override
        {
            if (c == '+')
                return KeyCharacters { '=', '+' };
            if (c == ')')
                return KeyCharacters { '0', ')' };
            return std::nullopt;
        }
    } usKeys;
    // The layout seam stays installed for the whole test, so keys reaching the window are read as
    // on this US layout.
    InstalledSeam<KeyboardLayout>::Installer layout (keyboardLayoutSeam, usKeys);
    FakeConsole console (loopback::host ("Commands.UsKeyboard"));
    ASSERT_TRUE (console.isBound());
    start();
    setConsoleAddress (console.getAddress().toRawUTF8());
    // The link is marked connected by hand so that the STOP command's message goes out to the fake
    // console.
    gOscCom->connected = 1;
    auto* tapeState = gConsoleRoot->stat->tape->state;
    tapeState->setValue (2); // PLAY

    const int compact = prefs().maincompact->getValue();
    // Shift with '+' on this layout is the '=' key, so it toggles the main section's width and
    // must not start REC; the flag changes through the message loop.
    EXPECT_TRUE (pressKey (*window, juce::KeyPress ('+', juce::ModifierKeys::shiftModifier, '+')));
    ASSERT_TRUE (dispatchUntil ([&] { return prefs().maincompact->getValue() != compact; }));

    EXPECT_TRUE (pressKey (*window, juce::KeyPress (')', juce::ModifierKeys::shiftModifier, ')')));
    ASSERT_TRUE (console.waitForAddress ("/-stat/tape/state", FakeConsole::patientMs));
    // Drains the loop after the first tape message, so any later state message would also be in
    // the log.
    ASSERT_TRUE (drain());
    const auto log = console.getLog();
    juce::StringArray states;
    for (const auto& r : log)
        if (r.address == "/-stat/tape/state")
            states.add (r.arguments.joinIntoString (" "));
    // Only tape-state messages are collected; a single "0" means STOP was sent and nothing started
    // the recorder.
    EXPECT_EQ (states, juce::StringArray ({ "0" })) << "STOP only: nothing started the recorder";
    gOscCom->connected = 0;
}

} // namespace
