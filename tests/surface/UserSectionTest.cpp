// The user sections, the strip mover and the Mixer tab's page: a user window's width and
// height follow its bank, the spill window keeps the width of the largest DCA, the mover
// reorders a bank by real drags (never at a negative place, dropping a trailing gap), Edit and
// the show-mixer switch end Move, and the Mixer tab saves, loads and moves the active bank.
#include "controls/buttons/iButton.h"
#include "controls/popups/PopupPanel.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cgrpmap.h"
#include "model/local/Clocal.h"
#include "store/LibraryFiles.h"
#include "surface/ChannelMixer.h"
#include "surface/MousePad.h"
#include "surface/UserSection.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/SnapshotProbe.h"
#include "tests/support/TempAppData.h"
#include "tests/surface/SectionFixture.h"

namespace
{
// Shows one user or spill section at a time on the shared fixture and closes its pop-ups before
// the trees go.
class UserSectionTest : public SectionFixture
{
protected:
    // A pop-up the section opened goes before the trees it edits.
    ~UserSectionTest() override { closeAllPopups(); }

    // Banks 6 and 7 open the two user windows; any other bank (the tests use 8) opens the DCA
    // spill window. The section is opened and settled before it is returned.
    UserSection& make (int bank)
    {
        const auto window = bank == 6 ? ToolWindowId::user1 : bank == 7 ? ToolWindowId::user2 : ToolWindowId::dcaSpill;
        section = std::make_unique<UserSection> (context, bank, window);
        section->windowOpened();
        settle (*section);
        return *section;
    }

    /** The strips the section shows, by column (-1 for an empty column). */
    std::vector<int> shownColumns()
    {
        // One slot per layout column, each starting at -1 for empty. A visible strip at x goes to
        // column (x - 2) / 47, so x 143 fills column 3. Strip numbers 0 to 79 are scanned.
        std::vector<int> columns ((size_t) section->getLayout().columnCount, -1);
        for (int s = 0; s < 80; ++s)
            if (auto* strip = section->getChannelStrip (s); strip != nullptr && strip->isVisible())
                columns.at ((size_t) (strip->getX() - 2) / 47) = s;
        return columns;
    }

