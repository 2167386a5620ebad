// The whole program built in this process, as the application builds it: the window, the
// link and its threads, the model read from (and written to) a folder of the test's own.
// Clicks and keys go to the real buttons; their records come back through the queue.
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "link/CmessageQueue.h"
#include "link/OscCom.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/startup/ModelStartup.h"
#include "store/ModelFiles.h"
#include "store/Preset.h"
#include "link/UdpConnection.h"
#include "app/commands/KeymapEditor.h"
#include "controls/popups/PopupPanel.h"
#include "controls/popups/UserDcaSelect.h"
#include "surface/UserChannelSelect.h"
#include "tests/app/RestartableProgram.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/PatientWait.h"
#include "tests/support/WholeProgramFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace
{
// Counts the change records that arrive for one node, so a test can tell whether a page that
// joined the fan-out is still handed records.
struct CountingConsumer : RecordConsumer
{
    // Every record not about the watched node is ignored; `seen` grows by one for each record
    // whose pointer equals `watched`.
    void update (const ChangeRecord& record) override
    {
        if (record.pointer == watched)
            ++seen;
    }
    // Appends the single watched node to the caller's list and returns true.
    bool watchedNodes (std::vector<const void*>& nodes) const override
    {
        nodes.push_back (watched);
        return true;
    }
    // Null until the test sets it, and while it is null, `update` counts records whose pointer is
    // null.
    const void* watched = nullptr;
    int seen = 0;
};

// With "-d" the window takes the content's own size, as the saved-place test below also checks.
// The expected title ends in a space, and the comparison is exact.
TEST_F (WholeProgram, TitleContentSizeAndRunningThreads)
{
    open ({ "-d" });
    EXPECT_EQ (window->getName(), "ZENTA VODA ");
    EXPECT_EQ (window->getContentComponent(), &content());
    EXPECT_EQ (content().getWidth(), MainContentComponent::contentWidth);
    EXPECT_EQ (content().getHeight(), MainContentComponent::contentHeight);
    EXPECT_TRUE (window->isVisible());
    ASSERT_NE (gMessageQueue.load(), nullptr);
    EXPECT_TRUE (gMessageQueue.load()->isThreadRunning());
    EXPECT_TRUE (gOscSub.load()->isThreadRunning());
    ASSERT_NE (gOscCom, nullptr);
}

TEST_F (WholeProgram, DeletingTheWindowStopsTheThreadsBeforeTheModelGoes)
{
    open();
    ASSERT_NE (gPreset, nullptr) << "the show manager lives with the program";
    EXPECT_EQ (gPreset->fileStore, modelFileStore()) << "on the store the model reads its files from";
    // Dropping the window tears the program down on the spot, so every global checked below must
    // already be null when this line returns.
    window = nullptr;
    EXPECT_EQ (gMessageQueue.load(), nullptr);
    EXPECT_EQ (gOscSub.load(), nullptr);
    EXPECT_EQ (gOscCom, nullptr);
    EXPECT_EQ (gPreset, nullptr);
    EXPECT_EQ (gConsoleRoot, nullptr);
    EXPECT_EQ (gLocalRoot, nullptr);
}

TEST_F (WholeProgram, BankButtonsFollowTheActiveBankAndEscapeLeavesTheDcaBank)
{
    open();
    // The bank is set in the model before the click, so that 2 is the bank left when the ninth
    // (DCA) bank is clicked.
    prefs().activebank->setValue (2);
    content().getBankButton (8).triggerClick();
    // The toggle states follow the model through the message loop, so the test dispatches until
    // they change rather than checking at once.
    ASSERT_TRUE (dispatchUntil ([&] { return content().getBankButton (8).getToggleState(); }));
    EXPECT_EQ (prefs().lastbank->getValue(), 2);
    EXPECT_FALSE (content().getBankButton (2).getToggleState());

    // Escape on the DCA bank returns to the bank in `lastbank`. The value changes synchronously,
    // but the button's toggle needs dispatching.
    EXPECT_TRUE (content().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (prefs().activebank->getValue(), 2);
    ASSERT_TRUE (dispatchUntil ([&] { return content().getBankButton (2).getToggleState(); }));

    // Escape on another bank changes nothing but is still consumed; other keys are not.
    EXPECT_TRUE (content().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (prefs().activebank->getValue(), 2);
    EXPECT_FALSE (content().keyPressed (juce::KeyPress ('a')));
}

// Bank 3 is filled with a DCA group, a gap and channel index 5. With selection following the bank,
// only the last entry may move the console's selection.
TEST_F (WholeProgram, ASelectionThatFollowsTheBankSelectsOnlyAConsoleStrip)
{
    open();
    gConsoleRoot->prefs->selfollowsbank->setValue (1);
    auto& bank = *prefs().banks[3];
    const int entries[] = { 72, 80, 5 }; // DCA group 1, a gap, channel 6
    for (int i = 0; i < 3; ++i)
        bank.channel[i]->setValue (entries[i]);
    bank.count->setValue (3);

    // On a DCA group the selection stays where it was (no strip stands for a group).
    gConsoleRoot->selidx->setValue (10);
    prefs().activechannel->setValue (0);
    prefs().activebank->setValue (3);
    ASSERT_TRUE (dispatchUntil ([&] { return content().getBankButton (3).getToggleState(); }));
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), 10);

    // On a gap as well.
    prefs().activebank->setValue (0);
    ASSERT_TRUE (dispatchUntil ([&] { return content().getBankButton (0).getToggleState(); }));
    // The mark is set again after bank 0 is shown, because bank 0's own entry may have moved the
    // selection.
    gConsoleRoot->selidx->setValue (10);
    prefs().activechannel->setValue (1);
    prefs().activebank->setValue (3);
    ASSERT_TRUE (dispatchUntil ([&] { return content().getBankButton (3).getToggleState(); }));
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), 10);

    // A strip is selected.
    prefs().activebank->setValue (0);
    ASSERT_TRUE (dispatchUntil ([&] { return content().getBankButton (0).getToggleState(); }));
    prefs().activechannel->setValue (2);
    prefs().activebank->setValue (3);
    // Channel index 5 selects strip 5 directly, with no offset between the bank entry and the
    // selection index.
    EXPECT_TRUE (dispatchUntil ([&] { return gConsoleRoot->selidx->getValue() == 5; }));
}

