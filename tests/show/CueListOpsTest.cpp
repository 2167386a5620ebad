// The cue list's operations as tables: the numbers offered for a new cue, adding, renumbering,
// inserting with renumbering (runs, families that cannot move on, a full list) and the numbers
// typed into the selector.
#include "show/CueListOps.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cuelist;

namespace
{
/** The numbers of a layout, in order. */
std::vector<int> numbersOf (const Layout& layout)
{
    std::vector<int> numbers;
    for (const auto& slot : layout)
        numbers.push_back (slot.number);
    return numbers;
}

// Numbers step one minor at a time from 0.1.0, so every minor number up to the end is taken.
// Family 0 holds 0.1.0 to 0.9.0, each later family all ten minors, and the list ends at 50.0.0.
std::vector<int> fullList()
{
    std::vector<int> list;
    for (int i = 0; i < maxCues; ++i)
        list.push_back ((i + 1) * 10); // 0.1.0, 0.2.0, ... 50.0.0
    return list;
}
} // namespace

// A number is major × 100 + minor × 10 + sub, so 123 is 1.2.3. The three labels are the next
// major, minor and sub after the row's cue, with trailing zero levels left out and a taken number
// in brackets.
TEST (CueListNumbers, ChoicesAfterARowAndTheirLabels)
{
    // For 100, 110, 111 at row 1 (1.1.0), the next sub 1.1.1 is taken and bracketed, while 1.2 and
    // 2 are free.
    const struct
    {
        std::vector<int> list;
        int row;
        std::vector<const char*> labels;
    } cases[] = {
        { {}, 0, { "1", "0.1", "0.0.1" } },                          // an empty list
        { { 123 }, 0, { "2", "1.3", "1.2.4" } },                     // the last cue
        { { 123, 124 }, 0, { "2", "1.3", "[1.2.4]" } },               // the next sub number is taken
        { { 100, 200 }, 0, { "[2]", "1.1", "1.0.1" } },               // the next major is taken
        { { 100, 150, 300 }, 0, { "2", "1.1", "1.0.1" } },            // 1.5.0 only passes by
        { { 100, 110, 111 }, 1, { "2", "1.2", "[1.1.1]" } },
    };
    for (const auto& c : cases)
    {
        // With an empty list, row 0 offers the first number of each level: 1, 0.1 and 0.0.1.
        const auto choices = nextNumbers (c.list, c.row);
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ (choices.label (level), juce::String (c.labels[(size_t) level])) << "row " << c.row << " level " << level;
    }

    // ownNumbers sets level to the finest level that is not zero: 123 ends in a sub, 120 in a
    // minor, and 300 has only a major.
    int level = -1;
    const auto own = ownNumbers (123, level);
    EXPECT_EQ (level, sub);
    EXPECT_EQ (own.numbers[(size_t) level], 123) << "the cue's own number is the choice of its own level";
    EXPECT_EQ (ownNumbers (120, level).numbers[(size_t) level], 120);
    EXPECT_EQ (level, minor);
    EXPECT_EQ (ownNumbers (300, level).numbers[(size_t) level], 300);
    EXPECT_EQ (level, major);

    // The deeper the last level shown, the further the text is indented: five spaces before 3.0.5,
    // three before 1.2 and one before 12. A second argument of 1 takes two spaces off, and 0 has
    // no text.
    EXPECT_EQ (indexText (305), "     3.0.5");
    EXPECT_EQ (indexText (120), "   1.2");
    EXPECT_EQ (indexText (1200), " 12");
    EXPECT_EQ (indexText (305, 1), "   3.0.5");
    EXPECT_EQ (indexText (0), "");
}

TEST (CueListNumbers, TypedNumbersAreReadOnlyWithinTheirRanges)
{
    // Spaces around the text are trimmed. The major must be 1 to 500, minor and sub single digits,
    // and 500 takes only zeros below it. Empty parts, signs, letters, a fourth part, a trailing
    // dot and an eleven-digit number are refused.
    const struct
    {
        const char* typed;
        int number; // 0: refused
    } cases[] = {
        { "3", 300 },       { "1.2", 120 },   { " 1.2.3 ", 123 }, { "500", 50000 }, { "500.0.0", 50000 },
        { "0.5", 0 },       { "0", 0 },       { "501", 0 },       { "500.1", 0 },   { "1.12.3", 0 },
        { "1.2.10", 0 },    { "-3", 0 },      { "1.-2", 0 },      { "1..2", 0 },    { "abc", 0 },
        { "", 0 },          { "1.2.3.4", 0 }, { "99999999999", 0 }, { "2.", 0 },
    };
    for (const auto& c : cases)
    {
        const auto parsed = parseTypedNumber (c.typed);
        // A refused text must give no value. An accepted one is compared through value_or(-1), so
        // a missing value fails with the text shown.
        if (c.number == 0)
            EXPECT_FALSE (parsed.has_value()) << c.typed;
        else
            EXPECT_EQ (parsed.value_or (-1), c.number) << c.typed;
    }
}

