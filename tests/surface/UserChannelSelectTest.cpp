// The user bank editor driven by clicks on its plates and buttons: strips appended and taken
// out, gaps, a full bank, restoring contents and names, the spill bank's plates assigning
// strips to the active DCA, and an editor closed untouched.
#include "model/console/Cchannel.h"
#include "model/console/Cgrpmap.h"
#include "surface/UserChannelSelect.h"
#include "tests/support/PopupFixture.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// The user bank editor

TEST_F (PopupTest, BankEditorPlatesAppendAndRemove)
{
    // Bank 0 starts with 32 entries (removing one below leaves 31), which include strip 4 and
    // exclude strip 40.
    initUserBank (prefs(), 0);
    auto& bank = *prefs().banks[0];
    auto& editor = open<UserChannelSelect> (console, local, 0);
    // The bank editor shows one plate per strip.
    EXPECT_EQ (editor.plateCount(), 80);
    EXPECT_TRUE (editor.getPlate (4).getToggleState());
    EXPECT_FALSE (editor.getPlate (40).getToggleState());
    snapshot ("UserChannelSelect");

    click (editor.getPlate (4)); // "Ch 05" out
    // The entries after the removed one close up, so slot 4 now holds 5, and the freed last slot,
    // 31, is zeroed.
    EXPECT_EQ (bank.count->getValue(), 31);
    EXPECT_EQ (bank.channel[4]->getValue(), 5);
    EXPECT_EQ (bank.channel[31]->getValue(), 0);
    EXPECT_FALSE (editor.getPlate (4).getToggleState());
    // The editing flag stays raised while the editor is open and drops when it closes.
    EXPECT_EQ (local.activechannelsort->getValue(), 1);

    // A strip that is not in the bank is appended at index count.
    click (editor.getPlate (72)); // "DCA 1" in at the end
    EXPECT_EQ (bank.count->getValue(), 32);
    EXPECT_EQ (bank.channel[31]->getValue(), 72);
    // Two clicks on Blank raise the count by only one, to 33, with the blank marker at slot 32.
    click ("Blank");
    click ("Blank");
    EXPECT_EQ (bank.count->getValue(), 33);
    EXPECT_EQ (bank.channel[32]->getValue(), userBankBlank);
    // Clear All empties the bank and darkens every plate, but the editor stays open.
    click ("Clear All");
    EXPECT_EQ (bank.count->getValue(), 0);
    EXPECT_FALSE (editor.getPlate (0).getToggleState());
    EXPECT_TRUE (isOpen()); // the editor stays open

    closeBox();
    EXPECT_EQ (local.activechannelsort->getValue(), 0);
}

TEST_F (PopupTest, BankEditorOnAFullBankTurnsThePlateDarkAgain)
{
    initUserBank (prefs(), 5); // "All": 80 entries
    // Slot 79 now holds 0, so the 80-entry bank no longer lists strip 79.
    prefs().banks[5]->channel[79]->setValue (0); // strip 79 not in the list
    auto& editor = open<UserChannelSelect> (console, local, 5);
    // The bank is already full, so the click cannot append strip 79: the count stays 80 and the
    // plate stays dark.
    click (editor.getPlate (79));
    EXPECT_EQ (prefs().banks[5]->count->getValue(), 80);
    EXPECT_FALSE (editor.getPlate (79).getToggleState());
}

// One restore button and the bank's expected count and name after it is clicked.
struct InitCase
{
    int bankIndex;
    const char* button;
    int countAfter;
    const char* nameAfter;
};

class BankInitCases : public PopupTest, public ::testing::WithParamInterface<InitCase>
{
};

// The bank is first given one entry and the name "Mine", so that any restore shows up in both.
TEST_P (BankInitCases, RestoresContentsAndName)
{
    const auto& c = GetParam();
    auto& bank = *prefs().banks[c.bankIndex];
    bank.name->parseText ("Mine", 4);
    bank.channel[0]->setValue (40);
    bank.count->setValue (1);
    open<UserChannelSelect> (console, local, c.bankIndex);
    click (c.button);
    EXPECT_EQ (bank.count->getValue(), c.countAfter);
    EXPECT_EQ (bank.name->textCopy(), c.nameAfter);
}

// Restores bank 3's contents, and bank 6's name; each case is named by its index.
INSTANTIATE_TEST_SUITE_P (Cases, BankInitCases,
                          ::testing::Values (InitCase { 3, "Init Bank", 20, "Aux FX" },
                                             InitCase { 6, "Init Name", 1, "User 1" }),
                          [] (const auto& info) { return "case" + std::to_string (info.index); });

// Strip 6 starts in DCA mask 1 (bit 0) with its link on, and DCA index 2 is made active.
TEST_F (PopupTest, SpillBankPlatesAssignToTheActiveDca)
{
    prefs().activedca->setValue (2);
    strip (6).grp->dca->setValue (1);
    strip (6).link->setValue (1);
    auto& editor = open<UserChannelSelect> (console, local, UserChannelSelect::spillBank);
    // The spill bank shows 72 plates instead of 80 and has no Blank button.
    EXPECT_EQ (editor.plateCount(), 72);
    EXPECT_EQ (findButton (editor, "Blank"), nullptr);
    snapshot ("UserChannelSelectSpill");

    click (editor.getPlate (6)); // "Ch 07" lit
    // The click adds the active DCA's bit: 1 | 1 << 2 = 5.
    EXPECT_EQ (strip (6).grp->dca->getValue(), 5);
    EXPECT_TRUE (editor.getPlate (7).getToggleState()); // the linked partner's plate follows
    EXPECT_EQ (strip (7).grp->dca->getValue(), 0);      // but its mask is the console's to move

    // The records must include the one built for the active DCA's pointer.
    const auto records = takeRecords();
    ChangeRecord activeDca;
    ASSERT_TRUE (findChangeRecord (prefs().activedca, 'N', prefs().activedca, activeDca));
    EXPECT_NE (std::find (records.begin(), records.end(), activeDca), records.end());

    // Clicking again clears bit 2, which takes the mask from 5 back to 1.
    click (editor.getPlate (6)); // dark again
    EXPECT_EQ (strip (6).grp->dca->getValue(), 1);
}


// Opens the editor for a user bank and for the spill bank, dismisses each by clicking outside it,
// and checks that neither posted a record.
TEST_F (PopupTest, BankEditorClosedUntouchedChangesNothing)
{
    initUserBank (prefs(), 1);
    for (int bank : { 1, UserChannelSelect::spillBank })
    {
        open<UserChannelSelect> (console, local, bank);
        clickOutside();
        EXPECT_FALSE (isOpen());
        closeBox();
        EXPECT_TRUE (takeRecords().empty()) << bank;
    }
}
