// Where things sit on the surface that its feedback and its input must agree on: the
// equaliser band a strip's V-pot shows, and the send a fader shows while sends are on the
// faders.
#pragma once

class Cchsend;

/** The band (0-based) of the selected channel's equaliser on strip 0-7: two strips per band,
    so four-band channels fit, and six-band strips (buses and up) show bands 1, 3, 4 and 6. */
int eqBandOnStrip (int strip, int selectedChannel) noexcept;

/** With sends on the faders: the send that the fader of `channel` shows (the selected
    channel's send to that bus, or that channel's send to the selected bus); else null. */
Cchsend* sendShownOnFader (int channel) noexcept;
