// What the model's change hooks ask of the control surface, in mixing terms: channels
// (the surface's one numbering, 0-71 strips, 72-79 DCA groups), fader levels and lamp
// states. The surface driver installs itself here and turns them into its own protocol;
// until then (and in tests that install a recorder) the default does nothing, answers
// "not on the surface" and sends nothing.
#pragma once

#include "platform/InstalledSeam.h"

class Cparam;
class Cpeqband;
class Croot;

/** A fader level as a step of a law: a channel fader's index of 1024, a send level's of 161. */
struct SurfaceLevel
{
    int step = 0;
    int stepCount = 1;
};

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

    /** The surface strip 0..7 that shows a channel, -1 when none. */
    virtual int stripOfChannel (int channel) { (void) channel; return -1; }

    // One channel's controls. A hook hands the surface the console tree whose channel
    // changed: what the surface reads of the channel (its name, its groups), it reads there.
    virtual void showChannelName (const Croot& console, int channel) { (void) console; (void) channel; }
    virtual void showAssignment() {}
    /** The mute lamp of a channel: lit while it is off, blinking while a group of `console`
        mutes it. */
    virtual void showMute (const Croot& console, int channel, bool channelOn)
    {
        (void) console; (void) channel; (void) channelOn;
    }
    /** Moves a channel's motor fader; true when it moved (the surface was sent a new level). */
    virtual bool moveFader (int channel, SurfaceLevel level) { (void) channel; (void) level; return false; }
    virtual void moveMasterFader (SurfaceLevel level) { (void) level; }
    /** The switch-row lamp of a channel; true when its state changed on the surface. */
    virtual bool showSwitch (int channel, bool lit) { (void) channel; (void) lit; return false; }
    /** The switch-row lamp as the main-bus assignment (pan mode only); true when it changed. */
    virtual bool showMainAssignment (int channel, bool assigned) { (void) channel; (void) assigned; return false; }
    /** The switch-row lamp as the phantom power (gain mode only). */
    virtual void showPhantom (int channel, bool on) { (void) channel; (void) on; }
    /** The switch-row lamp as the equaliser switch (equaliser mode only). */
    virtual void showEqOn (int channel, bool on) { (void) channel; (void) on; }
    virtual void showSolo (int channel, bool soloed) { (void) channel; (void) soloed; }
    virtual void showPan (int channel, const Cparam* pan) { (void) channel; (void) pan; }
    virtual void showGain (int channel, const Cparam* gain) { (void) channel; (void) gain; }
    virtual void showTrim (int channel, const Cparam* trim) { (void) channel; (void) trim; }
    /** A band of the selected channel's equaliser on one of its two strips. */
    virtual void showEqBand (int strip, const Cpeqband* band) { (void) strip; (void) band; }
    /** A parameter of the effect unit the surface shows, that unit of `console`. */
    virtual void showFxParam (const Croot& console, int param, int offsetFromMin, int stepCount)
    {
        (void) console; (void) param; (void) offsetFromMin; (void) stepCount;
    }

    // Lamps of the whole surface.
    /** Any solo is on (flashes slowly while one is). */
    virtual void showAnySolo (bool anySolo) { (void) anySolo; }
    /** Effect parameters are flipped onto the faders. */
    virtual void showFlip (bool flipped) { (void) flipped; }
    /** Mute group 0..5 is on. */
    virtual void showMuteGroup (int group, bool on) { (void) group; (void) on; }
    /** User button 0..6 of the current set is lit. */
    virtual void showUserButton (int button, bool lit) { (void) button; (void) lit; }

    /** An effect unit's type changed: the effect parameters on the surface are shown again. */
    virtual void applyEncoderMode() {}
    /** Every feedback cache back to its reset value; run when the surface mode node is built. */
    virtual void resetSurfaceState() {}

    // Whole-surface refreshes the mixer rules ask for when the bank, mode or selection moves.
    /** Lights the select lamp of a channel (-stat/selidx) and shows it in the assignment display. */
    virtual void setSelectedChannel (int channel) { (void) channel; }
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
