/*
 * Installs by default a lookup that finds no head amplifier, and wraps whichever lookup is
 * installed with a tree and gain check.
 */
#include "model/seams/HeadampControls.h"

namespace
{
bool noHeadamp (const Croot&, int, HeadampControls&) { return false; }
}

constinit InstalledSeam<HeadampControlsLookup> headampControlsSeam { noHeadamp };

bool findHeadampControls (const Croot* console, int input, HeadampControls& controls)
{
    // Cleared first so that a false answer never leaves pointers from an earlier call in the
    // caller's controls.
    controls = {};
    // A lookup that answers true but gives no gain still counts as no head amplifier.
    return console != nullptr && headampControlsSeam.get() (*console, input, controls) && controls.gain != nullptr;
}
