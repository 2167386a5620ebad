// Reading a fader bank's list: gaps, strips named twice, entries that name no strip, counts
// out of range.
#include "surface/FaderBankLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// One call to layoutFaderBank: the list and its count, the column count expected, and where given
// strips must stand, with -1 for a strip not shown.
struct LayoutCase
{
    const char* what;
    std::vector<int> entries;
    int count;
    int expectedColumns;
    std::vector<std::pair<int, int>> stripAtColumn; // strip, column (-1 hidden)
};

// Entries that name no strip, such as 80, 200 or -1, leave their column empty; in { 4, 9, 4 }
// strip 4 ends in column 2, so column 0 is empty.
const LayoutCase layoutCases[] = {
    { "in order", { 0, 1, 2 }, 3, 3, { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, -1 } } },
    { "a gap keeps its column", { 5, 80, 7 }, 3, 3, { { 5, 0 }, { 7, 2 } } },
    { "a strip named twice stands in its later column", { 4, 9, 4 }, 3, 3, { { 4, 2 }, { 9, 1 } } },
    { "entries naming no strip are skipped", { 200, -1, 6, 81 }, 4, 4, { { 6, 2 }, { 79, -1 }, { 0, -1 } } },
    { "entries past the count are unused", { 1, 2, 3 }, 2, 2, { { 1, 0 }, { 2, 1 }, { 3, -1 } } },
    { "a negative count shows nothing", { 1, 2 }, -3, 0, { { 1, -1 } } },
};
} // namespace

TEST (FaderBankLayout, ReadsTheListWithEveryEntryChecked)
{
    for (const auto& c : layoutCases)
    {
        // Only the first count entries are read: { 1, 2, 3 } with count 2 shows 1 and 2 and leaves
        // 3 hidden.
        const auto layout = layoutFaderBank (c.entries.data(), c.count);
        EXPECT_EQ (layout.columnCount, c.expectedColumns) << c.what;
        for (auto [strip, column] : c.stripAtColumn)
            EXPECT_EQ (layout.columnOfStrip[(size_t) strip], column) << c.what << ", strip " << strip;
    }
}

// 100 entries of 80 (no strip) with 12 at index 79: the count is cut to 80, strip 12 lands in the
// last column, and shows() rejects 80 and -1.
TEST (FaderBankLayout, ACountAboveEightyIsEighty)
{
    std::vector<int> entries (100, 80);
    entries[79] = 12;
    const auto layout = layoutFaderBank (entries.data(), 100);
    EXPECT_EQ (layout.columnCount, 80);
    EXPECT_EQ (layout.columnOfStrip[12], 79);
    EXPECT_FALSE (layout.shows (80));
    EXPECT_FALSE (layout.shows (-1));
}
