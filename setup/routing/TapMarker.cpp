/*
 * Maps a tap to a marker colour and shape.
 */
#include "setup/routing/TapMarker.h"

#include "controls/look/Palette.h"
#include "model/routing/RoutingTables.h"

namespace
{
constexpr juce::uint32 routingBlue = Palette::accent;
constexpr float ringWidth = 2.4f;
} // namespace

juce::Colour tapMarkerColour (int tap)
{
    if (tap < 0 || tap >= tapCount)
        return juce::Colour (routingBlue);
    // Taps share a colour in pairs. Tap 5, for example, uses TapColours[2] and is drawn filled
    // because it is odd.
    const juce::Colour colour (TapColours[tap >> 1]);
    return tap <= 3 ? colour.contrasting (0.2f) : colour;
}

void drawTapMarker (juce::Graphics& g, int tap, float x, float y, float diameter)
{
    g.setColour (tapMarkerColour (tap));
    const juce::Rectangle<float> circle (x, y, diameter, diameter);
    if (tap >= 0 && tap < tapCount && (tap & 1) != 0)
        g.fillEllipse (circle);
    else
        g.drawEllipse (circle.reduced (ringWidth / 2.0f), ringWidth);
}
