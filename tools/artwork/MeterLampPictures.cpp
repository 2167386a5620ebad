// The lamps of the effect editors' lamp meters, drawn at the size they are shown: the five
// band lamps of the multiband meters (an off and an on picture each), the fourteen sibilance
// lamps (dark frame above the lit frame; green to red along the seven positions, round for
// meters 0 and 2, square for meters 1 and 3), the gain-reduction lamp and the round lamps.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
// The five bands, low to high.
const Colour bandColours[] = { Colour (0xffff5a3c), Colour (0xffffb02e), Colour (0xfff5e63c), Colour (0xff5adc5a),
                               Colour (0xff4aa8ff) };

// A lamp lens: dark and flat when off; lit, with a bright core, when on.
void lens (Graphics& g, Rectangle<float> area, Colour colour, bool on, bool round)
{
    const float corner = round ? std::min (area.getWidth(), area.getHeight()) * 0.5f : 1.0f;
    g.setColour (Colours::black);
    g.fillRoundedRectangle (area, corner);
    const auto inner = area.reduced (1.0f);
    const float innerCorner = std::max (0.0f, corner - 1.0f);
    if (! on)
    {
        g.setColour (colour.withMultipliedBrightness (0.28f));
        g.fillRoundedRectangle (inner, innerCorner);
        return;
    }
    g.setGradientFill (ColourGradient (colour.brighter (0.6f), inner.getCentreX(), inner.getCentreY(), colour,
                                       inner.getX(), inner.getY(), true));
    g.fillRoundedRectangle (inner, innerCorner);
}

Picture bandLamp (int kind, bool on)
{
    return { ImageNames::meterLedName (kind, on), 13, 5, 1, FrameLayout::across,
             [kind, on] (Graphics& g, Rectangle<float> frame, int) { lens (g, frame, bandColours[kind - 5], on, false); } };
}

// Position 0 (bottom of the meter) is green, position 6 red.
Colour positionColour (int position)
{
    return Colour (0xff00ec27).interpolatedWith (Colour (0xffffff00), std::min (1.0f, (float) position / 4.0f))
        .interpolatedWith (Colour (0xffff2020), std::max (0.0f, (float) (position - 4) / 2.0f));
}

Picture sibilanceLamp (int kind)
{
    const int position = (kind - 10) % 7;
    const bool round = kind <= 16;
    return { ImageNames::meterLedName (kind, false), 8, 8, 2, FrameLayout::down,
             [position, round] (Graphics& g, Rectangle<float> frame, int index) {
                 lens (g, frame.reduced (0.5f), positionColour (position), index == 1, round);
             } };
}

Picture reductionLamp()
{
    return { ImageNames::meterLedName (24, false), 11, 6, 2, FrameLayout::down,
             [] (Graphics& g, Rectangle<float> frame, int index) { lens (g, frame.reduced (0.5f), Colour (0xffff3020), index == 1, false); } };
}
// The retro space's round lamps: its lamp scales and level lamps in two colours.
Picture roundLamp (int kind, Colour colour)
{
    return { ImageNames::meterLedName (kind, false), 9, 9, 2, FrameLayout::down,
             [colour] (Graphics& g, Rectangle<float> frame, int index) { lens (g, frame.reduced (0.5f), colour, index == 1, true); } };
}
} // namespace

std::vector<Picture> meterLampPictures()
{
    std::vector<Picture> all;
    for (int kind = 5; kind <= 9; ++kind)
        for (bool on : { false, true })
            all.push_back (bandLamp (kind, on));
    for (int kind = 10; kind <= 23; ++kind)
        all.push_back (sibilanceLamp (kind));
    all.push_back (reductionLamp());
    all.push_back (roundLamp (25, Colour (0xffffb02e)));
    all.push_back (roundLamp (26, Colour (0xffff3020)));
    return all;
}
