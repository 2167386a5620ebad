// Input level runs along the width (80 dB for a gate, 60 dB for the dynamics over a square
// display, 0 dB at the right edge), output level up the height on the same scale; the curve
// stops where it reaches the top edge.
#include "controls/curves/Cdyngraph.h"

#include "controls/look/Palette.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/dsp/DynamicsCurves.h"

#include <algorithm>

namespace
{
constexpr float gateScaleDb = 80.0f;
constexpr float compScaleDb = 60.0f;

// A channel outside the console's strips gives null, so both curve setters then leave the points
// as they were.
const Cchannel* stripOf (const Croot& console, int channel)
{
    return channel >= 0 && channel < Croot::stripCount ? console.strips[channel] : nullptr;
}
} // namespace

Cdyngraph::Cdyngraph (const Croot& consoleRoot, int graphKind, int pointCount)
    : console (consoleRoot), kind (graphKind)
{
    // The starting diagonal falls by one per column: with 4 points the table holds 4, 3, 2, 1, and
    // columns past the count stay 0.
    const int n = std::clamp (pointCount, 0, maxPoints);
    for (int i = 0; i < n; ++i)
        points[(size_t) i] = (float) (n - i);
}

Cdyngraph::~Cdyngraph() = default;

int Cdyngraph::columnCount() const
{
    // Without a height there are no columns, which also keeps the divisions by the height in the
    // setters from running.
    return getHeight() > 0 ? std::min (getWidth(), maxPoints) : 0;
}

float Cdyngraph::pointAt (int column) const
{
    return column >= 0 && column < maxPoints ? points[(size_t) column] : 0.0f;
}

void Cdyngraph::setGateCurve (int channel)
{
    const auto* strip = stripOf (console, channel);
    if (strip == nullptr || strip->gate == nullptr)
        return;

    const auto* gate = strip->gate;
    const int mode = gate->mode->getValue();
    const float threshold = gate->thr->toFloat(), range = gate->range->toFloat();
    const auto h = (float) getHeight();
    for (int i = 0; i < columnCount(); ++i)
    {
        // Column i stands for input (i/h − 1) of the scale: on a 40-pixel-high gate graph, column
        // 0 is −80 dB, column 20 is −40 dB and column 40 is 0 dB.
        const float x = ((float) i / h - 1.0f) * gateScaleDb;
        const float gain = gateGainDb (mode, threshold, range, x);
        // Output level (input plus gain) becomes a row counted down from the top, at 0 dB: with h
        // 80, input −40 dB and no gain the row is about 40.
        points[(size_t) i] = -(x + gain) * h / gateScaleDb + 0.4f;
    }
    repaint();
}

void Cdyngraph::setCompCurve (int channel)
{
    const auto* strip = stripOf (console, channel);
    if (strip == nullptr || strip->dyn == nullptr)
        return;

    const auto* dyn = strip->dyn;
    const CompCurveShape shape (dyn->mode->getValue(), dyn->thr->toFloat(), dyn->ratio->getValue(),
                                dyn->knee->toFloat());
    const auto h = (float) getHeight();
    for (int i = 0; i < columnCount(); ++i)
    {
        const float x = ((float) i / h - 1.0f) * compScaleDb;
        // The same mapping on the 60 dB scale: with h 60, input −30 dB and −10 dB of gain the row
        // is about 40.
        points[(size_t) i] = -(x + shape.gainDb (x)) * h / compScaleDb + 0.4f;
    }
    repaint();
}

void Cdyngraph::setThumbnailLook (bool processorOn)
{
    curveColour = juce::Colour (processorOn ? Palette::accent : 0xff808080);
    lineThickness = processorOn ? 2.2f : 1.0f;
    repaint();
}

void Cdyngraph::paint (juce::Graphics& g)
{
    g.fillAll (background);

    // The last column drawn is one short of the width and within the table.
    const int last = std::min (getWidth() - 2, maxPoints - 1);
    juce::Path curve;
    curve.startNewSubPath (1.0f, points[0]);
    for (int i = 1; i <= last; ++i)
        if (points[(size_t) i - 1] > 1.0f)
            curve.lineTo ((float) i, std::max (points[(size_t) i], 1.0f));

    g.setColour (curveColour);
    g.strokePath (curve, juce::PathStrokeType (lineThickness));
}
