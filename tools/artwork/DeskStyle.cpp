// The shared look of the built-in pictures.
#include "tools/artwork/DeskStyle.h"

using namespace juce;

namespace DeskStyle
{
void litBody (Graphics& g, Rectangle<float> area, float corner, Colour top, Colour bottom)
{
    g.setGradientFill (ColourGradient::vertical (top, area.getY(), bottom, area.getBottom()));
    g.fillRoundedRectangle (area, corner);
    // The highlight stroke fades from 35% white to clear over the top 30% of the body, so only the
    // upper rim glows; the dark rim is then drawn over both.
    g.setGradientFill (ColourGradient::vertical (Colours::white.withAlpha (0.35f), area.getY(),
                                                 Colours::white.withAlpha (0.0f), area.getY() + area.getHeight() * 0.3f));
    g.drawRoundedRectangle (area.reduced (1.0f), corner - 1.0f, 1.5f);
    g.setColour (Colours::black.withAlpha (0.8f));
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
}

void softShadow (Graphics& g, Rectangle<float> area, float corner, float spread)
{
    // Three 12% black layers, widest first, each grown by spread * i / 3 and moved down by half
    // that; near the body all three overlap, so the shade deepens there.
    for (int i = 3; i >= 1; --i)
    {
        const float grow = spread * (float) i / 3.0f;
        g.setColour (Colours::black.withAlpha (0.12f));
        g.fillRoundedRectangle (area.expanded (grow).translated (0.0f, grow * 0.5f), corner + grow);
    }
}

void grooves (Graphics& g, Rectangle<float> area, int count)
{
    // count lines split the height into count + 1 equal gaps, and y is rounded so each 1 px line
    // lands on a whole pixel; a count of 0 draws nothing.
    const float step = area.getHeight() / (float) (count + 1);
    for (int i = 1; i <= count; ++i)
    {
        const float y = std::round (area.getY() + step * (float) i);
        g.setColour (Colours::black.withAlpha (0.55f));
        g.fillRect (area.getX(), y, area.getWidth(), 1.0f);
        g.setColour (Colours::white.withAlpha (0.12f));
        g.fillRect (area.getX(), y + 1.0f, area.getWidth(), 1.0f);
    }
}

void fillFitted (Graphics& g, Path path, Rectangle<float> area, Colour colour)
{
    // The path arrives by value, so scaling it leaves the caller's path as it was.
    path.applyTransform (path.getTransformToScaleToFit (area, true));
    g.setColour (colour);
    g.fillPath (path);
}
} // namespace DeskStyle
