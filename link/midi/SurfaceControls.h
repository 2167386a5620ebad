// What the user does on the control surface, in the surface's own terms; the Mackie driver
// decodes MIDI into these calls and the surface input turns them into mixing.
#pragma once

#include "link/midi/SurfaceButtons.h"

class SurfaceControls
{
public:
    virtual ~SurfaceControls() = default;

    virtual void buttonPressed (SurfaceButton row, int number) = 0;
    virtual void buttonReleased (SurfaceButton row, int number) = 0;
    /** delta: detents, negative counter-clockwise. */
    virtual void vpotTurned (int strip, int delta) = 0;
    /** The jog wheel: clockwise or counter-clockwise by one step. */
    virtual void jogTurned (bool clockwise) = 0;
    /** A finger on a fader (strip 0-7 or 8) or off it again. */
    virtual void faderTouched (int strip, bool touched) = 0;
    /** strip 0-7 or 8 (master); position 0..16383. */
    virtual void faderMoved (int strip, int position) = 0;
};