TEST_F (WholeProgram, TheHeaderButtonOpensTheEditorOfTheActiveBank)
{
    open();
    prefs().activebank->setValue (4);
    content().getHeaderButton().triggerClick();
    // Opening the editor turns on the local sorting flag, and that is the first sign the click
    // took effect.
    ASSERT_TRUE (dispatchUntil ([&] { return gLocalRoot->activechannelsort->getValue() == 1; }));

    // The safe pointer becomes null when the box is deleted, which the wait after `dismiss` relies
    // on. If several boxes are open, the last one on the desktop is kept.
    juce::Component::SafePointer<juce::CallOutBox> box;
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* found = dynamic_cast<juce::CallOutBox*> (juce::Desktop::getInstance().getComponent (i)))
            box = found;
    ASSERT_NE (box.getComponent(), nullptr);
    auto* editor = dynamic_cast<UserChannelSelect*> (box->getChildComponent (0));
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getBankIndex(), 4);

    // Closing the box ends the editor's sorting.
    box->dismiss();
    ASSERT_TRUE (dispatchUntil ([&] { return box == nullptr; }));
    EXPECT_EQ (gLocalRoot->activechannelsort->getValue(), 0);
}

// Returns the first call-out box on the desktop whose first child passes `shows`, skipping boxes
// with no children. Null when none does.
juce::Component::SafePointer<juce::CallOutBox> boxShowing (const std::function<bool (juce::Component&)>& shows)
{
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::CallOutBox*> (juce::Desktop::getInstance().getComponent (i)))
            if (box->getNumChildComponents() > 0 && shows (*box->getChildComponent (0)))
                return box;
    return nullptr;
}

