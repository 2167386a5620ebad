// The utility pop-up's buttons, top to bottom, with the window each opens.
#include "controls/popups/UtilitySelect.h"

#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"

namespace
{
// The analyser shows the console's own analysis, so there is nothing to show offline.
const WindowChoice utilityChoices[] = {
    { "Main Meter", ToolWindowId::mainMeter },
    { "RTA", ToolWindowId::rta, true },
    { "Bus 1-8", ToolWindowId::buses1 },
    { "Bus 9-16", ToolWindowId::buses2 },
    { "Mtx/Main", ToolWindowId::matrix },
    { "DCA 1-8", ToolWindowId::dcas },
    { "User 1", ToolWindowId::user1 },
    { "User 2", ToolWindowId::user2 },
    { "DCA Spill", ToolWindowId::dcaSpill },
};

constexpr int firstUserBank = 6; // banks 7 and 8 are the two user banks
} // namespace

UtilitySelect::UtilitySelect (PageActions& actions, Croot& console) : WindowListSelect (actions, console, utilityChoices, 288)
{
    if (console.guiprefs == nullptr)
        return;
    for (int u = 0; u < 2; ++u)
        getButton (firstUserRow + u).setButtonText (console.guiprefs->banks[firstUserBank + u]->name->textCopy());
}
