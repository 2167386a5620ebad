// The DCA-spill bank lists the active DCA group's strip and then its member strips.
#include "model/console/Cchannel.h"
#include "model/console/Cgrpmap.h"
#include "model/local/Clocalprefs.h"
#include "model/rules/DcaSpillBank.h"
#include "tests/support/ConsolePartsFixture.h"

#include <gtest/gtest.h>

TEST (DcaSpillBank, ActiveGroupAndItsMembers)
{
    ConsolePartsFixture console;
    Clocalprefs prefs;
    console.root->strips[6]->grp->dca->setValue (0b101);  // Ch 07 in DCA 1 and 3
    console.root->strips[40]->grp->dca->setValue (0b100); // Fx 1L in DCA 3
    console.root->strips[71]->grp->dca->setValue (0xff);  // M/C in every group

    prefs.activedca->setValue (2);
    buildDcaSpillBank (*console.root, prefs);
    auto* bank = prefs.banks[8];
    ASSERT_EQ (bank->count->getValue(), 4);
    const int expected[] = { 74, 6, 40, 71 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (bank->channel[i]->getValue(), expected[i]) << i;

    prefs.activedca->setValue (1);
    buildDcaSpillBank (*console.root, prefs);
    EXPECT_EQ (bank->count->getValue(), 2);
    EXPECT_EQ (bank->channel[0]->getValue(), 73);
    EXPECT_EQ (bank->channel[1]->getValue(), 71);

    int masks[72] {};
    int entries[73];
    EXPECT_EQ (buildDcaSpillEntries (8, masks, entries), 0);
    EXPECT_EQ (buildDcaSpillEntries (-1, masks, entries), 0);
    for (auto& m : masks)
        m = 0xff;
    EXPECT_EQ (buildDcaSpillEntries (7, masks, entries), 73);
}
