// The selection pop-ups driven through real clicks in a call-out box on the test display:
// the scribble icons and their getters, group membership with linked pairs, the assign and
// utility windows, the spill bank's DCA, the questions of confirmAndRun and showInfoBox, and
// boxes closed with a click outside that change nothing.
#include "controls/dialogs/QuestionBoxes.h"
#include "controls/images/ScribbleIcons.h"
#include "controls/popups/AssignSelect.h"
#include "controls/popups/GroupSelect.h"
#include "controls/popups/ScribblesSelect.h"
#include "controls/popups/UserDcaSelect.h"
#include "controls/popups/UtilitySelect.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Cgrpmap.h"
#include "model/settings/Cconfig.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/OpenCallOut.h"
#include "tests/support/PopupFixture.h"
#include "tests/support/SnapshotProbe.h"

#include <functional>
#include <memory>

// ---------------------------------------------------------------------------------------------
// Scribble icons

TEST (ScribbleIconGetters, OnlyOneToSeventyThreeHavePictures)
{
    // A plain TEST has no fixture, so the JUCE GUI is set up here for the image calls.
    juce::ScopedJuceInitialiser_GUI gui;
    // Both getters, plain and inverted, must agree on which indexes have a picture: 72 by 72 with
    // alpha for 1 and 73, nothing for 0, 74 and beyond, negatives or a huge index.
    for (auto* get : { &getScribbleIcon, &getScribbleIconInverted })
    {
        for (int index : { 1, 73 })
        {
            const auto image = get (index);
            ASSERT_TRUE (image.isValid()) << index;
            EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 72, 72));
            EXPECT_TRUE (image.hasAlphaChannel());
        }
        for (int index : { 0, 74, 75, -1, -74, 1 << 30 })
            EXPECT_FALSE (get (index).isValid()) << index;
    }
    // The centre pixel of icon 1 differs between the two getters, so the inverted image is not the
    // plain one again.
    EXPECT_NE (getScribbleIcon (1).getPixelAt (36, 36), getScribbleIconInverted (1).getPixelAt (36, 36));
}

TEST_F (PopupTest, ScribblesFrameTheIconAndTheLastButtonSetsTheTopOfTheRange)
{
    // Icon value 1 maps to cell 0 (the value minus one). Cells sit on a 58-pixel pitch from a
    // 2-pixel margin, so (3,3) lies on the first cell's frame.
    console.selidx->setValue (5);
    strip (5).config->icon->setValue (1);
    auto& select = open<ScribblesSelect> (console);
    SnapshotProbe before (select);
    EXPECT_EQ (select.selectedCell(), 0);
    EXPECT_EQ (before.at (3, 3), 0xff63a9ffu);         // the first cell's frame
    EXPECT_NE (before.at (2 + 58 * 7 + 1, 2 + 58 * 6 + 1), 0xff63a9ffu);
    snapshot ("ScribblesSelect");

    // The last button writes 74, the top of the range, as one record and closes the box. The frame
    // then moves to cell 73, which the code's own row 6, column 7 places at 6·11+7 with eleven
    // cells to a row.
    click (*select.getChildComponent (ScribblesSelect::buttonCount - 1));
    EXPECT_EQ (strip (5).config->icon->getValue(), 74);
    EXPECT_EQ (takeRecords().size(), 1u);
    EXPECT_FALSE (isOpen());
    SnapshotProbe after (select);
    EXPECT_EQ (after.at (2 + 58 * 7 + 1, 2 + 58 * 6 + 1), 0xff63a9ffu); // cell 73: row 6, column 7
    EXPECT_NE (after.at (3, 3), 0xff63a9ffu);
}

