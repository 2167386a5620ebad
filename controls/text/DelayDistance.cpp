/*
 * Builds the text conversion for a delay parameter shown as a distance. Each step's offset is
 * spread linearly between the unit's first and last distances, and a typed number maps back to the
 * nearest step. Metres are written with two decimals and feet with one.
 */
#include "controls/text/DelayDistance.h"

#include "model/core/Cparam.h"

#include <cmath>
#include <cstdio>

namespace
{
/** The distance of the delay's first and last steps, and how it is written. */
struct Distance
{
    float first, last;
    const char* format;
    const char* unit;
};
constexpr Distance metres { 0.1029f, 171.5f, "%5.2f", " m" };
constexpr Distance feet { 0.3376087f, 562.68115f, "%5.1f", " ft" };
} // namespace

xTextbox::Conversion delayDistanceConversion (DistanceUnit unit)
{
    const Distance d = unit == DistanceUnit::metres ? metres : feet;
    return { [d] (const Cparam& p)
             {
                 // jmax keeps a one-step parameter from dividing by zero. With 100 steps, top is
                 // 99, so offset 0 reads "0.10 m" and offset 99 reads "171.50 m".
                 const int top = juce::jmax (1, p.stepCount() - 1);
                 const float distance = d.first + (d.last - d.first) * (float) p.offsetFromMin() / (float) top;
                 char text[32];
                 std::snprintf (text, sizeof (text), d.format, distance);
                 return juce::String (text).trim() + d.unit;
             },
             [d] (const juce::String& typed, const Cparam& p) -> std::optional<int>
             {
                 // Only the leading digits and dots count, so "12.5 m" reads 12.5, while "m" or
                 // "-3" gives no value.
                 const auto number = typed.trim().initialSectionContainingOnly ("0123456789.");
                 if (number.isEmpty())
                     return std::nullopt;
                 const int top = juce::jmax (1, p.stepCount() - 1);
                 const float position = (number.getFloatValue() - d.first) / (d.last - d.first) * (float) top;
                 // The position is rounded to the nearest step and clamped to 0..top, so a
                 // distance past the last step lands on the last step.
                 return p.getMinValue() + juce::jlimit (0, top, (int) std::lround (position));
             } };
}
