// How a channel's preamp finds the gain and phantom power of the head amplifier that
// feeds it under the current routing. The head-amplifier lookup installs its function
// here; until then no input has a head amplifier the editor may control.
#pragma once

#include "platform/InstalledSeam.h"

class Cparam;

struct HeadampControls
{
    Cparam* gain = nullptr;
    Cparam* phantom = nullptr;
};

/** input is config source − 1 (-1: none); true with the controls when a remote-controllable
    head amplifier feeds it. */
using HeadampControlsLookup = bool (int input, HeadampControls& controls);

/** Where the head-amplifier lookup installs itself; until then no input has one. */
extern InstalledSeam<HeadampControlsLookup> headampControlsSeam;

/** The installed lookup; false (and no controls) without one or without a gain. */
bool findHeadampControls (int input, HeadampControls& controls);
