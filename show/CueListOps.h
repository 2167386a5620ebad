// The cue list's operations as pure functions on the cue numbers of the used part of a list
// (packed at the top of the show and sorted): the numbers offered for a new cue, adding, giving
// a cue a new number, inserting with renumbering of the cues that follow, and deleting. Each
// gives the list it leads to as slots (which old cue goes where, under which number), and the
// cue page applies that to its show, or turns it into the console's show commands. Cue numbers
// are major * 100 + minor * 10 + sub; 0 is an empty slot.
#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace cuelist
{
inline constexpr int maxCues = 500;
inline constexpr int maxNumber = 50000; // 500.0.0

enum Level
{
    major = 0, // x.0.0
    minor = 1, // x.y.0
    sub = 2,   // x.y.s
};

Level levelOf (int number) noexcept;

/** "1.2.3" for 123. */
juce::String numberText (int number);
/** A list's index column: the major, major.minor or the whole number, each level indented by
    `indentStep` more blanks (" 1", "   1.2", "     1.2.3" for 2); empty for 0. */
juce::String indexText (int number, int indentStep = 2);

/** The three numbers the number selector offers (major, minor and sub level) and which of them
    the cues after the row already take (shown in brackets). */
struct Choices
{
    std::array<int, 3> numbers { 100, 10, 1 };
    std::array<bool, 3> taken {};

    juce::String label (int level) const;
};

/** The numbers for a new cue after the cue at `row` (nothing at `row`: after cue 0.0.0). */
Choices nextNumbers (std::span<const int> list, int row);
/** The numbers around a cue's own number; the level of its own number is `ownLevel`. */
Choices ownNumbers (int number, int& ownLevel);

/** A number typed into the selector: "3" is 3.0.0, "1.2" 1.2.0, "1.2.3" 1.2.3. Nothing when the
    text does not read as a cue number, or a part is out of its range (major 0..500, minor and
    sub 0..9, the whole 1.0.0 .. 500.0.0). */
std::optional<int> parseTypedNumber (const juce::String& typed);

/** One cue of a list an operation leads to: the old cue it is (-1: the new cue) and its number. */
struct Slot
{
    int from = -1;
    int number = 0;
    bool operator== (const Slot&) const = default;
};
using Layout = std::vector<Slot>;

/** Where old cue `oldIndex` went, -1 when it is gone. */
int indexAfter (const Layout& layout, int oldIndex);

/** A new cue at `position` (or after, to keep the order) numbered with the choice of `level`; a
    number some cue from `position` on already has moves the choice one level finer. */
struct AddResult
{
    bool added = false; // false: no free number at any finer level, a bad position, or a full list
    int number = 0;
    int level = 0;      // the level the number was taken from
    Layout list;
    int selected = -1;  // the new cue
};
AddResult add (std::span<const int> list, int position, const Choices& choices, int level);

/** Cue `row` under the number `number`: moved to its place in the order; a cue that already has
    the number is replaced (after the question). */
struct RenumberResult
{
    bool unchanged = true; // the cue has that number already (or there is no such cue)
    int replaces = -1;     // old index of the cue that has the number, -1 none
    Layout list;
    int selected = -1;
};
RenumberResult renumber (std::span<const int> list, int row, int number);

/** A new cue with the number of cue `row` (`number`, at its own level) in front of it: the cues
    that would clash with it or fall out of order take the next number at that level. A cue that
    cannot take the next number (x.y.9, the x.9 family, the 500 family) is dropped instead, and a
    list that would grow past 500 cues drops its last cue; each drop is asked about first. */
struct InsertPlan
{
    bool possible = false;
    bool plain = false;        // no cue has the number: the new cue only takes its place
    Level level = major;
    int moved = 0;             // cues that take the next number (the run), dropped ones included
    int runLast = -1;          // old index of the last cue of the run
    std::vector<int> dropped;  // old indexes of the cues the level drops (a whole family)
    int droppedLast = -1;      // old index of the cue dropped to stay within 500, -1 none
    Layout list;
    int selected = -1;
};
InsertPlan planInsert (std::span<const int> list, int row, int number);

/** The list without cue `row`. */
Layout remove (std::span<const int> list, int row);

/** A show's cue slots (0 an empty slot) after an operation wrote its list over the slots up to
    `joined`: cues kept behind an empty slot that the list now reaches join it only as far as
    they carry its order on. The first slot from `joined` on whose number is not above the one
    before it (it must be emptied, and the cues after it stay kept behind it), -1 when every
    cue the list reaches is in order. */
int firstJoinedOutOfOrder (std::span<const int> slots, int joined);
} // namespace cuelist
