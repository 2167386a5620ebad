// What the surface feedback asks of the hardware, in the surface's own terms: lamps, V-pot
// rings, motor faders, the strips' two display rows and the 12-character assignment display.
// The Mackie driver turns these into MIDI.
#pragma once

#include "link/midi/SurfaceButtons.h"

class SurfaceDevice
{
public:
    static constexpr int stripCount = 8;
    /** The master fader's strip number. */
    static constexpr int masterStrip = 8;
    /** Motor fader positions run 0 .. faderTravel - 1. */
    static constexpr int faderTravel = 16384;
    static constexpr int ringPositions = 11;
    static constexpr int displayCells = 12;
    static constexpr int stripTextLength = 6;

    virtual ~SurfaceDevice() = default;

    virtual void setLamp (SurfaceButton row, int number, LampState state) = 0;
    /** position 1..ringPositions lights one dot; 0 switches the ring off. */
    virtual void setRing (int strip, int position) = 0;
    /** strip 0-7, or masterStrip; position 0 .. faderTravel - 1. */
    virtual void moveFader (int strip, int position) = 0;
    /** One character of the assignment display, position 0-11 from the left. */
    virtual void setDisplayCell (int position, char c) = 0;
    /** Both rows of a strip's display at once (each padded or cut to six characters). */
    virtual void showStripText (int strip, const char* upper, const char* lower) = 0;
    /** Keeps the strip's part of the lower row; with sendSoon the whole row goes out
        within 100 ms in its latest form. */
    virtual void keepLowerText (int strip, const char* lower, bool sendSoon) = 0;
};
