// The bank editor's list edits as a table: strips appended and taken out, gaps refused where
// they would double up or sit at either end, a full list refused, and a clear.
#include "model/local/Clocalprefs.h"
#include "model/local/UserBankEdit.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace
{
// B is the value that marks a gap in a bank's list. The cases also hand it to appendStrip as a
// strip number, which must be refused.
constexpr int B = userBankBlank;

// Reads only as far as UserBankEdit::listLength reports, so stale entries past the end are not
// part of the comparison. ListAfterTheEdit checks the first of those separately.
std::vector<int> listOf (const Cuserbank& bank)
{
    std::vector<int> list;
    for (int i = 0; i < UserBankEdit::listLength (bank); ++i)
        list.push_back (bank.channel[i]->getValue());
    return list;
}

// Inclusive on both ends: counting (0, 3) gives {0, 1, 2, 3}, four values, because the size is
// last - first + 1. counting (0, 79) gives the 80 entries that the cases treat as a full list.
std::vector<int> counting (int first, int last)
{
    std::vector<int> v ((size_t) (last - first + 1));
    std::iota (v.begin(), v.end(), first);
    return v;
}

// a is taken by value and returned extended. join (counting (0, 3), counting (5, 31)) is 0 to 31
// without 4, the list expected after strip 4 is taken out.
std::vector<int> join (std::vector<int> a, const std::vector<int>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

// One row of the table: a label, the list written into the bank, the edit to run on it, and the
// list expected afterwards.
struct BankCase
{
    const char* what;
    std::vector<int> before;
    std::function<void (Cuserbank&)> edit;
    std::vector<int> after;
};

class UserBankEditTest : public ::testing::TestWithParam<BankCase>
{
protected:
    // Entries are written before the count, and entries past list.size() keep what the fresh bank
    // holds. The list must fit in bank.channel; the full cases write 80.
    void fill (const std::vector<int>& list)
    {
        for (size_t i = 0; i < list.size(); ++i)
            bank.channel[i]->setValue (list[i]);
        bank.count->setValue ((int) list.size());
    }

    // Declared before the tree, so it is built before the tree and destroyed after it.
    RecordingSink recorder;
    std::unique_ptr<Cnode> root = std::make_unique<Cnode> ("/", KindRoot, 0);
    Clocalprefs& prefs = *root->add (new Clocalprefs());
    // Every case edits bank 0 of a freshly built tree, so no case sees another's edits.
    Cuserbank& bank = *prefs.banks[0];
};

TEST_P (UserBankEditTest, ListAfterTheEdit)
{
    const auto& c = GetParam();
    fill (c.before);
    c.edit (bank);
    EXPECT_EQ (listOf (bank), c.after);
    // What is taken out of the list does not linger at its end.
    const int n = UserBankEdit::listLength (bank);
    // Checked only when the list shrank. Taking strip 4 out of 0 to 31 leaves 31 entries, so
    // channel[31] must have been zeroed.
    if (n < (int) c.before.size())
    {
        EXPECT_EQ (bank.channel[n]->getValue(), 0);
    }
}

// Each case is named "case" plus its index, because the labels contain spaces, which test names
// may not hold.
INSTANTIATE_TEST_SUITE_P (
    Cases, UserBankEditTest,
    ::testing::Values (
        BankCase { "a strip taken out closes the list up", counting (0, 31), [] (Cuserbank& b) { UserBankEdit::removeStrip (b, 4); },
                   join (counting (0, 3), counting (5, 31)) },
        BankCase { "a leading gap goes with the last strip", { B, 2 }, [] (Cuserbank& b) { UserBankEdit::removeStrip (b, 2); }, {} },
        BankCase { "a trailing gap goes with the strip before it", { 0, 1, B }, [] (Cuserbank& b) { UserBankEdit::removeStrip (b, 1); }, { 0 } },
        BankCase { "a gap in the middle stays", { 3, B, 5, 6 }, [] (Cuserbank& b) { UserBankEdit::removeStrip (b, 6); }, { 3, B, 5 } },
        BankCase { "only the first of a strip named twice goes", { 7, 8, 7 }, [] (Cuserbank& b) { UserBankEdit::removeStrip (b, 7); }, { 8, 7 } },
        BankCase { "a strip not in the list changes nothing", { 1, 2 }, [] (Cuserbank& b) { UserBankEdit::removeStrip (b, 9); }, { 1, 2 } },
        BankCase { "a strip goes to the end", { 1, 2 }, [] (Cuserbank& b) { UserBankEdit::appendStrip (b, 75); }, { 1, 2, 75 } },
        BankCase { "a gap on an empty bank", {}, [] (Cuserbank& b) { UserBankEdit::appendBlank (b); }, { B } },
        BankCase { "no second gap in a row", { B }, [] (Cuserbank& b) { UserBankEdit::appendBlank (b); }, { B } },
        BankCase { "a gap after a strip", { 4 }, [] (Cuserbank& b) { UserBankEdit::appendBlank (b); }, { 4, B } },
        BankCase { "a full list takes no strip", counting (0, 79), [] (Cuserbank& b) { EXPECT_FALSE (UserBankEdit::appendStrip (b, 3)); },
                   counting (0, 79) },
        BankCase { "a full list takes no gap", counting (0, 79), [] (Cuserbank& b) { UserBankEdit::appendBlank (b); }, counting (0, 79) },
        BankCase { "no strip beyond the DCAs", { 1 }, [] (Cuserbank& b) { EXPECT_FALSE (UserBankEdit::appendStrip (b, B)); }, { 1 } },
        BankCase { "clear empties the list", { 5, 6, 7 }, [] (Cuserbank& b) { UserBankEdit::clear (b); }, {} }),
    [] (const auto& info) { return "case" + std::to_string (info.index); });

// Bank 5 is filled by initUserBank rather than fill. clear must zero every entry in the bank, not
// only those inside the list, and the count as well.
TEST (UserBankEdit, ClearZeroesEveryEntry)
{
    RecordingSink recorder;
    Cnode root ("/", KindRoot, 0);
    auto& prefs = *root.add (new Clocalprefs());
    auto& bank = *prefs.banks[5];
    initUserBank (prefs, 5);
    UserBankEdit::clear (bank);
    for (auto* entry : bank.channel)
        EXPECT_EQ (entry->getValue(), 0);
    EXPECT_EQ (bank.count->getValue(), 0);
}

} // namespace
