/*
 * Builds lamps from a look and switches them by the owner's rule, and supplies the small numeric
 * helpers those rules use. Every switch goes through setLamp, which ignores indexes outside the
 * meter. showRange serves the linear and position rules. stepTo keeps a boundary between calls, so
 * each result depends on where the previous call, the constructor or darken left it.
 */
#include "controls/meters/LampMeter.h"

#include <cmath>

LampMeter::LampMeter (const LampMeterLook& look)
{
    setInterceptsMouseClicks (false, false);
    for (int i = 0; i < look.count; ++i)
    {
        // Per-lamp kinds and places override the stepped defaults only for as many lamps as each
        // span holds. Later lamps use kind + kindStep * i and lamp 0's position plus i steps,
        // truncated per lamp.
        const int kind = i < (int) look.kinds.size() ? look.kinds[(size_t) i] : look.kind + look.kindStep * i;
        auto lamp = std::make_unique<gui_meter_led> (kind, i);
        const auto place = i < (int) look.places.size()
                               ? look.places[(size_t) i]
                               : look.lamp.getPosition() + juce::Point<int> ((int) (look.step.x * (float) i), (int) (look.step.y * (float) i));
        lamp->setBounds (look.lamp.withPosition (place));
        addAndMakeVisible (*lamp);
        lamps.push_back (std::move (lamp));
    }
    // The boundary starts at the last lamp, the same resting point darken restores.
    boundary = std::max (0, look.count - 1);
}

LampMeter::~LampMeter() = default;

bool LampMeter::isLit (int lamp) const noexcept
{
    return lamp >= 0 && lamp < lampCount() && lamps[(size_t) lamp]->isOn();
}

juce::String LampMeter::pattern() const
{
    juce::String text;
    for (const auto& lamp : lamps)
        text << (lamp->isOn() ? "#" : ".");
    return text;
}

void LampMeter::setLamp (int lamp, bool on)
{
    if (lamp >= 0 && lamp < lampCount())
        lamps[(size_t) lamp]->setOn (on);
}

void LampMeter::showRange (int first, int last)
{
    for (int i = 0; i < lampCount(); ++i)
        setLamp (i, i >= first && i <= last);
}

void LampMeter::stepTo (int n, bool restingLampLights)
{
    n = juce::jlimit (0, lampCount(), n);
    // Example with 8 lamps and the boundary at 7: stepTo (5) lights lamps 7 and 6 and stops at 5,
    // still dark. A second stepTo (5) then lights lamp 5.
    if (n == boundary && restingLampLights)
        setLamp (boundary, true);
    for (; n < boundary; --boundary)
        setLamp (boundary, true);
    for (; boundary < n; ++boundary)
        setLamp (boundary, false);
    // Walking up to n = lampCount leaves the boundary one past the end, so it is pulled back to
    // the last lamp, or to 0 for an empty meter.
    boundary = std::min (boundary, std::max (0, lampCount() - 1));
}

void LampMeter::darken()
{
    // With first above last, no lamp falls in the range, so every lamp goes dark.
    showRange (1, 0);
    boundary = std::max (0, lampCount() - 1);
}

namespace LampRules
{
// Thresholds {-6, -12, -18} with value -12 give 2 here, but 1 from firstAtOrAbove.
int firstAbove (float value, std::span<const float> thresholds) noexcept
{
    for (size_t k = 0; k < thresholds.size(); ++k)
        if (value > thresholds[k])
            return (int) k;
    return (int) thresholds.size();
}

int firstAtOrAbove (float value, std::span<const float> thresholds) noexcept
{
    for (size_t k = 0; k < thresholds.size(); ++k)
        if (value >= thresholds[k])
            return (int) k;
    return (int) thresholds.size();
}

float decibels (float v, float floorLevel, float floorDb) noexcept
{
    // NaN fails the comparison and so reads as floorDb.
    return v > floorLevel ? 20.0f * std::log10 (v) : floorDb;
}

int scaled (float x, float scale, int lo, int hi) noexcept
{
    // The product is formed in float before widening, and adding 0.5 then truncating rounds halves
    // up. For example, 0.37 * 10 = 3.7 becomes 4, while -0.7 truncates to 0.
    const double v = (double) (x * scale) + 0.5;
    if (std::isnan (v))
        return lo;
    return (int) juce::jlimit ((double) lo, (double) hi, std::trunc (v));
}
} // namespace LampRules
