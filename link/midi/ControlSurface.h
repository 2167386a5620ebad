// The control surface's feedback: which console channels sit on the eight strips (the bank),
// what the V-pots show (the encoder mode or an effect unit's parameters) and every lamp,
// ring, motor fader and text, kept in step with the parameter model. It is the model's
// SurfaceFeedback; it speaks to the hardware only through a SurfaceDevice.
#pragma once

#include "link/midi/AssignmentDisplay.h"
#include "link/midi/SurfaceDevice.h"
#include "link/midi/SurfacePages.h"
#include "link/midi/SurfaceState.h"
#include "model/seams/SurfaceFeedback.h"

#include <juce_core/juce_core.h>

#include <atomic>

class Cfxunit;
class Cparam;
class Croot;

class ControlSurface : public SurfaceFeedback
{
public:
    /** A column with no channel. */
    static constexpr int noChannel = 80;

    ControlSurface (SurfaceDevice& device, SurfacePages& pages);

    /** Switches the surface on (bank 0, pan mode, no effect, everything sent again) or off
        (every cache forgotten, nothing sent). */
    void setSurfaceEnabled (bool on);

    // SurfaceFeedback
    bool hasLocalTree() override;
    bool isEnabled() override { return enabled; }
    int encoderMode() override;
    bool isEffectOnFaders() override;
    int stripOfChannel (int channel) override;
    void showChannelName (const Croot& console, int channel) override;
    void showAssignment() override;
    void showMute (const Croot& console, int channel, bool channelOn) override;
    bool moveFader (int channel, SurfaceLevel level) override;
    void moveMasterFader (SurfaceLevel level) override;
    bool showSwitch (int channel, bool lit) override;
    bool showMainAssignment (int channel, bool assigned) override;
    void showPhantom (int channel, bool on) override;
    void showEqOn (int channel, bool on) override;
    void showSolo (int channel, bool soloed) override;
    void showPan (int channel, const Cparam* pan) override;
    void showGain (int channel, const Cparam* gain) override;
    void showTrim (int channel, const Cparam* trim) override;
    void showEqBand (int strip, const Cpeqband* band) override;
    void showFxParam (const Croot& console, int param, int offsetFromMin, int stepCount) override;
    void showAnySolo (bool anySolo) override;
    void showFlip (bool flipped) override;
    void showMuteGroup (int group, bool on) override;
    void showUserButton (int button, bool lit) override;
    void applyEncoderMode() override;
    void resetSurfaceState() override;
    void setSelectedChannel (int channel) override;
    void refreshBank() override;
    void refreshStrips() override;
    void refreshFxParams() override;
    void forgetFaderPositions() override;

    // For the surface input and the pages.
    /** The channel on strip 0-7 under the current bank and layout (noChannel: none). */
    int channelOnStrip (int strip);
    /** The channel at a column of the layout (preference midibank: all channels or a user bank). */
    int channelAtColumn (int column);
    /** A V-pot turn shows its parameter: label over the value text until the name returns. */
    void showStripValue (int strip, const char* label, const Cparam& value);
    /** The name returns to a strip that showed a value. */
    void showNameAgain (int strip);
    void setVpotHeld (int strip, bool held);
    bool isVpotHeld (int strip);
    /** Remembers and recalls the parameter window of effect unit 1-8. */
    void saveFxWindow (int unit, int start);
    int savedFxWindow (int unit);
    /** A finger on a fader stops its motor; when it lets go the fader goes where it belongs. */
    void faderTouched (int strip, bool touched);
    /** User encoder 0-3 of the current set: its ring and texts (null param: a blank strip). */
    void showUserEncoder (int encoder, const Cparam* param, const char* name, const char* value);

private:
    struct StripLevel
    {
        bool on = false;
        int position = 0;
    };

    void refreshStrip (int strip);
    void refreshStripVpot (int strip, int channel);
    void refreshEffectView (int unit);
    void refreshEqView();
    void refreshUserView();
    StripLevel levelOfChannel (int channel);
    void showStripNameOf (const Croot& console, int strip, int channel);
    void blankStrip (int strip);
    void setStripTextCached (int strip, const char* upper, const char* lower);
    void setRingCached (int strip, int position);
    void setLampCached (int& cache, SurfaceButton row, int strip, LampState state);
    bool moveStripFader (int strip, int position);
    LampState muteLampOf (const Croot& console, int channel, bool channelOn);
    void showFxParamOf (const Cfxunit* fx, int param, int offsetFromMin, int stepCount);
    int fxUnit();
    int fxWindowStart();
    bool flipped();
    bool sendsOnFaders();
    int selectedChannel();

    SurfaceDevice& device;
    SurfacePages& pages;
    AssignmentDisplay assignment { device };
    // Feedback arrives on the change queue's thread, the message thread and the surface
    // input's; one lock keeps the caches whole (it is re-entered by nested refreshes).
    juce::CriticalSection lock;
    SurfaceState state;
    std::atomic<bool> enabled { false };
};
