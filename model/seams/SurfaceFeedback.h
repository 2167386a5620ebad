// What the model's change hooks ask of the MIDI control surface. The surface driver
// installs itself here; until then (and in tests that install a recorder) the default
// does nothing, answers "not on the surface" and sends nothing.
#pragma once

#include "platform/InstalledSeam.h"

class Cparam;
class Cpeqband;

class SurfaceFeedback
{
public:
    virtual ~SurfaceFeedback() = default;

    // The surface's own state that the hooks test before calling it.
    /** The editor's local tree exists (the surface reads it). */
    virtual bool hasLocalTree() { return false; }
    /** The surface is switched on. */
    virtual bool isEnabled() { return false; }
    /** The V-pot encoder mode 0..5 (0 gain, 2 pan, 4 equaliser, odd user sets). */
    virtual int encoderMode() { return 2; }
    /** An effect unit's parameters are on the V-pots and faders. */
    virtual bool isEffectOnFaders() { return false; }

    /** The surface strip 0..7 that shows a channel (0-79), -1 when none. */
    virtual int stripOfChannel (int) { return -1; }

    virtual void showChannelName (int) {}
    virtual void showAssignment() {}
    /** Always true. */
    virtual bool setMuteLed (int, int) { return true; }
    /** False when a new position was sent, true when nothing was sent. */
    virtual bool setFader (int, int) { return true; }
    virtual void setMasterFader (int) {}
    /** True when a new LED state was sent. */
    virtual bool setSwitchLed (int, int) { return false; }
    /** False when it changed the LED, true otherwise. */
    virtual bool setSwitchLedForPan (int, int) { return true; }
    virtual void setSwitchLedForGain (int, int) {}
    virtual void setSwitchLedForEq (int, int) {}
    virtual void setSoloLed (int, int) {}
    virtual void showPan (int, Cparam*) {}
    virtual void showGain (int, Cparam*) {}
    virtual void showTrim (int, Cparam*) {}
    virtual void showEqBand (int, Cpeqband*) {}
    virtual void showFxParam (int, int, int) {}
    /** An effect unit's type changed: the effect parameters on the surface are shown again. */
    virtual void applyEncoderMode() {}
    virtual void sendMidiShort (int, int, int) {}
    /** Every feedback cache back to its reset value; run when the surface mode node is built. */
    virtual void resetSurfaceState() {}

    // Whole-surface refreshes the mixer rules ask for when the bank, mode or selection moves.
    /** Lights the select LED of a channel (-stat/selidx) and shows it in the assignment display. */
    virtual void setSelectedChannel (int) {}
    /** Moves the bank for sends on faders (or back) and rebuilds the strips. */
    virtual void refreshBank() {}
    virtual void refreshStrips() {}
    /** Re-applies the V-pot assignment (encoder mode or an effect unit's parameters). */
    virtual void refreshFxParams() {}
    /** Forgets the eight faders' last positions so the next refresh sends them all. */
    virtual void forgetFaderPositions() {}
};

/** Where the surface driver installs itself; the do-nothing surface until then. */
extern InstalledSeam<SurfaceFeedback> surfaceFeedbackSeam;

/** The installed surface, or the do-nothing one. Never null. */
inline SurfaceFeedback& getSurfaceFeedback() { return surfaceFeedbackSeam.get(); }