TEST_F (PopupTest, IconValuesFromTheConsoleAreInRangeBeforeAnyCellIsFramed)
{
    console.selidx->setValue (2);
    auto& select = open<ScribblesSelect> (console);
    // Incoming icon values are clamped before a cell is chosen: 0 and -5 give cell 0, while 74 and
    // 999 give cell 73.
    for (auto [sent, cell] : { std::pair { 0, 0 }, { -5, 0 }, { 74, 73 }, { 999, 73 } })
    {
        strip (2).config->icon->setValueIncoming (sent);
        EXPECT_EQ (select.selectedCell(), cell) << sent;
    }
    // A selected strip index of 200 still yields a non-negative cell rather than an index out of
    // range.
    console.selidx->setValueIncoming (200); // no strip beyond the 72: the last one is selected
    EXPECT_GE (select.selectedCell(), 0);
}

// ---------------------------------------------------------------------------------------------
// Group membership

struct GroupCase
{
    // mask and maskAfter hold one bit per group, bit 0 for the first group. partnerAfter is the
    // partner's mask after the clicks, given that it started at 0.
    const char* what;
    int kind;
    const char* groupButton;   // shown group chosen first, or null for the first one
    int strip;
    int mask;
    bool linked;
    bool fdrmute;
    int clicks;
    int maskAfter;
    int partnerAfter;          // the partner started at 0
};

class GroupSelectCases : public PopupTest, public ::testing::WithParamInterface<GroupCase>
{
};

TEST_P (GroupSelectCases, MaskAfterClicks)
{
    const auto& c = GetParam();
    // Kind 0 edits the strip's DCA mask; any other kind edits its mute-group mask.
    auto maskOf = [&] (int s) { return c.kind == 0 ? strip (s).grp->dca : strip (s).grp->mute; };
    // Strips pair as even with the next strip: 4 pairs with 5, 1 with 0, 6 with 7.
    const int partner = c.strip % 2 == 0 ? c.strip + 1 : c.strip - 1;
    maskOf (c.strip)->setValue (c.mask);
    maskOf (partner)->setValue (0);
    strip (c.strip).link->setValue (c.linked ? 1 : 0);
    console.config->linkFdrmute->setValue (c.fdrmute ? 1 : 0);

    auto& select = open<GroupSelect> (console, c.kind);
    if (c.groupButton != nullptr)
        click (c.groupButton);
    for (int i = 0; i < c.clicks; ++i)
        click (*select.getChildComponent (c.strip));

    EXPECT_EQ (maskOf (c.strip)->getValue(), c.maskAfter);
    EXPECT_EQ (maskOf (partner)->getValue(), c.partnerAfter);
    // After an odd number of clicks the button shows the shown group's bit of maskAfter; after an
    // even number it shows the bit of the starting mask.
    EXPECT_EQ (select.getChildComponent (c.strip) != nullptr
                   && static_cast<juce::Button*> (select.getChildComponent (c.strip))->getToggleState(),
               c.clicks % 2 == 1 ? ((c.maskAfter >> select.getShownGroup()) & 1) != 0 : ((c.mask >> select.getShownGroup()) & 1) != 0);
    EXPECT_TRUE (isOpen()); // the box stays open for more
}

// Worked cases: mask 5 (DCA 1 and 3) plus DCA 4 (bit 3, value 8) gives 13. Mask 9 plus DCA 2
// (value 2) gives 11, and the partner copies the whole 11 only when the stereo link and
// linkFdrmute are both on. Mask 1 plus MuteGrp 6 (value 32) gives 33.
INSTANTIATE_TEST_SUITE_P (
    Cases, GroupSelectCases,
    ::testing::Values (
        GroupCase { "DCA 4 joins a strip in DCA 1 and 3", 0, "DCA 4", 4, 5, false, false, 1, 13, 0 },
        GroupCase { "a second click takes it out again", 0, "DCA 4", 4, 5, false, false, 2, 5, 0 },
        GroupCase { "first group shown at start", 0, nullptr, 9, 0, false, false, 1, 1, 0 },
        GroupCase { "linked odd strip drags its partner, whole mask", 0, "DCA 2", 1, 9, true, true, 1, 11, 11 },
        GroupCase { "linked even strip drags its partner", 1, "MuteGrp 6", 6, 1, true, true, 1, 33, 33 },
        GroupCase { "link without faders and mutes leaves the partner", 0, "DCA 2", 1, 9, true, false, 1, 11, 0 },
        GroupCase { "fader link without a stereo link leaves the partner", 1, nullptr, 3, 0, false, true, 1, 1, 0 },
        GroupCase { "mute groups: MuteGrp 3", 1, "MuteGrp 3", 40, 0, false, false, 1, 4, 0 }),
    [] (const auto& info) { return "case" + std::to_string (info.index); });