juce::Component::SafePointer<juce::CallOutBox> bankEditorBox()
{
    return boxShowing ([] (juce::Component& c) { return dynamic_cast<UserChannelSelect*> (&c) != nullptr; });
}

class QuitWithBoxesOpen : public RestartableProgram
{
protected:
    /** Starts the program and opens the bank editor by its header button. */
    juce::Component::SafePointer<juce::CallOutBox> startWithTheBankEditorOpen()
    {
        // If the box never appeared, the second lookup returns null, and the callers assert on
        // that.
        start();
        content().getHeaderButton().triggerClick();
        EXPECT_TRUE (dispatchUntil ([] { return bankEditorBox() != nullptr; }));
        return bankEditorBox();
    }
};

/** The DCA choice's box, or null. */
juce::Component::SafePointer<juce::CallOutBox> dcaChoiceBox()
{
    return boxShowing ([] (juce::Component& c) { return dynamic_cast<UserDcaSelect*> (&c) != nullptr; });
}

// Each case is a way the ninth button should ask for a DCA group instead of switching: a click
// while it is already active, or a right or Ctrl click from another bank.
TEST_F (WholeProgram, TheNinthBankButtonOffersTheDcaChoiceOnItsActiveBankOrARightOrCtrlClick)
{
    open();
    struct Case
    {
        const char* name;
        int activeBank;
        juce::ModifierKeys::Flags held;
    };
    const Case cases[] = {
        { "a click on the active ninth bank", 8, juce::ModifierKeys::noModifiers },
        { "a right click on another bank", 2, juce::ModifierKeys::rightButtonModifier },
        { "a Ctrl click on another bank", 2, juce::ModifierKeys::ctrlModifier },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        prefs().activebank->setValue (c.activeBank);
        ASSERT_TRUE (dispatchUntil ([&] { return content().getBankButton (c.activeBank).getToggleState(); }));
        // The desk is scrolled away from 0 first, so the check below shows that the click scrolled
        // it back.
        content().getViewport().setViewPosition (200, 0);
        // The click reads the global modifier state. It is cleared before the assertion, so a
        // failing case leaves no key held for the next case or test.
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (c.held);
        content().getBankButton (8).triggerClick();
        const bool opened = dispatchUntil ([] { return dcaChoiceBox() != nullptr; });
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
        ASSERT_TRUE (opened);
        EXPECT_EQ (prefs().activebank->getValue(), c.activeBank) << "the bank stays until a group is chosen";
        EXPECT_EQ (content().getViewport().getViewPositionX(), 0);
        // Each case closes its box and waits for it to go, so the next case's lookup cannot find a
        // stale one.
        dcaChoiceBox()->dismiss();
        ASSERT_TRUE (dispatchUntil ([] { return dcaChoiceBox() == nullptr; }));
    }

    // A plain click on another bank switches to the ninth without asking.
    prefs().activebank->setValue (2);
    ASSERT_TRUE (dispatchUntil ([&] { return content().getBankButton (2).getToggleState(); }));
    content().getBankButton (8).triggerClick();
    ASSERT_TRUE (dispatchUntil ([&] { return prefs().activebank->getValue() == 8; }));
    EXPECT_EQ (dcaChoiceBox(), nullptr);
}