// add inserts after row with the choices for that row. When the chosen level's number is taken,
// the next finer one is used: 2.0.0 taken after 1.0.0 gives 1.1.0. A taken sub has nothing finer,
// so nothing is added.
TEST (CueListAdd, NewCuesTakeTheChosenLevelOrAFinerOne)
{
    const struct
    {
        std::vector<int> list;
        int row, level;
        bool added;
        int number;
        std::vector<int> after;
    } cases[] = {
        { {}, -1, 0, true, 100, { 100 } },                                 // an empty list gives 1.0.0
        { { 100, 200 }, 0, 0, true, 110, { 100, 110, 200 } },              // 2.0.0 is taken: 1.1.0
        { { 100, 150, 300 }, 0, 0, true, 200, { 100, 150, 200, 300 } },    // in order after 1.5.0
        { { 123, 124 }, 0, 2, false, 0, {} },                              // no finer level than sub
        { { 123 }, 0, 1, true, 130, { 123, 130 } },
    };
    for (const auto& c : cases)
    {
        // Order wins over the position passed: for 100, 150, 300 the new 2.0.0 lands at index 2,
        // after 1.5.0, not at row + 1 = 1.
        const auto result = add (c.list, c.row + 1, nextNumbers (c.list, c.row), c.level);
        EXPECT_EQ (result.added, c.added);
        if (! c.added)
            continue;
        EXPECT_EQ (result.number, c.number);
        EXPECT_EQ (numbersOf (result.list), c.after);
        ASSERT_GE (result.selected, 0);
        // from holds the index a slot had before the operation, and -1 marks a new cue.
        EXPECT_EQ (result.list[(size_t) result.selected].from, -1) << "the selection is the new cue";
    }

    const auto full = fullList();
    // The next major after 50.0.0 is still within range, yet a list already at maxCues takes no
    // more.
    EXPECT_FALSE (add (full, maxCues, nextNumbers (full, maxCues - 1), 0).added) << "a full list takes no cue";
}

TEST (CueListRenumber, ACueMovesToItsPlaceOrReplacesTheOneWithItsNumber)
{
    const std::vector<int> list { 100, 200, 300, 400 };
    const struct
    {
        int row, number;
        bool unchanged;
        int replaces;
        std::vector<int> after;
        std::vector<int> from;
        int selected;
    } cases[] = {
        { 1, 200, true, -1, {}, {}, -1 },
        { 1, 350, false, -1, { 100, 300, 350, 400 }, { 0, 2, 1, 3 }, 2 },
        { 3, 50, false, -1, { 50, 100, 200, 300 }, { 3, 0, 1, 2 }, 0 },
        { 0, 300, false, 2, { 200, 300, 400 }, { 1, 0, 3 }, 1 },
        { 2, 900, false, -1, { 100, 200, 400, 900 }, { 0, 1, 3, 2 }, 3 },
    };
    for (const auto& c : cases)
    {
        const auto result = renumber (list, c.row, c.number);
        EXPECT_EQ (result.unchanged, c.unchanged) << c.number;
        if (c.unchanged)
            continue;
        // Renumbering row 0 to 300 meets the cue at index 2 with that number. replaces is 2, that
        // cue leaves the list, and the rest are 200, 300, 400 with from 1, 0, 3.
        EXPECT_EQ (result.replaces, c.replaces);
        EXPECT_EQ (numbersOf (result.list), c.after);
        // Collects each result slot's old index, in list order.
        std::vector<int> from;
        for (const auto& slot : result.list)
            from.push_back (slot.from);
        EXPECT_EQ (from, c.from);
        EXPECT_EQ (result.selected, c.selected);
    }
}

