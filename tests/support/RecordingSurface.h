// A control surface that records every call the model's hooks make, for tests, and the
// console tree the last call that names one was handed. The answers it gives (strip of a
// channel, whether a fader moved) are settable.
#pragma once

#include "model/core/Cparam.h"
#include "model/seams/SurfaceFeedback.h"

#include <string>
#include <vector>

struct RecordingSurface : SurfaceFeedback
{
    // The seam is given this recorder at construction and released from it at destruction, so the
    // recorder's scope bounds the stretch of the test in which surface hooks are observed.
    RecordingSurface() { surfaceFeedbackSeam.install (this); }
    ~RecordingSurface() override { surfaceFeedbackSeam.release (this); }

    bool localTree = true;
    bool enabled = true;
    int mode = 2;
    bool effect = false;
    /** Channels shown on the surface strips 0..7 (-1: empty column). */
    int bank[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };
    // When true, moveFader answers false; left false, every moveFader answers true.
    bool faderSendsNothing = false;

    // One line per hook in call order: the hook's name, then its numbers separated by spaces, with
    // bools written as 1 or 0, e.g. showMute on channel 3 turned on gives "showMute 3 1".
    std::vector<std::string> calls;
    // Only showChannelName, showMute and showFxParam set this; every other hook leaves it as it
    // was, and it points into a tree the recorder does not own.
    const Croot* tree = nullptr; // handed with the last call that names a tree

    bool hasLocalTree() override { return localTree; }
    bool isEnabled() override { return enabled; }
    int encoderMode() override { return mode; }
    bool isEffectOnFaders() override { return effect; }

    // Answers -1 for every channel while disabled; otherwise the lowest strip whose bank entry
    // equals the channel, e.g. with bank[2] set to 10, channel 10 gives 2 and channel 2 gives -1.
    int stripOfChannel (int channel) override
    {
        if (! enabled)
            return -1;
        for (int s = 0; s < 8; ++s)
            if (bank[s] == channel)
                return s;
        return -1;
    }

    void showChannelName (const Croot& console, int c) override
    {
        tree = &console;
        log ("showChannelName", c);
    }
    void showAssignment() override { calls.push_back ("showAssignment"); }
    void showMute (const Croot& console, int c, bool on) override
    {
        tree = &console;
        log ("showMute", c, on);
    }
    // Logs step then stepCount, so step 3 of 10 on channel 5 reads "moveFader 5 3 10".
    bool moveFader (int c, SurfaceLevel level) override { log ("moveFader", c, level.step, level.stepCount); return ! faderSendsNothing; }
    void moveMasterFader (SurfaceLevel level) override { log ("moveMasterFader", level.step, level.stepCount); }
    // These two answers are fixed regardless of input: showSwitch always true, showMainAssignment
    // always false.
    bool showSwitch (int c, bool lit) override { log ("showSwitch", c, lit); return true; }
    bool showMainAssignment (int c, bool on) override { log ("showMainAssignment", c, on); return false; }
    void showPhantom (int c, bool on) override { log ("showPhantom", c, on); }
    void showEqOn (int c, bool on) override { log ("showEqOn", c, on); }
    // A null parameter logs -1 in the value's place, so "showPan 4 -1" means strip 4 was handed no
    // parameter.
    void showPan (int c, const Cparam* p) override { log ("showPan", c, p != nullptr ? p->getValue() : -1); }
    void showGain (int c, const Cparam* p) override { log ("showGain", c, p != nullptr ? p->getValue() : -1); }
    void showTrim (int c, const Cparam* p) override { log ("showTrim", c, p != nullptr ? p->getValue() : -1); }
    // Only the strip is logged; the band pointer is not inspected.
    void showEqBand (int strip, const Cpeqband*) override { log ("showEqBand", strip); }
    void showFxParam (const Croot& console, int param, int offset, int steps) override
    {
        tree = &console;
        log ("showFxParam", param, offset, steps);
    }
    void showSolo (int c, bool soloed) override { log ("showSolo", c, soloed); }
    void showAnySolo (bool any) override { log ("showAnySolo", any); }
    void showFlip (bool flipped) override { log ("showFlip", flipped); }
    void showMuteGroup (int group, bool on) override { log ("showMuteGroup", group, on); }
    void showUserButton (int button, bool lit) override { log ("showUserButton", button, lit); }
    void setSelectedChannel (int c) override { log ("setSelectedChannel", c); }
    void refreshBank() override { calls.push_back ("refreshBank"); }
    void refreshStrips() override { calls.push_back ("refreshStrips"); }
    void refreshFxParams() override { calls.push_back ("refreshFxParams"); }
    void forgetFaderPositions() override { calls.push_back ("forgetFaderPositions"); }

    // Each overload joins the name and its numbers with single spaces; bool arguments arrive here
    // converted to int.
    void log (const char* name, int a) { calls.push_back (std::string (name) + " " + std::to_string (a)); }
    void log (const char* name, int a, int b)
    {
        calls.push_back (std::string (name) + " " + std::to_string (a) + " " + std::to_string (b));
    }
    void log (const char* name, int a, int b, int c)
    {
        calls.push_back (std::string (name) + " " + std::to_string (a) + " " + std::to_string (b) + " " + std::to_string (c));
    }
};
