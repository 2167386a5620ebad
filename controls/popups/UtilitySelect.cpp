// The utility pop-up's buttons, top to bottom, with the window each opens.
#include "controls/popups/UtilitySelect.h"

namespace
{
// The analyser shows the console's own analysis, so there is nothing to show offline; the
// user windows' buttons carry their banks' names.
const WindowChoice utilityChoices[] = {
    { "Main Meter", ToolWindowId::mainMeter },
    { "RTA", ToolWindowId::rta, true },
    { "Bus 1-8", ToolWindowId::buses1 },
    { "Bus 9-16", ToolWindowId::buses2 },
    { "Mtx/Main", ToolWindowId::matrix },
    { "DCA 1-8", ToolWindowId::dcas },
    { "User 1", ToolWindowId::user1, false, true },
    { "User 2", ToolWindowId::user2, false, true },
    { "DCA Spill", ToolWindowId::dcaSpill },
};
} // namespace

UtilitySelect::UtilitySelect (PageActions& actions, Croot& console) : WindowListSelect (actions, console, utilityChoices, 288) {}