TEST_F (QuitWithBoxesOpen, TheQuitClosesTheBankAndKeyMapEditorsBeforeTheirModelAndMappingsGo)
{
    auto bankEditor = startWithTheBankEditorOpen();
    ASSERT_NE (bankEditor.getComponent(), nullptr);
    // The key-map editor as the interface-preferences page opens it.
    launchPopup (std::make_unique<KeymapEditor> (*getCommandManager()->getKeyMappings()), content().getBankButton (0));
    auto keymapEditor = boxShowing ([] (juce::Component& c) { return dynamic_cast<KeymapEditor*> (&c) != nullptr; });
    ASSERT_NE (keymapEditor.getComponent(), nullptr);

    // After this call the key-map editor must be gone, since it refers to the mappings just
    // deleted. The bank editor must be gone too, and its sorting flag reset while the model still
    // exists.
    window->writeFilesAtQuit(); // deletes the command manager and its mappings
    EXPECT_EQ (existingCommandManager(), nullptr);
    EXPECT_EQ (keymapEditor.getComponent(), nullptr);
    EXPECT_EQ (bankEditor.getComponent(), nullptr);
    EXPECT_EQ (gLocalRoot->activechannelsort->getValue(), 0) << "the editor's sorting ended while the model was there";
    // The window is dropped inside the test, while the fixture's model is still alive.
    window = nullptr;
}

TEST_F (QuitWithBoxesOpen, TheWindowsEndWithoutAQuitClosesTheBankEditorBeforeTheModelGoes)
{
    auto bankEditor = startWithTheBankEditorOpen();
    ASSERT_NE (bankEditor.getComponent(), nullptr);
    // Here the bank editor's closing is driven only by the window's destruction.
    window = nullptr; // no quit ran: the window's end frees the model
    EXPECT_EQ (bankEditor.getComponent(), nullptr);
}

TEST_F (WholeProgram, TheDcaBankTakesTheGroupsNameAndColour)
{
    open();
    // Setting the colour before choosing the group checks that the button reads the group's
    // current settings when it takes the group.
    gConsoleRoot->dcas[3]->config->color->setValue (9); // modulo 8: red
    prefs().activedca->setValue (3);
    auto& dcaButton = content().getBankButton (8);
    // Group index 3 is labelled "DCA 4", so the name counts from one.
    ASSERT_TRUE (dispatchUntil ([&] { return dcaButton.getButtonText() == "DCA 4"; }));
    EXPECT_EQ (dcaButton.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xfffb3333));
}

TEST_F (WholeProgram, TheMainSectionToggleMovesWithTheCompactPreference)
{
    open ({ "-d" });
    const int wideX = content().getMainSectionToggle().getX();
    // The preference is reset to 0 before the toggle is clicked, so the click is known to change
    // it.
    prefs().maincompact->setValue (0);
    content().getMainSectionToggle().triggerClick();
    ASSERT_TRUE (dispatchUntil ([&] { return content().getMainSectionToggle().getToggleState(); }));
    // Only the width difference is compared, so the test does not depend on where the wide layout
    // puts the toggle.
    EXPECT_EQ (content().getMainSectionToggle().getX() - wideX,
               MainContentComponent::mainSectionFullWidth - MainContentComponent::mainSectionCompactWidth);
}

TEST_F (WholeProgram, PagesThatJoinGetRecordsAndLeaveWhenDeleted)
{
    open();
    auto page = std::make_unique<CountingConsumer>();
    page->watched = prefs().midibank;
    content().getFanOut().join (ToolWindowId::setup, *page);

    // Flipping between 0 and 1 from whatever value is there guarantees a change, and so a record.
    prefs().midibank->setValue (prefs().midibank->getValue() == 0 ? 1 : 0);
    ASSERT_TRUE (dispatchUntil ([&] { return page->seen == 1; }));

    // Deleting the page must also empty its slot in the fan-out. The next record then finds the
    // slot empty, and delivery must go on without it.
    page = nullptr;
    prefs().midibank->setValue (prefs().midibank->getValue() == 0 ? 1 : 0);
    // The record is handed on with nobody in the slot; the loop keeps running.
    ASSERT_TRUE (settleRecords());
    EXPECT_EQ (content().getFanOut().consumerAt (ToolWindowId::setup), nullptr);
}

