// What the control surface needs from the pages of the user-assignable controls and the
// recorder: the user buttons and encoders of the current set, and the recorder's transport.
// The application fills it in; the default does nothing.
#pragma once

class Cparam;

class SurfacePages
{
public:
    virtual ~SurfacePages() = default;

    /** User button 0-6 of set 0-2 (A, B, C) pressed. */
    virtual void pressUserButton (int set, int button) { (void) set; (void) button; }
    /** User encoder 0-3 of set 0-2 turned by delta steps. */
    virtual void turnUserEncoder (int set, int encoder, int delta) { (void) set; (void) encoder; (void) delta; }
    /** Shows the four encoders of a set again (through ControlSurface::showUserEncoder). */
    virtual void refreshUserEncoders (int set) { (void) set; }
    /** The recorder's transport: 0 stop, 1 play, 2 rewind, 3 forward, 4 record. */
    virtual void transport (int command) { (void) command; }
};
