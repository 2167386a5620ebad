// Turns a press or release of a talk key into the talkback state: a latched path toggles
// on each press, an unlatched one talks while held. The main section's talk buttons, the
// talkback pages and the keyboard commands all call it.
#pragma once

class Croot;

/** which: 0 talkback A, 1 talkback B, of `console`. The state is set (notified) and sent at
    once, also when it did not change. */
void setTalkbackFromButton (Croot& console, int which, bool pressed);
