// The saved-state slots of the tool windows, one per window, in the order the
// preferences tree keeps them ("-guiprefs/windows").
#pragma once

constexpr int windowSlotCount = 29;

/** Name of each window-state slot; the slot number is also the node index. */
extern const char* const gWindowSlotNames[windowSlotCount];
