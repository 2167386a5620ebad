#include "model/seams/HeadampControls.h"

namespace
{
bool noHeadamp (int, HeadampControls&) { return false; }
}

constinit InstalledSeam<HeadampControlsLookup> headampControlsSeam { noHeadamp };

bool findHeadampControls (int input, HeadampControls& controls)
{
    controls = {};
    return headampControlsSeam.get() (input, controls) && controls.gain != nullptr;
}
