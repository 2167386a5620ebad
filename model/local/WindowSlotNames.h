// The saved-state slots of the windows, one per window, in the order the preferences tree
// keeps them ("-guiprefs/windows"), and the number of pin flags ("-guiprefs/winontop") the tool
// windows' pins are kept in. Which tool window has which slot and pin is its row's business
// (app/windows/ToolWindowTable.cpp), which the build checks against these counts.
#pragma once

#include <span>
#include <string_view>

constexpr int windowSlotCount = 29;
/** The main window's slot; every other slot is one tool window's. */
constexpr int mainWindowSlot = 0;
constexpr int windowPinCount = 16;

/** Name of each window-state slot; the slot number is also the node index. */
extern const char* const gWindowSlotNames[windowSlotCount];

/** True when every slot has a name and no two share one: a slot left without its name would
    be a node without a name in the preferences, and two of one name would read and write one
    slot's node for both windows. The build checks gWindowSlotNames with it. */
constexpr bool eachSlotNamedOnce (std::span<const char* const> names)
{
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (names[i] == nullptr || std::string_view (names[i]).empty())
            return false;
        for (size_t j = 0; j < i; ++j)
            if (std::string_view (names[j]) == names[i])
                return false;
    }
    return true;
}
