// The saved-state slots of the windows, one per window, in the order the preferences tree
// keeps them ("-guiprefs/windows"), and the number of pin flags ("-guiprefs/winontop") the tool
// windows' pins are kept in. Which tool window has which slot and pin is its row's business
// (app/windows/ToolWindowTable.cpp), which the build checks against these counts.
#pragma once

constexpr int windowSlotCount = 29;
/** The main window's slot; every other slot is one tool window's. */
constexpr int mainWindowSlot = 0;
constexpr int windowPinCount = 16;

/** Name of each window-state slot; the slot number is also the node index. */
extern const char* const gWindowSlotNames[windowSlotCount];