    std::unique_ptr<UserSection> section;
};

/** The point of column c on a mover (its coordinates). */
juce::Point<int> onColumn (int c, float where = 0.5f) { return { 47 * c + (int) (47 * where), 200 }; }

TEST_F (UserSectionTest, AUserWindowsWidthFollowsItsStripCountAndItsHeightTheUpperStrips)
{
    struct Case
    {
        std::vector<int> entries;
        int width;
    };
    // Width is 48 + 47 per entry with a floor of 128. For example, two entries give 142, five give
    // 283, and zero or one entry (95 by the formula) give 128.
    const Case cases[] = { { {}, 128 }, { { 4 }, 128 }, { { 4, 9 }, 142 }, { { 0, 80, 2, 71, 75 }, 283 } };
    auto& user = make (7);
    for (const auto& c : cases)
    {
        setBank (7, c.entries);
        settle (user);
        EXPECT_EQ (user.getWidth(), c.width) << c.entries.size();
        EXPECT_EQ (user.getHeight(), 684);
    }
    // Entry 80 occupies a column but shows no strip, so it reads as -1.
    EXPECT_EQ (shownColumns(), (std::vector<int> { 0, -1, 2, 71, 75 }));
    // With the mixer shown, each column stacks a 306-high mixer strip at y 2 above a 374-high
    // channel strip at y 307; 307 + 374 = 681 fits inside the height of 684.
    EXPECT_EQ (user.getMixerStrip (71)->getBounds(), juce::Rectangle<int> (2 + 3 * 47, 2, 47, 306));
    EXPECT_EQ (user.getChannelStrip (71)->getBounds(), juce::Rectangle<int> (2 + 3 * 47, 307, 47, 374));
    EXPECT_EQ (user.getChannelStrip (5), nullptr) << "a pair is made only once its bank lists it";
    // The Edit button sits 42 pixels in from the right edge of the 283-wide window.
    EXPECT_EQ (user.getEditButton().getBounds(), juce::Rectangle<int> (283 - 42, 6, 36, 36));
    EXPECT_FALSE (actions.fitted.empty());
    // The section asks its actions to fit the window it was made for, user2 here.
    EXPECT_EQ (actions.fitted.back(), ToolWindowId::user2);

    // Switching the mixer off writes showmix 0, shrinks the window to 378, and moves the channel
    // strips up to y 2.
    clickNow (user.getShowMixerButton());
    settle (user);
    EXPECT_EQ (prefs().banks[7]->showmix->getValue(), 0);
    EXPECT_EQ (user.getHeight(), 378);
    EXPECT_EQ (user.getChannelStrip (71)->getY(), 2);
    EXPECT_FALSE (user.getMixerStrip (71)->isVisible());
}

TEST_F (UserSectionTest, TheSpillWindowKeepsTheWidthOfTheLargestDca)
{
    // Strips 1, 4 and 9 go in DCA 1 (bit 0), and strip 20 goes in DCA 2 (bit 1).
    for (int s : { 1, 4, 9 })
        console.strips[s]->grp->dca->setValue (1 << 0);
    console.strips[20]->grp->dca->setValue (1 << 1);
    prefs().activedca->setValue (0);
    auto& spill = make (8);
    // The spill shows the active DCA's own strip, 72, first, followed by its members; four columns
    // give 47 * 4 + 48 = 236.
    EXPECT_EQ (shownColumns(), (std::vector<int> { 72, 1, 4, 9 }));
    EXPECT_EQ (spill.getWidth(), 47 * 4 + 48);

    // Switching the active DCA swaps the shown strips to 73 and 20.
    prefs().activedca->setValue (1);
    settle (spill);
    EXPECT_EQ (shownColumns(), (std::vector<int> { 73, 20 }));
    EXPECT_EQ (spill.getWidth(), 47 * 4 + 48) << "a smaller DCA leaves room instead of shrinking";

    // A strip that joins the active DCA appears after the next settle.
    console.strips[30]->grp->dca->setValue (1 << 1);
    settle (spill);
    EXPECT_EQ (shownColumns(), (std::vector<int> { 73, 20, 30 }));
    EXPECT_EQ (spill.getMoveButton().getClickingTogglesState(), false) << "DCA is a plain button";
}

TEST_F (UserSectionTest, TheStripMoverReordersTheBankByDraggingAndNeverWritesLeftOfIt)
{
    setBank (6, { 10, 11, 12, 13 });
    auto& user = make (6);
    DesktopMouse mouse (user);
    // Turning Move on creates the mover over the used columns: four columns give 4 * 47 = 188
    // wide, over the full height below y 2.
    clickNow (user.getMoveButton());
    auto* mover = user.getMover();
    ASSERT_NE (mover, nullptr);
    EXPECT_EQ (mover->getBounds(), juce::Rectangle<int> (2, 2, 4 * 47, 684 - 2));
    // Converts a point in the mover's coordinates to the section's coordinates for DesktopMouse.
    auto at = [&] (juce::Point<int> p) { return user.getLocalPoint (mover, p); };
    // The drag passes through a midpoint so the mover sees at least one intermediate drag before
    // the release, and each drag is settled.
    auto drag = [&] (juce::Point<int> from, juce::Point<int> to) {
        mouse.move (at (from));
        mouse.press (at (from));
        mouse.drag (at ((from + to) / 2));
        mouse.drag (at (to));
        mouse.release (at (to));
        settle (user);
    };

    // Entry 10 is taken out of column 0 and reinserted at column 2, giving 11, 12, 10, 13.
    drag (onColumn (0), onColumn (2));
    EXPECT_EQ (bankEntries (6), (std::vector<int> { 11, 12, 10, 13 }));
    EXPECT_EQ (shownColumns(), (std::vector<int> { 11, 12, 10, 13 }));
    // The editing flag stays up while the mover exists.
    EXPECT_EQ (local->activechannelsort->getValue(), 1);

    // A drop 10% into column 1 still counts as column 1, so 13 moves from column 3 to slot 1.
    drag (onColumn (3), onColumn (1, 0.1f));
    EXPECT_EQ (bankEntries (6), (std::vector<int> { 11, 13, 12, 10 }));

    // Far past the left end: nothing is written, wherever the drag ends.
    for (int x : { -47, -200, -5000 })
    {
        drag (onColumn (2), { x, 200 });
        EXPECT_EQ (bankEntries (6), (std::vector<int> { 11, 13, 12, 10 })) << x;
    }
    // At x -20, columnAt gives 0, so 13 moves from column 1 to the front.
    drag (onColumn (1, 0.2f), { -20, 200 }); // a little left of the mover is still column 0
    EXPECT_EQ (bankEntries (6), (std::vector<int> { 13, 11, 12, 10 }));

    // Drops the records from earlier drags.
    takeRecords();
    drag (onColumn (2), onColumn (2, 0.9f)); // onto its own place
    drag (onColumn (2), onColumn (6));        // beyond the last used column
    // Neither drag changed the order.
    EXPECT_EQ (bankEntries (6), (std::vector<int> { 13, 11, 12, 10 }));

    // An empty column dragged to the end leaves the list.
    setBank (6, { 10, 80, 12 });
    settle (user);
    // Moving the gap to the last column drops it. Two entries remain, so the mover is 94 wide and
    // the window 47 * 2 + 48 = 142.
    drag (onColumn (1), onColumn (2));
    EXPECT_EQ (bankEntries (6), (std::vector<int> { 10, 12 }));
    EXPECT_EQ (user.getMover()->getWidth(), 2 * 47);
    EXPECT_EQ (user.getWidth(), 47 * 2 + 48);

    // Edit ends Move before the bank's selector opens; so does the show-mixer switch.
    clickNow (user.getEditButton());
    EXPECT_EQ (user.getMover(), nullptr);
    EXPECT_FALSE (user.getMoveButton().getToggleState());
    EXPECT_EQ (local->activechannelsort->getValue(), 0) << "the mover let go of the editing flag";
    // The Edit click opened exactly one pop-up, the bank's selector.
    EXPECT_EQ (openPopupCount(), 1);
    closeAllPopups();
    // Move is turned on again so that the show-mixer switch can be seen ending it.
    clickNow (user.getMoveButton());
    ASSERT_NE (user.getMover(), nullptr);
    clickNow (user.getShowMixerButton());
    settle (user);
    EXPECT_EQ (user.getMover(), nullptr);
    EXPECT_FALSE (user.getMoveButton().getToggleState());
    EXPECT_EQ (user.getHeight(), 378);
}

// Checks moveEntry and columnAt directly on a prefs tree, with no section.
TEST (MousePadEntries, MovesOnlyWithinTheUsedList)
{
    Clocalprefs prefs;
    auto& bank = *prefs.banks[6];
    // Writes the list into the first slots and sets count to its length.
    auto set = [&] (std::vector<int> entries) {
        for (size_t i = 0; i < entries.size(); ++i)
            bank.channel[i]->setValue (entries[i]);
        bank.count->setValue ((int) entries.size());
    };
    // Reads back only the first count slots.
    auto entries = [&] {
        std::vector<int> e;
        for (int i = 0; i < bank.count->getValue(); ++i)
            e.push_back (bank.channel[i]->getValue());
        return e;
    };
    struct Case
    {
        std::vector<int> before;
        int from, to;
        bool moved;
        std::vector<int> after;
    };
    // A move is refused, and the list left as it is, when either end falls outside 0..count-1
    // (including to == count), when from equals to, or when the list is empty. A gap (80) moved to
    // the last slot is dropped.
    const Case cases[] = {
        { { 1, 2, 3 }, 0, 2, true, { 2, 3, 1 } },
        { { 1, 2, 3 }, 2, 0, true, { 3, 1, 2 } },
        { { 1, 2, 3 }, 1, 1, false, { 1, 2, 3 } },
        { { 1, 2, 3 }, 1, 3, false, { 1, 2, 3 } },
        { { 1, 2, 3 }, -1, 0, false, { 1, 2, 3 } },
        { { 1, 2, 3 }, 1, -2, false, { 1, 2, 3 } },
        { { 1, 80, 3 }, 1, 2, true, { 1, 3 } },
        { {}, 0, 0, false, {} },
    };
    for (const auto& c : cases)
    {
        set (c.before);
        EXPECT_EQ (MousePad::moveEntry (bank, c.from, c.to), c.moved) << c.from << " to " << c.to;
        EXPECT_EQ (entries(), c.after) << c.from << " to " << c.to;
    }
    // Column 0 reaches 46 pixels left of the mover: -46 still gives 0, -47 gives -1, and column 1
    // starts at 47.
    EXPECT_EQ (MousePad::columnAt (0), 0);
    EXPECT_EQ (MousePad::columnAt (-46), 0);
    EXPECT_EQ (MousePad::columnAt (-47), -1);
    EXPECT_EQ (MousePad::columnAt (47), 1);
}

// ---- the Mixer tab ------------------------------------------------------------------------

class MixerPageTest : public SectionFixture
{
protected:
    // The desk is 80 columns wide and becomes the parent of the mover. The file store backs Save
    // and Load, and the records from building the page are dropped.
    MixerPageTest()
    {
        desk.setSize (80 * 47, 686);
        actions.deskComponent = &desk;
        actions.files = &store;
        page = std::make_unique<ChannelMixer> (ChannelPageContext { context, -1 });
        page->setSize (2258, 306);
        takeRecords();
    }

