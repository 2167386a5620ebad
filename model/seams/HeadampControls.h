// How a channel's preamp finds the gain and phantom power of the head amplifier that
// feeds it under the current routing of its own console tree. The head-amplifier lookup
// installs its function here; until then no input has a head amplifier the editor may
// control.
#pragma once

#include "platform/InstalledSeam.h"

class Cparam;
class Croot;

struct HeadampControls
{
    Cparam* gain = nullptr;
    Cparam* phantom = nullptr;
};

/** input is config source − 1 (-1: none); true with the controls when a remote-controllable
    head amplifier of `console` feeds it. */
using HeadampControlsLookup = bool (const Croot& console, int input, HeadampControls& controls);

/** Where the head-amplifier lookup installs itself; until then no input has one. */
extern InstalledSeam<HeadampControlsLookup> headampControlsSeam;

/** The installed lookup in `console`; false (and no controls) without a tree, a lookup or a
    gain. */
bool findHeadampControls (const Croot* console, int input, HeadampControls& controls);
