// The Mackie Control driver: the one place where the surface's lamps, rings, faders and
// displays become MIDI bytes, and where the bytes the surface sends become button presses,
// V-pot turns, jog steps and fader moves.
//
// MIDI bytes live nowhere else (with the note map, MackieButtons.cpp), so the model and the pages
// talk in mixing terms only: the model asks SurfaceFeedback for channels, levels and lamps, the
// feedback (ControlSurface) speaks to a SurfaceDevice in lamps, rings, faders and texts, and the
// input (SurfaceInput) hears SurfaceControls calls. Under CMidiCom, MidiPorts is where tests
// record and feed the bytes.
#pragma once

#include "link/midi/MidiShortListener.h"
#include "link/midi/SurfaceControls.h"
#include "link/midi/SurfaceDevice.h"

#include <juce_core/juce_core.h>

#include <array>

class CMidiCom;

class MackieDevice : public SurfaceDevice, public MidiShortListener
{
public:
    explicit MackieDevice (CMidiCom& midi);

    /** Who hears the surface's input (null: nobody). */
    void setControls (SurfaceControls* controls) noexcept { input = controls; }

    void setLamp (SurfaceButton row, int number, LampState state) override;
    void setRing (int strip, int position) override;
    void moveFader (int strip, int position) override;
    void setDisplayCell (int position, char c) override;
    void showStripText (int strip, const char* upper, const char* lower) override;
    void keepLowerText (int strip, const char* lower, bool sendSoon) override;

    void midiShortReceived (int status, int data1, int data2) override;

    static constexpr int lowerRowSize = 64;

private:
    void decodeNote (int note, int velocity);
    void decodeController (int controller, int value);

    CMidiCom& midi;
    SurfaceControls* input = nullptr;
    juce::CriticalSection rowLock;
    std::array<juce::uint8, lowerRowSize> lowerRow {};
};