// planInsert inserts the row's own number, so the cue there and the run right after it at the same
// level each move one step on. A cue with nowhere to go is dropped and its old index listed.
TEST (CueListInsert, RunsMoveOnAtTheirLevelAndWhatCannotMoveIsDropped)
{
    const struct
    {
        const char* what;
        std::vector<int> list;
        int row;
        bool plain;
        int moved;
        std::vector<int> dropped;
        std::vector<int> after;
    } cases[] = {
        { "majors 2 to 3 move on", { 100, 200, 210, 300, 500 }, 1, false, 3, {},
          { 100, 200, 300, 310, 400, 500 } },
        { "one cue only", { 100, 200, 400 }, 1, false, 1, {}, { 100, 200, 300, 400 } },
        { "x.3 to x.9 drops x.9", { 100, 130, 140, 150, 160, 170, 180, 190, 200 }, 1, false, 7, { 7 },
          { 100, 130, 140, 150, 160, 170, 180, 190, 200 } },
        { "x.9 with its sub cues", { 180, 190, 191, 192, 200 }, 0, false, 4, { 1, 2, 3 }, { 180, 190, 200 } },
        { "1.2.8 and 1.2.9 drop 1.2.9", { 100, 128, 129, 130 }, 1, false, 2, { 2 }, { 100, 128, 129, 130 } },
        { "sub run stops at a gap", { 121, 122, 125 }, 0, false, 2, {}, { 121, 122, 123, 125 } },
        // A family without its x.0.0 cue still keeps the order: 3.1.0 moves with the run.
        { "order kept over a missing major", { 200, 250, 310, 500 }, 0, false, 3, {}, { 200, 300, 350, 410, 500 } },
        { "minor run keeps the order too", { 130, 135, 142, 200 }, 0, false, 3, {}, { 130, 140, 145, 152, 200 } },
        { "the 500 family cannot move", { 49900, 50000 }, 0, false, 2, { 1 }, { 49900, 50000 } },
    };
    for (const auto& c : cases)
    {
        // In 100, 200, 210, 300, 500 at row 1, the run 2.0.0, 2.1.0, 3.0.0 moves to 3.0.0, 3.1.0,
        // 4.0.0. That is three cues moved, and 5.0.0 stays because 4.0.0 was free.
        const auto plan = planInsert (c.list, c.row, c.list[(size_t) c.row]);
        ASSERT_TRUE (plan.possible) << c.what;
        EXPECT_EQ (plan.plain, c.plain) << c.what;
        EXPECT_EQ (plan.moved, c.moved) << c.what;
        // A cue at x.9 of its level cannot step on. In the x.3 to x.9 case, 1.9.0 at index 7 is
        // dropped, so the numbers come out as before with the new 1.3.0 in first place.
        EXPECT_EQ (plan.dropped, c.dropped) << c.what;
        EXPECT_EQ (numbersOf (plan.list), c.after) << c.what;
        EXPECT_EQ (plan.list[(size_t) plan.selected].from, -1) << c.what;
        // The expected lists are checked for order too, so a slip in the table itself shows.
        EXPECT_TRUE (std::is_sorted (c.after.begin(), c.after.end())) << c.what;
    }

    // When the number is free, 200 between 100 and 300, the insertion is plain and nothing moves.
    const auto plain = planInsert (std::vector<int> { 100, 300 }, 0, 200);
    EXPECT_TRUE (plain.plain);
    EXPECT_EQ (numbersOf (plain.list), (std::vector<int> { 100, 200, 300 }));
}

TEST (CueListInsert, AFullListNeverGrowsPastItsLastSlot)
{
    const auto full = fullList();
    // Inserting at 0.1.0 moves 0.1 .. 0.8 on, drops 0.9 (its family is full): the count stays.
    const auto inFamily = planInsert (full, 0, 10);
    ASSERT_TRUE (inFamily.possible);
    // droppedLast stays -1 because the drop happens inside family 0, not at the list's end.
    EXPECT_EQ (inFamily.list.size(), (size_t) maxCues);
    EXPECT_EQ (inFamily.droppedLast, -1);

    // Inserting at 1.0.0 moves only 1.0.0 on to 1.1.0, which pushes 1.1.0 on ...; the list would
    // hold 501 cues, so its last one is dropped (after the question).
    const auto atMajor = planInsert (full, 9, 100);
    ASSERT_TRUE (atMajor.possible);
    EXPECT_EQ (atMajor.list.size(), (size_t) maxCues);
    EXPECT_EQ (atMajor.droppedLast, maxCues - 1);
    // No slot of the new list may come from the dropped last index.
    for (const auto& slot : atMajor.list)
        EXPECT_NE (slot.from, maxCues - 1);

    // A plain insertion after the last cue of a full list has nowhere to go.
    EXPECT_FALSE (planInsert (full, maxCues, maxNumber).possible);

    // After removing index 1, indexAfter gives 1 for 2, the old place of 300, and -1 for 1, the
    // removed cue's old place.
    EXPECT_EQ (numbersOf (remove (std::vector<int> { 100, 200, 300 }, 1)), (std::vector<int> { 100, 300 }));
    EXPECT_EQ (indexAfter (remove (std::vector<int> { 100, 200, 300 }, 1), 2), 1);
    EXPECT_EQ (indexAfter (remove (std::vector<int> { 100, 200, 300 }, 1), 1), -1);
}

// firstJoinedOutOfOrder looks only at the slots from index joined on and stops at the first empty
// slot, 0. It returns the index of the first slot not above the slot before it, or -1, so an equal
// number counts as out of order.
TEST (CueListKeptCues, CuesBehindAnEmptySlotJoinOnlyWhileTheyKeepTheOrder)
{
    const struct
    {
        const char* what;
        std::vector<int> slots;
        int joined, stray;
    } cases[] = {
        { "joined in order", { 100, 200, 300, 400, 500, 0 }, 3, -1 },
        { "the first kept cue below the list's end", { 100, 200, 300, 400, 150, 500 }, 4, 4 },
        { "the same number again", { 100, 200, 300, 300 }, 3, 3 },
        { "out of order further on", { 100, 200, 300, 400, 500, 450, 600 }, 4, 5 },
        { "nothing reached: an empty slot first", { 100, 200, 0, 150 }, 2, -1 },
        { "the list's own part is not looked at", { 300, 200, 400, 500 }, 2, -1 },
        { "a list of one slot", { 100 }, 0, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (firstJoinedOutOfOrder (c.slots, c.joined), c.stray) << c.what;
}
