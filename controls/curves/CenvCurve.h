// The frequency response of a gate's or dynamics' side-chain key filter: one section on
// the 20 Hz .. 20 kHz axis with a mark at the filter's frequency, 0 dB at 30 % of the
// height and -20 dB at the bottom.
#pragma once

#include "controls/curves/CurveStyle.h"
#include "model/dsp/BiquadCoeffs.h"

#include <juce_gui_basics/juce_gui_basics.h>

class CenvCurve : public juce::Component
{
public:
    /** kind 0 gate, 1 dynamics (it does not change the drawing). */
    explicit CenvCurve (int kind);
    ~CenvCurve() override;

    /** Designs the section for a KeyFilterType at a frequency, keeps both and repaints. */
    void setFilter (float freqHz, int keyFilterType);
    /** The section's response at a frequency, in half decibels. */
    float magnitudeDb (float freqHz) const;

    void setLineColour (juce::Colour colour) { style.line = colour; }
    void setFillColour (juce::Colour colour) { style.fill = colour; }
    /** 0 stroke only, 1 fill only, 2 both. */
    void setFillMode (int mode) { style.fillMode = mode; }

    /** The row of the curve at a frequency. */
    float yAt (float freqHz) const;

    void paint (juce::Graphics&) override;

private:
    int kind;
    BiquadCoeffs section;
    float frequency = 0.0f;
    float range = 40.0f;       // half-dB units over the height
    float zeroFactor = 0.7f;   // 0 dB at 30 % from the top
    CurveStyle style { juce::Colour (0xff000000), juce::Colour (0xff808080), juce::Colour (0x80808080) };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CenvCurve)
};
