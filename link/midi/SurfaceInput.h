// What the control surface's buttons, V-pots, jog wheel and faders do to the mixer: every
// change goes through the parameters' own operations, so it reaches the console and every
// page like an edit on the screen, and the feedback then updates the surface. Runs on the
// message thread (the MIDI layer posts the input there).
#pragma once

#include "link/midi/ControlSurface.h"
#include "link/midi/SurfaceControls.h"
#include "link/midi/SurfacePages.h"

class Cparam;

class SurfaceInput : public SurfaceControls
{
public:
    SurfaceInput (ControlSurface& surface, SurfacePages& pages);

    void buttonPressed (SurfaceButton row, int number) override;
    void buttonReleased (SurfaceButton row, int number) override;
    void vpotTurned (int strip, int delta) override;
    void jogTurned (bool clockwise) override;
    void faderTouched (int strip, bool touched) override;
    void faderMoved (int strip, int position) override;

    /** Cursor key 0-4 (up, down, left, right, zoom); fromJog: the jog wheel's step. */
    void cursorKey (int key, bool fromJog);

private:
    void pressStripButton (SurfaceButton row, int strip);
    void pressSwitch (int channel);
    void pressMute (int channel);
    void pressSelect (int channel);
    void pressVpot (int strip);
    void chooseEncoderMode (int mode);
    void pressEffectUnit (int unit);
    void pressConsoleScreen (int screen);
    void turnStripVpot (int strip, int channel, int delta);
    void turnEqVpot (int strip, int delta);
    /** The send a fader or mute button shows while sends are on the faders, or null. */
    Cparam* sendShownOn (int channel, bool level);
    /** Effect parameter `param` of unit 1-8 while it is one of the type's, else null. */
    Cparam* fxParam (int unit, int param);

    ControlSurface& surface;
    SurfacePages& pages;
};