    juce::Component desk;
    std::unique_ptr<ChannelMixer> page;
    // temp is declared before store because members are built in declaration order and store takes
    // temp.folder.
    TempAppData temp;
    Cfilestore store { temp.folder };
    AnsweringDialogs dialogs;
    // Puts the answering dialogs in place of the file dialogs for as long as the fixture lives.
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };
};

TEST_F (MixerPageTest, MoveLaysTheMoverOverTheDeskForTheActiveBankButNeverTheSpillBank)
{
    prefs().activebank->setValue (0);
    clickNow (page->getMoveButton());
    auto* mover = page->getMover();
    ASSERT_NE (mover, nullptr);
    EXPECT_EQ (mover->getParentComponent(), &desk);
    // The mover covers 1504 = 32 * 47 pixels of the desk, at a height of 660.
    EXPECT_EQ (mover->getBounds(), juce::Rectangle<int> (0, 0, 1504, 660));
    // Starting Move raises the editing flag.
    EXPECT_EQ (local->activechannelsort->getValue(), 1);

    page->endMoveMode(); // a tab change, a bank change
    EXPECT_EQ (page->getMover(), nullptr);
    // Ending Move removes the mover from the desk as well as from the page.
    EXPECT_EQ (desk.getNumChildComponents(), 0);
    EXPECT_FALSE (page->getMoveButton().getToggleState());
    EXPECT_EQ (local->activechannelsort->getValue(), 0);

    // On bank 8, the spill bank, Move neither starts nor stays toggled.
    prefs().activebank->setValue (8);
    clickNow (page->getMoveButton());
    EXPECT_EQ (page->getMover(), nullptr);
    EXPECT_FALSE (page->getMoveButton().getToggleState());
}

