// Turns a press or release of a talk key into the talkback state: a latched path toggles
// on each press, an unlatched one talks while held. The main section's talk buttons, the
// talkback pages and the keyboard commands all call it.
#pragma once

/** which: 0 talkback A, 1 talkback B. The state is set (notified) and sent at once, also
    when it did not change. */
void setTalkbackFromButton (int which, bool pressed);