TEST_F (WholeProgram, TheTransferWindowShowsTheCopyAndItsCancelEndsIt)
{
    FakeConsole console (loopback::host ("WholeProgram.TransferWindowCancel"));
    ASSERT_TRUE (console.isBound());
    // The fake console never answers a node request, so the copy stays open until it is cancelled.
    openConnectedTo (console.getAddress()); // the console answers no node request

    auto& transferWindow = content().getTransferWindow();
    bool cancelPressed = false;
    // Re-arms itself every 20 ms until the transfer window is open and the console has already
    // seen a node request (checked with a zero wait). Only then does it press every child button
    // labelled "Cancel".
    std::function<void()> pressCancelWhenShown = [&] {
        auto* shown = transferWindow.getOpenWindow();
        if (shown == nullptr || ! console.waitForAddress ("/node", 0))
        {
            juce::Timer::callAfterDelay (20, pressCancelWhenShown);
            return;
        }
        EXPECT_EQ (shown->getName(), "Transferring parameters...");
        for (auto* child : shown->getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == "Cancel")
            {
                cancelPressed = true;
                button->triggerClick();
            }
    };
    juce::Timer::callAfterDelay (20, pressCancelWhenShown);
    // Should the window never show, the copy still ends and the test fails instead of hanging.
    struct CancelLate : juce::Timer
    {
        void timerCallback() override
        {
            stopTimer();
            gOscCom->cancelTransfer();
        }
    } fallback;
    fallback.startTimer (60000);

    // The cancel is pressed from the timer callback above, so `cancelPressed` is only known to be
    // set once this call has returned.
    ASSERT_TRUE (gOscCom->runTransfer()); // returns once the thread has ended
    EXPECT_TRUE (cancelPressed);
    EXPECT_EQ (transferWindow.getOpenWindow(), nullptr);
    EXPECT_FALSE (gOscCom->isThreadRunning());
    // Even a cancelled copy ends with the console's show dump request.
    EXPECT_TRUE (console.waitForAddress ("/showdump", patientWaitMs)) << "a cancelled copy still ends as a copy does";
}

