// One section designed from the key filter table, drawn filled down to the bottom edge.
#include "controls/curves/CenvCurve.h"

#include "model/dsp/BiquadDesign.h"
#include "model/dsp/CascadeResponse.h"
#include "model/dsp/KeyFilterType.h"

CenvCurve::CenvCurve (int curveKind)
    : kind (curveKind)
{
}

CenvCurve::~CenvCurve() = default;

void CenvCurve::setFilter (float freqHz, int keyFilterType)
{
    // The key filter type picks the design and its Q; the section is designed with 0 gain.
    const auto design = keyFilterDesign (keyFilterType);
    designBiquad (section, design.design, freqHz, 0.0f, design.q);
    frequency = freqHz;
    repaint();
}

float CenvCurve::magnitudeDb (float freqHz) const
{
    return cascadeResponse (&section, 1, freqHz);
}

float CenvCurve::yAt (float freqHz) const
{
    const auto h = (float) getHeight();
    // The response over the range, plus one, is raised from the bottom by 70 % of the height: with
    // h 100, −20 half-dB gives row 65 and −40 half-dB the bottom.
    return h - (magnitudeDb (freqHz) / range + 1.0f) * h * zeroFactor;
}

void CenvCurve::paint (juce::Graphics& g)
{
    g.fillAll (style.background);
    const int w = getWidth(), h = getHeight();

    juce::Path curve;
    // Starting at the bottom-left corner gives the filled area a floor once it is closed along the
    // bottom edge.
    curve.startNewSubPath (0.0f, (float) h);
    for (int x = 0; x < w; ++x)
        curve.lineTo ((float) x, yAt (columnFrequency (x, w)));

    juce::Path area (curve);
    area.lineTo ((float) w, (float) h);
    area.closeSubPath();
    style.draw (g, area, curve);

    g.setColour (style.line);
    // The one-pixel frequency mark sits on the same axis as the curve's columns, scaled to the
    // width.
    g.fillRect ((int) (frequencyToPosition (frequency) * (float) w), 0, 1, h);
}
