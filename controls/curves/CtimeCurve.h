// The envelope of a strip's gate or dynamics as a trapezoid: attack rising, hold flat,
// release falling, with two marks at the ends of the hold time. Reads the model at every
// paint and never writes it.
#pragma once

#include "controls/curves/CurveStyle.h"
#include "controls/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Croot;

class CtimeCurve : public juce::Component
{
public:
    /** kind 0 the gate's envelope, 1 the dynamics'. */
    CtimeCurve (const Croot& console, int kind);
    ~CtimeCurve() override;

    /** The strip whose envelope is drawn; the owner repaints. */
    void setChannel (int strip) { channel = strip; }
    int getChannel() const noexcept { return channel; }

    void setLineColour (juce::Colour colour) { style.line = colour; }
    void setFillColour (juce::Colour colour) { style.fill = colour; }
    /** 0 stroke only, 1 fill only, 2 both. */
    void setFillMode (int mode) { style.fillMode = mode; }

    void paint (juce::Graphics&) override;

private:
    struct Envelope
    {
        int attack, hold, release; // value indexes
    };
    bool readEnvelope (Envelope& out) const;

    const Croot& console;
    int kind;
    int channel = 0;
    CurveStyle style { juce::Colour (0xff000000), juce::Colour (Palette::accent), juce::Colour (0x8063a9ff) };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CtimeCurve)
};
