/*
 * Implements the cue list operations on a sorted span of cue numbers. Each operation builds a
 * Layout of slots that gives, for every cue of the resulting list, the old index it comes from (-1
 * for a new cue) and its number, plus the flags and indexes the cue page needs for its questions.
 * The functions keep no state and only read the list. withNewCue is the shared step that places a
 * new cue among the cues from a position on; add, and planInsert when nothing clashes, both end in
 * it. nextNumbers and ownNumbers fill the Choices that add and the page then read by level.
 */
#include "show/CueListOps.h"

#include <algorithm>

namespace cuelist
{
namespace
{
// Step between neighbouring numbers at each Level, indexed by the level: a major step is 1.0.0, a
// minor step 0.1.0 and a sub step 0.0.1.
constexpr int stepOf[3] = { 100, 10, 1 };

// An out-of-range row, including -1, reads as 0, the empty number, so nextNumbers then offers
// 1.0.0, 0.1.0 and 0.0.1.
int numberAt (std::span<const int> list, int row) { return row >= 0 && row < (int) list.size() ? list[(size_t) row] : 0; }

/** The next number of a cue at a level would leave its family: x.y.9 at the sub level, x.9.s
    at the minor level, 500.y.s at the major level. */
bool leavesFamily (int number, Level level)
{
    switch (level)
    {
        // 499.0.0 (49900) may still step to 500.0.0, but any 500.y.s would pass maxNumber.
        case major: return number + 100 > maxNumber;
        case minor: return number % 100 / 10 == 9;
        case sub: return number % 10 == 9;
    }
    // A value outside the three levels counts as leaving, so planInsert drops the cue rather than
    // renumbering it.
    return true;
}

/** The cues of `list` in order with the new cue (numbered `number`) after every cue from
    `from` on whose number is not above it. */
Layout withNewCue (std::span<const int> list, int from, int number, int& selected)
{
    Layout layout;
    const int n = (int) list.size();
    for (int i = 0; i < from; ++i)
        layout.push_back ({ i, list[(size_t) i] });
    std::vector<Slot> above;
    // Cues before `from` keep their place; from `from` on, cues not above the number (an equal one
    // too) stay ahead of the new cue and larger ones follow it. For 1.0.0, 2.0.0, 3.0.0 with from
    // 1 and number 250, the result is 1.0.0, 2.0.0, new 2.5.0, 3.0.0 with selected 2.
    for (int i = from; i < n; ++i)
        (list[(size_t) i] > number ? above : layout).push_back ({ i, list[(size_t) i] });
    selected = (int) layout.size();
    layout.push_back ({ -1, number });
    layout.insert (layout.end(), above.begin(), above.end());
    return layout;
}
} // namespace

Level levelOf (int number) noexcept
{
    // 120 is minor (1.2.0), 123 sub and 300 major; 0 also falls in major.
    if (number % 100 == 0)
        return major;
    return number % 10 == 0 ? minor : sub;
}

juce::String numberText (int number)
{
    return juce::String (number / 100) + "." + juce::String (number % 100 / 10) + "." + juce::String (number % 10);
}

juce::String indexText (int number, int indentStep)
{
    if (number == 0)
        return {};
    const auto level = levelOf (number);
    // One blank plus indentStep per level: with the default 2, 1.2.0 gets three blanks before
    // "1.2".
    const auto indent = juce::String::repeatedString (" ", 1 + indentStep * (int) level);
    switch (level)
    {
        case major: return indent + juce::String (number / 100);
        case minor: return indent + juce::String (number / 100) + "." + juce::String (number % 100 / 10);
        case sub: break;
    }
    return indent + numberText (number);
}

juce::String Choices::label (int level) const
{
    if (level < 0 || level > 2)
        return {};
    const int n = numbers[(size_t) level];
    juce::String text = juce::String (n / 100);
    if (level >= 1)
        text << "." << n % 100 / 10;
    if (level == 2)
        text << "." << n % 10;
    // Only the digits down to the level are shown, so the minor choice 130 reads 1.3, or [1.3]
    // when a later cue already takes it.
    return taken[(size_t) level] ? "[" + text + "]" : text;
}

Choices nextNumbers (std::span<const int> list, int row)
{
    const int n = numberAt (list, row);
    Choices choices;
    // Each level rounds n down to that level and adds one step: for n = 123 this gives 2.0.0,
    // 1.3.0 and 1.2.4.
    choices.numbers = { (n / 100 + 1) * 100, (n / 10 + 1) * 10, n + 1 };
    for (int level = 0; level < 3; ++level)
    {
        const int c = choices.numbers[(size_t) level];
        // The first later cue at or above the choice; else the last one looked at.
        int v = 0;
        for (int i = std::max (row + 1, 0); i < (int) list.size(); ++i)
        {
            v = list[(size_t) i];
            if (v >= c)
                break;
        }
        // A choice is taken when the first later cue at or above it lies in its family. For 1.2.3,
        // 1.2.5, 2.0.0 at row 0, the major choice 200 meets 200 and is taken, 130 meets 200
        // (prefix 200) and 124 meets 125, so both stay free.
        const int prefix = level == 0 ? v / 100 * 100 : level == 1 ? v / 10 * 10 : v;
        choices.taken[(size_t) level] = c == prefix;
    }
    return choices;
}

Choices ownNumbers (int number, int& ownLevel)
{
    Choices choices;
    // ownLevel ends at the finest nonzero digit. Coarser slots hold the number cut to their level
    // and finer slots the next number, so 120 gives 1.0.0, 1.2.0, 1.2.1 at minor and 100 gives
    // 1.0.0, 1.1.0, 1.0.1 at major.
    ownLevel = major;
    choices.numbers[0] = number / 100 * 100;
    if (number % 100 / 10 == 0)
        choices.numbers[1] = number / 10 * 10 + 10;
    else
    {
        choices.numbers[1] = number / 10 * 10;
        ownLevel = minor;
    }
    if (number % 10 == 0)
        choices.numbers[2] = number + 1;
    else
    {
        choices.numbers[2] = number;
        ownLevel = sub;
    }
    return choices;
}

std::optional<int> parseTypedNumber (const juce::String& typed)
{
    const auto text = typed.trim();
    juce::StringArray parts;
    // The text is split on dots only; a part that is empty, longer than three characters or not
    // all digits rejects it.
    parts.addTokens (text, ".", "");
    if (parts.isEmpty() || parts.size() > 3)
        return std::nullopt;

    int values[3] = { 0, 0, 0 };
    for (int i = 0; i < parts.size(); ++i)
    {
        const auto part = parts[i];
        if (part.isEmpty() || part.length() > 3 || ! part.containsOnly ("0123456789"))
            return std::nullopt;
        values[i] = part.getIntValue();
    }
    // Each part is checked before combining, so "1.10" fails here rather than reading as 2.0.0.
    const int limits[3] = { maxNumber / 100, 9, 9 };
    for (int i = 0; i < 3; ++i)
        if (values[i] > limits[i])
            return std::nullopt;

    const int number = values[0] * 100 + values[1] * 10 + values[2];
    // The whole must lie in 1.0.0..500.0.0: "0.5" (50) and "500.1" (50010) are refused.
    if (number < 100 || number > maxNumber)
        return std::nullopt;
    return number;
}

int indexAfter (const Layout& layout, int oldIndex)
{
    // A negative index, such as -1 for no current cue, is never looked up, because a new cue's
    // slot also has from -1 and must not match.
    if (oldIndex < 0)
        return -1;
    for (size_t i = 0; i < layout.size(); ++i)
        if (layout[i].from == oldIndex)
            return (int) i;
    return -1;
}

AddResult add (std::span<const int> list, int position, const Choices& choices, int level)
{
    AddResult result;
    const int n = (int) list.size();
    // A position past the end, a list already holding maxCues cues or a level outside 0..2 gives
    // added false.
    if (position < 0 || position > n || n >= maxCues || level < 0 || level > 2)
        return result;

    for (int lv = level; lv < 3; ++lv)
    {
        const int c = choices.numbers[(size_t) lv];
        if (c <= 0 || c > maxNumber)
            continue;
        // Only cues from position on are checked. For 1.0.0, 1.1.0, 2.0.0 at position 1 with
        // choices 2.0.0, 1.1.0, 1.0.1 from major, both coarser numbers clash, so 1.0.1 goes in at
        // sub: 1.0.0, new 1.0.1, 1.1.0, 2.0.0.
        const bool clash = std::find (list.begin() + position, list.end(), c) != list.end();
        if (clash)
            continue;
        result.added = true;
        result.number = c;
        result.level = lv;
        result.list = withNewCue (list, position, c, result.selected);
        return result;
    }
    return result;
}

RenumberResult renumber (std::span<const int> list, int row, int number)
{
    RenumberResult result;
    const int n = (int) list.size();
    // A missing row, the row's own number or a number outside 1..maxNumber leaves unchanged true
    // and the list empty.
    if (row < 0 || row >= n || list[(size_t) row] == number || number < 1 || number > maxNumber)
        return result;

    result.unchanged = false;
    for (int i = 0; i < n; ++i)
    {
        if (i == row)
            continue;
        const int v = list[(size_t) i];
        // The cue that has the number is left out and the renumbered cue takes its slot. For
        // 1.0.0, 2.0.0, 3.0.0, setting row 0 to 2.0.0 gives row 0 as 2.0.0, then 3.0.0, with
        // replaces 1.
        if (v == number)
        {
            result.replaces = i;
            result.selected = (int) result.list.size();
            result.list.push_back ({ row, number });
            continue;
        }
        // Otherwise the cue goes in front of the first larger number, and in a sorted list an
        // equal number comes first, so selected is set once. For example, row 0 to 2.5.0 gives
        // 2.0.0, 2.5.0, 3.0.0 with selected 1.
        if (v > number && result.selected < 0)
        {
            result.selected = (int) result.list.size();
            result.list.push_back ({ row, number });
        }
        result.list.push_back ({ i, v });
    }
    // When no cue is larger, the renumbered cue goes last.
    if (result.selected < 0)
    {
        result.selected = (int) result.list.size();
        result.list.push_back ({ row, number });
    }
    return result;
}

InsertPlan planInsert (std::span<const int> list, int row, int number)
{
    InsertPlan plan;
    const int n = (int) list.size();
    if (number < 1 || number > maxNumber || row < 0 || row > n)
        return plan;

    // Only a cue from row on with exactly the number forces renumbering; without one, the new cue
    // is placed as add places it.
    const auto found = std::find (list.begin() + row, list.end(), number);
    if (found == list.end())
    {
        plan.plain = true;
        plan.list = withNewCue (list, row, number, plan.selected);
    }
    else
    {
        const int first = (int) (found - list.begin());
        plan.level = levelOf (number);
        const int step = stepOf[plan.level];

        for (int i = 0; i < first; ++i)
            plan.list.push_back ({ i, list[(size_t) i] });
        plan.selected = first;
        plan.list.push_back ({ -1, number });

        // The run: every cue that the new cue, or a cue moved before it, would reach or pass
        // takes the next number at the level; one that would leave its family is dropped.
        // A dropped cue takes the cues below it in its family along (x.9 its x.9.s).
        int top = number;
        int droppedFamily = -1;
        int i = first;
        for (; i < n; ++i)
        {
            const int v = list[(size_t) i];
            const bool inDroppedFamily = droppedFamily >= 0 && v / step == droppedFamily;
            // At minor level, inserting 1.2.0 in front of 1.2.0, 1.2.5, 1.3.0 moves them to 1.3.0,
            // 1.3.5, 1.4.0. Each moved cue raises top to its new number, so 125 <= 130 and then
            // 130 <= 135 are reached.
            if (v > top && ! inDroppedFamily)
                break;
            ++plan.moved;
            plan.runLast = i;
            // A dropped cue pushes nothing. droppedFamily (its number divided by the step) keeps
            // the later cues of that family in the run to be dropped too, even above top, as
            // 1.9.0's 1.9.x at minor level.
            if (inDroppedFamily || leavesFamily (v, plan.level))
            {
                plan.dropped.push_back (i);
                droppedFamily = v / step;
                continue;
            }
            top = std::max (top, v + step);
            plan.list.push_back ({ i, v + step });
        }
        for (; i < n; ++i)
            plan.list.push_back ({ i, list[(size_t) i] });
    }

    // Past maxCues slots, the last slot is recorded in droppedLast and removed.
    if ((int) plan.list.size() > maxCues)
    {
        if (plan.list.back().from < 0)
            return InsertPlan {}; // the new cue itself would be the one past the end
        plan.droppedLast = plan.list.back().from;
        plan.list.pop_back();
    }
    plan.possible = true;
    return plan;
}

Layout remove (std::span<const int> list, int row)
{
    Layout layout;
    for (int i = 0; i < (int) list.size(); ++i)
        if (i != row)
            layout.push_back ({ i, list[(size_t) i] });
    return layout;
}

int firstJoinedOutOfOrder (std::span<const int> slots, int joined)
{
    // The loop starts at 1 at least, since slot 0 has no predecessor, and stops at the first empty
    // slot: slots 1.0.0, 2.0.0, 3.0.0, 2.5.0 with joined 3 give 3.
    for (int i = std::max (joined, 1); i < (int) slots.size() && slots[(size_t) i] != 0; ++i)
        if (slots[(size_t) i] <= slots[(size_t) i - 1])
            return i;
    return -1;
}
} // namespace cuelist
