// Stepping the selection through the active bank (see SelectedChannelStepping.h).
#include "surface/SelectedChannelStepping.h"

#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "surface/FaderBankLayout.h"

namespace
{
// An active-bank index outside 0 to userBankCount − 1 gives null, and both functions below then do
// nothing.
const Cuserbank* activeBank (const Clocalprefs& prefs)
{
    const int bank = prefs.activebank->getValue();
    return bank >= 0 && bank < userBankCount ? prefs.banks[bank] : nullptr;
}
} // namespace

void stepSelectedChannel (Croot& console, int step)
{
    auto* prefs = console.guiprefs;
    const auto* bank = prefs != nullptr ? activeBank (*prefs) : nullptr;
    if (bank == nullptr || console.selidx == nullptr || (step != 1 && step != -1))
        return;

    // For example, active column 3 with step −1 looks at column 2. A console strip there moves
    // only the selection; the active column follows later through followSelectionInActiveBank. A
    // DCA there moves the active column by the same step, and any other entry changes nothing.
    const int column = prefs->activechannel->getValue() + step;
    const int strip = faderBankEntry (*bank, column);
    if (DeskStrips::isConsoleStrip (strip))
        console.selidx->setValue (strip);
    else if (DeskStrips::isDca (strip))
        prefs->activechannel->stepBy (step);
}

void followSelectionInActiveBank (Croot& console)
{
    auto* prefs = console.guiprefs;
    const auto* bank = prefs != nullptr ? activeBank (*prefs) : nullptr;
    if (bank == nullptr || console.selidx == nullptr)
        return;
    // Gives −1 when no column shows the selected strip, and the active column is then left as it
    // is.
    const int column = faderBankColumnOf (*bank, console.selidx->getValue());
    if (column >= 0)
        prefs->activechannel->setValue (column);
}
