// Which head amplifier feeds an input under the current routing, and whether the editor
// may control it: the gain knob of a channel is the gain of that head amplifier.
#pragma once

#include "model/console/ConsoleParts.h"
#include "model/seams/HeadampControls.h"

class Cheadamp;

/** The head amplifier 0..159 that feeds `input` (a strip's config source minus one: 0..31
    the channel inputs, 32..37 the aux inputs) through the active routing blocks and the user
    input slots; -1 when nothing does. */
int feedingHeadampIndex (const Cconfig& config, int input) noexcept;

/** The head amplifier that feeds `input`, or null. With checkAvailable, also null when the
    editor may not control it: no controllable head amplifier there, head-amplifier control
    split off, or a device on an AES50 port that takes over the head amplifiers it is sent. */
Cheadamp* headampOfChannel (const ConsoleParts& console, int input, bool checkAvailable) noexcept;

/** The gain and phantom power of the controllable head amplifier feeding `input` in
    `console`; what a channel's preamp shows on the control surface. */
bool headampControlsOfConsole (const Croot& console, int input, HeadampControls& controls);

/** Input strips 0..39 fed by `headamp` re-show their gain: their preamp hears of the change
    and their trim is posted again. */
void renotifyStripsFedBy (Cheadamp& headamp);
