// The trapezoid spans a third of the width at full attack, hold and release each, centred
// on the hold; its height is a third of the width.
#include "controls/curves/CtimeCurve.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"

#include <cmath>

namespace
{
// The step counts of attack, hold and release the widths are measured in.
constexpr float attackSteps = 121.0f;
// attackSteps, holdSteps and releaseSteps are each the divisor that makes a full setting span
// exactly one third of the width.
constexpr float holdSteps = 101.0f;
constexpr float releaseSteps = 101.0f;

// A missing parameter reads as 0, so its segment has no width instead of failing the paint.
int position (const Cparam* p) { return p != nullptr ? p->offsetFromMin() : 0; }
} // namespace

CtimeCurve::CtimeCurve (const Croot& consoleRoot, int curveKind)
    : console (consoleRoot), kind (curveKind)
{
}

CtimeCurve::~CtimeCurve() = default;

bool CtimeCurve::readEnvelope (Envelope& out) const
{
    // An out-of-range or empty strip leaves only the background that paint filled first.
    if (channel < 0 || channel >= Croot::stripCount || console.strips[channel] == nullptr)
        return false;
    const auto* strip = console.strips[channel];
    // Only kind 0 with a gate or kind 1 with dynamics draws; any other kind or missing section
    // returns false.
    if (kind == 0 && strip->gate != nullptr)
    {
        out = { position (strip->gate->attack), position (strip->gate->hold), position (strip->gate->release) };
        return true;
    }
    if (kind == 1 && strip->dyn != nullptr)
    {
        out = { position (strip->dyn->attack), position (strip->dyn->hold), position (strip->dyn->release) };
        return true;
    }
    return false;
}

void CtimeCurve::paint (juce::Graphics& g)
{
    g.fillAll (style.background);
    Envelope env {};
    if (! readEnvelope (env))
        return;

    const int w = getWidth(), h = getHeight();
    const float third = (float) w / 3.0f;
    // The hold width is rounded to whole pixels before halving, so left and right sit evenly about
    // the centre: at w = 300 and hold 101, trunc (100 + 0.5) = 100 gives halfHold 50, left 100,
    // right 200.
    const int halfHold = (int) (std::trunc ((float) env.hold / holdSteps * third + 0.5f) / 2.0f);
    const int left = w / 2 - halfHold, right = w / 2 + halfHold;
    // At w = 300, a full attack of 121 gives 100 pixels, so the rise starts at x 0 when the hold
    // is also full.
    const int attack = (int) ((float) env.attack / attackSteps * third + 0.5f);
    const int release = (int) ((float) env.release / releaseSteps * third + 0.5f);
    const int top = h - (int) third;

    juce::Path shape;
    shape.startNewSubPath ((float) (left - attack), (float) h);
    shape.lineTo ((float) left, (float) top);
    shape.lineTo ((float) right, (float) top);
    shape.lineTo ((float) (right + release), (float) h);
    // The same open path serves as both fill and outline; the fill closes it along the bottom
    // edge.
    style.draw (g, shape, shape);

    g.setColour (style.line);
    // Each mark is one pixel wide, the right one drawn at right - 1 so both lie inside the hold
    // span.
    g.fillRect (left, 0, 1, h);
    g.fillRect (right - 1, 0, 1, h);
}
