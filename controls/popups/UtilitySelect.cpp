// The utility pop-up's buttons, top to bottom, with the window each opens.
#include "controls/popups/UtilitySelect.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/seams/ConsoleConnection.h"

namespace
{
// The analyser shows the console's own analysis, so there is nothing to show offline.
void openRtaWhenOnline (PopupOwner& owner)
{
    if (isConsoleLinkConnected())
        owner.openRtaWindow();
    else
        showInfoBox ("RTA not available!", "Go online...");
}

const WindowChoice utilityChoices[] = {
    { "Main Meter", 27, [] (PopupOwner& o) { o.openMainMeterWindow(); } },
    { "RTA", 12, openRtaWhenOnline },
    { "Bus 1-8", 13, [] (PopupOwner& o) { o.openBusWindow (0); } },
    { "Bus 9-16", 14, [] (PopupOwner& o) { o.openBusWindow (1); } },
    { "Mtx/Main", 15, [] (PopupOwner& o) { o.openMatrixWindow(); } },
    { "DCA 1-8", 16, [] (PopupOwner& o) { o.openDcaWindow(); } },
    { "User 1", 17, [] (PopupOwner& o) { o.openUserWindow (0); } },
    { "User 2", 18, [] (PopupOwner& o) { o.openUserWindow (1); } },
    { "DCA Spill", 28, [] (PopupOwner& o) { o.openDcaSpillWindow(); } },
};

constexpr int firstUserBank = 6; // banks 7 and 8 are the two user banks
} // namespace

UtilitySelect::UtilitySelect (PopupOwner& owner, Croot& console) : WindowListSelect (owner, console, utilityChoices, 288)
{
    if (console.guiprefs == nullptr)
        return;
    for (int u = 0; u < 2; ++u)
        getButton (firstUserRow + u).setButtonText (console.guiprefs->banks[firstUserBank + u]->name->textCopy());
}