TEST_F (PopupTest, GroupKindsHaveTheirGroupButtons)
{
    // Kind 0 offers eight groups and kind 3 offers six. The second box must carry the MuteGrp 6
    // and M/C buttons.
    EXPECT_EQ (open<GroupSelect> (console, 0).groupCount(), 8);
    snapshot ("GroupSelectDca");
    EXPECT_EQ (open<GroupSelect> (console, 3).groupCount(), 6);
    snapshot ("GroupSelectMute");
    EXPECT_NE (findButton (*panel, "MuteGrp 6"), nullptr);
    EXPECT_NE (findButton (*panel, "M/C"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Window lists

TEST_F (PopupTest, AssignButtonsOpenTheirWindowsLitWhileOpen)
{
    // Only Set B's window has its actpage set, so only the Set B button is lit. Each click opens
    // its window by name, closes the box and writes no record.
    prefs().windows[toolWindowSpec (ToolWindowId::assignSetB).slot]->actpage->setValue (1);
    const std::pair<const char*, const char*> rows[] = { { "Set A", "set 0" }, { "Set B", "set 1" }, { "Set C", "set 2" }, { "Edit", "edit" } };
    for (const auto& [label, window] : rows)
    {
        auto& select = open<AssignSelect> (owner, console);
        EXPECT_EQ (select.getBounds().getWidth(), 72);
        EXPECT_EQ (findButton (select, label)->getToggleState(), juce::String (label) == "Set B") << label;
        if (juce::String (label) == "Set A")
            snapshot ("AssignSelect");
        click (label);
        EXPECT_EQ (owner.opened.joinIntoString (","), window);
        EXPECT_FALSE (isOpen());
        owner.opened.clear();
    }
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (PopupTest, UtilityButtonsOpenTheirWindowsAndTheUserBanksGiveTheirNames)
{
    // Bank 6's name labels the first user button, which opens "user 0". The unnamed next bank
    // falls back to "User 2". Online, the RTA button opens its window with no question asked.
    prefs().banks[6]->name->parseText ("Drums", 5);
    prefs().windows[toolWindowSpec (ToolWindowId::dcas).slot]->actpage->setValue (1);
    ConsoleLinkFlag online (true);
    const std::pair<const char*, const char*> rows[] = {
        { "Main Meter", "main meter" }, { "RTA", "rta" }, { "Bus 1-8", "bus 0" }, { "Bus 9-16", "bus 1" }, { "Mtx/Main", "matrix" },
        { "DCA 1-8", "dca" }, { "Drums", "user 0" }, { "User 2", "user 1" }, { "DCA Spill", "dca spill" },
    };
    for (const auto& [label, window] : rows)
    {
        auto& select = open<UtilitySelect> (owner, console);
        ASSERT_NE (findButton (select, label), nullptr) << label;
        EXPECT_EQ (findButton (select, label)->getToggleState(), juce::String (label) == "DCA 1-8") << label;
        if (juce::String (label) == "RTA")
            snapshot ("UtilitySelect");
        click (label);
        EXPECT_EQ (owner.opened.joinIntoString (","), window);
        EXPECT_FALSE (isOpen());
        owner.opened.clear();
    }
    EXPECT_TRUE (dialogs.asked.isEmpty());
}

/** The window lists opened as the program opens every pop-up (launchPopup: a box of its own on
    the desktop, which the program deletes once it has closed). */
class LaunchedPopupTest : public PopupTest
{
protected:
    // Boxes made by launchPopup belong to the program, so every one of them is closed before the
    // fixture goes.
    ~LaunchedPopupTest() override { closeAllPopups(); }

    /** The list of type Panel in a box pointing at the host window; a click on its button `text`. */
    template <typename Panel>
    void launchAndClick (const juce::String& text)
    {
        // launchPopup gives the panel a box of its own; openCallOut finds that box, and child 0 is
        // the panel inside it.
        launchPopup (std::make_unique<Panel> (owner, console), host);
        auto* box = openCallOut();
        ASSERT_NE (box, nullptr);
        auto* button = findButton (*box->getChildComponent (0), text);
        ASSERT_NE (button, nullptr) << text;
        WindowMouse (*button).click (button->getLocalBounds().getCentre());
    }
};

TEST_F (LaunchedPopupTest, RtaOfflineSaysSoOnceTheBoxIsGoneAndOpensNothing)
{
    // The analyser shows only what the console sends. Offline the user is told so, in a box
    // that comes once the pop-up's box has gone: a box over it would take the keyboard from it.
    int boxesWhenTold = -1;
    // Both values start at what would fail the test, so they pass only if showInfo actually ran.
    bool aBoxShowedWhenTold = true;
    struct NotingDialogs : AnsweringDialogs
    {
        std::function<void()> during;
        // This records how many pop-ups and call-out boxes exist at the moment the user is told,
        // before the answer is recorded.
        void showInfo (const juce::String& title, const juce::String& message) override
        {
            during();
            AnsweringDialogs::showInfo (title, message);
        }
    } noting;
    noting.during = [&] {
        boxesWhenTold = openPopupCount();
        aBoxShowedWhenTold = openCallOut() != nullptr;
    };
    // For this scope the dialogs go through noting, so the info box is captured instead of shown.
    InstalledSeam<FileDialogSteps>::Installer asking (fileDialogStepsSeam, noting);
    launchAndClick<UtilitySelect> ("RTA");
    // The message comes asynchronously, after the pop-up's box has gone, so messages are
    // dispatched until it is asked.
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return ! noting.asked.isEmpty(); })) << "the user was told";
    EXPECT_EQ (noting.asked.joinIntoString (","), "info|RTA not available!|Go online...");
    EXPECT_EQ (boxesWhenTold, 0) << "the pop-up's box had gone";
    EXPECT_FALSE (aBoxShowedWhenTold);
    EXPECT_TRUE (owner.opened.isEmpty());
}

TEST_F (PopupTest, AWindowListClosesBeforeItsWindowOpens)
{
    // The box may be deleted while the window opens, as the program's end deletes it: nothing
    // of the panel is used after.
    bool wasOpen = true;
    // Closing the box from inside showWindow stands for the program deleting it as the window
    // opens. The panel must not touch itself after calling the owner.
    auto closeDuring = [&] {
        wasOpen = isOpen();
        closeBox();
    };
    struct ClosingOwner : RecordingOwner
    {
        std::function<void()> during;
        void showWindow (ToolWindowId id) override
        {
            during();
            RecordingOwner::showWindow (id);
        }
    } closingOwner;
    closingOwner.during = closeDuring;
    open<UtilitySelect> (closingOwner, console);
    click ("DCA 1-8");
    // The box was already closed when showWindow ran, and the dca window still opened once.
    EXPECT_FALSE (wasOpen) << "the box closes before the window opens";
    EXPECT_EQ (closingOwner.opened.joinIntoString (","), "dca");
}

// ---------------------------------------------------------------------------------------------
// The spill bank's DCA

struct DcaCase
{
    // toSpill selects spill-bank behaviour. The two After fields are the expected activebank and
    // lastbank.
    bool toSpill;
    int activeBank;
    int lastBank;
    int activeBankAfter;
    int lastBankAfter;
};

class UserDcaCases : public PopupTest, public ::testing::WithParamInterface<DcaCase>
{
};

TEST_P (UserDcaCases, ActiveDcaAndBank)
{
    const auto& c = GetParam();
    prefs().activedca->setValue (0);
    prefs().activebank->setValue (c.activeBank);
    prefs().lastbank->setValue (c.lastBank);
    open<UserDcaSelect> (console, c.toSpill);
    // DCA 3 is stored zero-based, as activedca 2. Every case closes the box.
    click ("DCA 3");
    EXPECT_EQ (prefs().activedca->getValue(), 2);
    EXPECT_EQ (prefs().activebank->getValue(), c.activeBankAfter);
    EXPECT_EQ (prefs().lastbank->getValue(), c.lastBankAfter);
    EXPECT_FALSE (isOpen());
}

// From bank 2, going to the spill bank sets activebank to 8 and remembers 2 in lastbank. Already
// in bank 8, lastbank keeps 5.
INSTANTIATE_TEST_SUITE_P (Cases, UserDcaCases,
                          ::testing::Values (DcaCase { true, 2, 5, 8, 2 },   // leaves bank 3 for the spill bank
                                             DcaCase { true, 8, 5, 8, 5 },   // already in the spill bank
                                             DcaCase { false, 2, 5, 2, 5 }), // only the DCA changes
                          [] (const auto& info) { return "case" + std::to_string (info.index); });

TEST_F (PopupTest, UserDcaButtonsInTheDcaColoursActiveOneLit)
{
    // Colour 9 is expected to draw DCA 2's text in colour index 1, 0xfffb3333. DCA 2 is lit
    // because activedca is 1.
    console.dcas[1]->config->color->setValue (9); // inverted red: text colour index 1
    prefs().activedca->setValue (1);
    auto& select = open<UserDcaSelect> (console, false);
    auto* dca2 = findButton (select, "DCA 2");
    EXPECT_TRUE (dca2->getToggleState());
    EXPECT_EQ (dca2->findColour (juce::TextButton::textColourOffId).getARGB(), 0xfffb3333u);
    EXPECT_FALSE (findButton (select, "DCA 1")->getToggleState());
    snapshot ("UserDcaSelect");
}

// ---------------------------------------------------------------------------------------------
// Cancel

TEST_F (PopupTest, AClickOutsideClosesEveryPopUpWithoutAChange)
{
    console.selidx->setValue (3);
    const std::function<void()> openers[] = {
        [&] { open<ScribblesSelect> (console); },
        [&] { open<GroupSelect> (console, 0); },
        [&] { open<AssignSelect> (owner, console); },
        [&] { open<UserDcaSelect> (console, true); },
        [&] { open<UtilitySelect> (owner, console); },
    };
    // Each pop-up is closed by a click outside, and closeBox finishes the closing. Neither step
    // may write a record or open a window.
    for (size_t i = 0; i < std::size (openers); ++i)
    {
        openers[i]();
        clickOutside();
        EXPECT_FALSE (isOpen()) << i;
        closeBox();
        EXPECT_TRUE (takeRecords().empty()) << i;
    }
    EXPECT_TRUE (owner.opened.isEmpty());
}

TEST_F (PopupTest, ConfirmRunsOnOkOnlyAndInfoAsksOnce)
{
    juce::Array<int> ran;
    const auto run = [&] (int argument) { ran.add (argument); };
    // A refusal still asks the question but does not run the action. Both questions and the info
    // are logged in order as kind|title|message.
    dialogs.answerOk = false;
    confirmAndRun (run, 7, "Delete?", "Really?");
    EXPECT_TRUE (ran.isEmpty());
    dialogs.answerOk = true;
    confirmAndRun (run, 9, "Delete?", "Really?");
    EXPECT_EQ (ran, juce::Array<int> { 9 });
    showInfoBox ("Note", "Done.");
    EXPECT_EQ (dialogs.asked.joinIntoString (","), "ask|Delete?|Really?,ask|Delete?|Really?,info|Note|Done.");
}
