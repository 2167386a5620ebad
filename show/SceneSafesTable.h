// The console show's safes page as data: its ten groups (one per show-wide safe mask: the mask,
// the column title, the captions of its bits, where its column and its "All" button sit), and
// the page's rows made from them: two painted panels, the titles, one tick per mask bit and
// each group's "All" button.
#pragma once

#include "controls/pages/ControlRow.h"

#include <span>

struct SafeGroup
{
    const char* mask;                    // path of the console show's mask
    int allOnes;                         // the mask with every bit of the group set
    std::span<const char* const> labels; // bit 0 first
    juce::Point<int> firstToggle;        // the others follow 20 pixels below one another
    int toggleWidth;
    juce::Point<int> allButton;          // 40 x 26
};

/** The ten groups in the order of the show's masks: "inputs" .. "effects". */
std::span<const SafeGroup> sceneSafeGroups();

/** The page's rows: the painted panels and titles, then every group's ticks in group order. */
std::span<const ControlRow> sceneSafesRows();

/** The id of the "All" button of group 0..9 ("all0".."all9"). */
const char* sceneSafeAllId (int group);

/** The index in sceneSafesRows() of the tick of bit `bit` of group `group`; -1 for none. */
int sceneSafeRowOf (int group, int bit);
