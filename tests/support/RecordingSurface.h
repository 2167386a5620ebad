// A control surface that records every call the model's hooks make, for tests. The
// answers it gives (strip of a channel, whether a fader or LED was sent) are settable.
#pragma once

#include "model/core/Cparam.h"
#include "model/seams/SurfaceFeedback.h"

#include <string>
#include <vector>

struct RecordingSurface : SurfaceFeedback
{
    RecordingSurface() { surfaceFeedbackSeam.install (this); }
    ~RecordingSurface() override { surfaceFeedbackSeam.release (this); }

    bool localTree = true;
    bool enabled = true;
    int mode = 2;
    bool effect = false;
    /** Channels shown on the surface strips 0..7 (-1: empty column). */
    int bank[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };
    bool faderSendsNothing = false;

    std::vector<std::string> calls;

    bool hasLocalTree() override { return localTree; }
    bool isEnabled() override { return enabled; }
    int encoderMode() override { return mode; }
    bool isEffectOnFaders() override { return effect; }

    int stripOfChannel (int channel) override
    {
        if (! enabled)
            return -1;
        for (int s = 0; s < 8; ++s)
            if (bank[s] == channel)
                return s;
        return -1;
    }

    void showChannelName (int c) override { log ("showChannelName", c); }
    void showAssignment() override { calls.push_back ("showAssignment"); }
    bool setMuteLed (int c, int on) override { log ("setMuteLed", c, on); return true; }
    bool setFader (int c, int position) override { log ("setFader", c, position); return faderSendsNothing; }
    void setMasterFader (int position) override { log ("setMasterFader", position); }
    bool setSwitchLed (int c, int v) override { log ("setSwitchLed", c, v); return true; }
    bool setSwitchLedForPan (int c, int v) override { log ("setSwitchLedForPan", c, v); return true; }
    void setSwitchLedForGain (int c, int v) override { log ("setSwitchLedForGain", c, v); }
    void setSwitchLedForEq (int c, int v) override { log ("setSwitchLedForEq", c, v); }
    void showPan (int c, Cparam* p) override { log ("showPan", c, p != nullptr ? p->getValue() : -1); }
    void showGain (int c, Cparam* p) override { log ("showGain", c, p != nullptr ? p->getValue() : -1); }
    void showTrim (int c, Cparam* p) override { log ("showTrim", c, p != nullptr ? p->getValue() : -1); }
    void showEqBand (int strip, Cpeqband*) override { log ("showEqBand", strip); }
    void setSoloLed (int c, int v) override { log ("setSoloLed", c, v); }
    void sendMidiShort (int status, int note, int velocity) override
    {
        calls.push_back ("sendMidiShort " + std::to_string (status) + " " + std::to_string (note) + " "
                         + std::to_string (velocity));
    }
    void setSelectedChannel (int c) override { log ("setSelectedChannel", c); }
    void refreshBank() override { calls.push_back ("refreshBank"); }
    void refreshStrips() override { calls.push_back ("refreshStrips"); }
    void refreshFxParams() override { calls.push_back ("refreshFxParams"); }
    void forgetFaderPositions() override { calls.push_back ("forgetFaderPositions"); }

    void log (const char* name, int a) { calls.push_back (std::string (name) + " " + std::to_string (a)); }
    void log (const char* name, int a, int b)
    {
        calls.push_back (std::string (name) + " " + std::to_string (a) + " " + std::to_string (b));
    }
};