TEST_F (WholeProgram, AQuitAskedForJustBeforeTheCopyStartsCancelsIt)
{
    FakeConsole console (loopback::host ("WholeProgram.QuitBeforeTheCopy"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress()); // the console answers no node request

    // The quit is on its way (no copy was running to cancel) when the connect starts the copy.
    juce::MessageManager::getInstance()->stopDispatchLoop();
    // Should the copy not be cancelled, it is cancelled late so the test fails instead of hanging.
    std::mutex lock;
    std::condition_variable ended;
    bool returned = false;
    // Atomic because the fallback thread writes it while the test thread later reads it.
    std::atomic<bool> cancelledLate { false };
    std::thread fallback ([&] {
        std::unique_lock<std::mutex> held (lock);
        // The predicate covers a notify that comes before the wait starts, and spurious wake-ups.
        // The cancel runs only if twice the patient wait passes without `returned` being set.
        if (! ended.wait_for (held, std::chrono::milliseconds (2 * patientWaitMs), [&] { return returned; }))
        {
            cancelledLate = true;
            gOscCom->cancelTransfer();
        }
    });

    const bool ran = gOscCom->runTransfer(); // returns once the thread has ended
    {
        // `returned` is set under the lock before the notify, so the fallback thread cannot miss
        // it between its check and its wait.
        const std::lock_guard<std::mutex> held (lock);
        returned = true;
    }
    ended.notify_one();
    // The fallback thread is joined before the checks, so the test's locals outlive it.
    fallback.join();
    EXPECT_TRUE (ran);
    EXPECT_FALSE (cancelledLate) << "the quitting program cancels the copy itself";
    EXPECT_FALSE (gOscCom->isThreadRunning());
}

TEST_F (WholeProgram, ASavedPlaceIsRestoredAndDefaultSizeCentresTheWindow)
{
    // A place inside the test display, whatever its size.
    const auto area = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    const juce::Rectangle<int> saved (area.getX() + 10, area.getY() + 20, 500, 420);
    // The saved place goes into the preferences file under the test's home. `toString` writes the
    // rectangle as its x, y, width and height.
    home.write (".config/Zenta-Edit/ZentaEdit.prefs", "-guiprefs/windows/main OFF \"" + saved.toString().toStdString() + "\"\n");
    open();
    EXPECT_EQ (window->getBounds(), saved);
    // The first window is dropped before the second opens, so both cannot exist at once.
    window = nullptr;

    open ({ "-d" });
    EXPECT_EQ (window->getWidth(), MainContentComponent::contentWidth);
    EXPECT_EQ (window->getHeight(), MainContentComponent::contentHeight);
    // A tolerance of one pixel allows for rounding when the display and window sizes differ by an
    // odd amount.
    EXPECT_LE (std::abs (window->getBounds().getCentreX() - area.getCentreX()), 1);
}

TEST_F (WholeProgram, TheChannelSectionIsFirstBehindTheDeskOnMixerAndInFrontOnOtherTabs)
{
    open();
    ASSERT_NE (content().getChannelSection(), nullptr);
    auto& section = *content().getChannelSection();
    EXPECT_EQ (content().getFanOut().consumerAt (FanOutSection::channelSection) != nullptr, true);
    EXPECT_EQ (section.getBounds(), juce::Rectangle<int> (0, 0, ChannelSection::sectionWidth, ChannelSection::sectionHeight));
    auto& children = content().getChildren();
    const auto place = [&] (juce::Component& c) { return children.indexOf (&c); };
    // A lower child index is further back, so at first the section lies behind the desk's
    // viewport.
    ASSERT_TRUE (dispatchUntil ([&] { return place (section) < place (content().getViewport()); }));

    // The console's effects screen on its first page opens "FX1 - 4", in front of the desk.
    auto& fxPage = *gConsoleRoot->stat->pages[ScreenFx];
    // Going through page 1 first makes the incoming 0 a change, as though the console's screen had
    // just turned to its first effects page.
    fxPage.setValueIncoming (1);
    fxPage.setValueIncoming (0);
    ASSERT_TRUE (dispatchUntil ([&] { return section.getCurrentTab() == ChannelTab::fx1to4; }));
    ASSERT_TRUE (dispatchUntil ([&] { return place (section) > place (content().getViewport()); }));
    EXPECT_GT (place (content().getMainSectionToggle()), place (section)) << "the toggle stays on top";

    // A desk strip's equaliser switch opens the EQ page on that strip.
    content().getFaderSection()->getMixerStrip (3).getEqButton()->triggerClick();
    ASSERT_TRUE (dispatchUntil ([&] { return section.getCurrentTab() == ChannelTab::eq && section.getBoundStrip (ChannelTab::eq) == 3; }));
}

TEST_F (WholeProgram, TheTitleNamesTheConnectedConsoleAndSaysWhenNoneIs)
{
    FakeConsole console (loopback::host ("WholeProgram.TitleNamesTheConsole"));
    ASSERT_TRUE (console.isBound());
    open ({ "-i", console.getAddress() });
    const juce::String connected = "ZENTA VODA [FakeConsole, IP: " + console.getAddress() + "]";
    ASSERT_TRUE (dispatchUntil ([&] { return window->getName() == connected; })) << window->getName();
    EXPECT_EQ (content().getChannelSection()->getTitle(), connected);

    // Both the link's connected flag and the network status are set, as a lost connection leaves
    // them, before the title is expected to say that no device is connected.
    gOscCom->connected = 0; // as the lost connection leaves it
    gLocalRoot->setup->network->status->setValue (1);
    ASSERT_TRUE (dispatchUntil ([&] { return window->getName() == "ZENTA VODA [Device: (Not Connected)]"; }))
        << window->getName();
}

} // namespace