TEST_F (MixerPageTest, LoadAppliesTheBankPresetAtOnceAndShowsItButNotOnTheSpillBank)
{
    setBank (3, { 5, 6, 7 });
    prefs().activebank->setValue (3);
    // Saving under "mine" writes mine.bnk.
    dialogs.saveAnswer = temp.file ("mine");
    clickNow (page->getSaveButton());
    ASSERT_TRUE (temp.file ("mine.bnk").existsAsFile());

    // The bank is changed before loading so that the load's effect shows.
    setBank (3, { 1 });
    takeRecords();
    dialogs.openAnswer = { temp.file ("mine.bnk") };
    clickNow (page->getLoadButton());
    EXPECT_EQ (bankEntries (3), (std::vector<int> { 5, 6, 7 })) << "loaded before the click returns";
    const auto records = takeRecords();
    ASSERT_FALSE (records.empty());
    EXPECT_EQ (records.back().pointer, prefs().activebank) << "the desk is told last, after the entries";

    // On the spill bank, Load changes nothing and posts no records.
    prefs().activebank->setValue (8);
    const auto spill = bankEntries (8);
    takeRecords();
    clickNow (page->getLoadButton());
    EXPECT_EQ (bankEntries (8), spill);
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (MixerPageTest, ShowsTheSelectedStripsPlateAndDefaultName)
{
    console.strips[4]->config->name->parseText ("Kick", 4);
    console.selidx->setValue (4);
    // The page is told of the selection directly rather than through a record.
    page->selectedStripChanged (4);
    EXPECT_EQ (page->getNameField().getText(), "Kick");
    EXPECT_EQ (page->getNameField().getBounds(), juce::Rectangle<int> (0, 1, 43, 30));
    SnapshotProbe probe (*page);
    EXPECT_EQ (probe.at (20, 128), 0xff2f2f2fu) << "the page's column";
    EXPECT_EQ (probe.at (42, 128), 0xff8a8a8au);
    EXPECT_EQ (probe.at (60, 128), 0xff000000u);
    // Scans the 43 by 16 pixels under the plate for the text's colour.
    bool text = false;
    for (int x = 0; x < 43; ++x)
        for (int y = 32; y < 48; ++y)
            text = text || probe.at (x, y) == 0xffedededu;
    EXPECT_TRUE (text) << "\"Ch 05\" under the plate";
}

} // namespace
