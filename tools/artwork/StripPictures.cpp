// The desk strips' pictures, drawn at twice the size they are shown: the mixer strip's insert,
// phase-invert and phantom-power switches, the send-on switch of the sends-on-fader mode and
// the stereo-link symbol between two linked strips. A pressed (lit) switch glows in the accent
// colour, or red for phantom power, as a console's own lamps do.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
const Colour phantomRed (0xffff4242);

// A small square key; a lit key has a coloured face.
void key (Graphics& g, Rectangle<float> frame, bool lit, Colour lamp)
{
    const auto body = frame.reduced (2.0f);
    if (lit)
        DeskStyle::litBody (g, body, 4.0f, lamp.brighter (0.2f), lamp.darker (0.6f));
    else
        DeskStyle::litBody (g, body, 4.0f, Colour (0xff4a4a4a), Colour (0xff1c1c1c));
}

Colour ink (bool lit) { return lit ? DeskStyle::ink : DeskStyle::marking; }

// Insert: an arrow leaving the signal line and coming back, a loop through an outboard unit.
void insertSwitch (Graphics& g, Rectangle<float> frame, bool lit)
{
    key (g, frame, lit, DeskStyle::accent);
    const auto a = frame.reduced (8.0f);
    Path loop;
    loop.startNewSubPath (a.getX(), a.getBottom() - 2.0f);
    loop.lineTo (a.getX(), a.getY() + 2.0f);
    loop.lineTo (a.getRight(), a.getY() + 2.0f);
    loop.lineTo (a.getRight(), a.getBottom() - 2.0f);
    g.setColour (ink (lit));
    g.strokePath (loop, PathStrokeType (2.5f, PathStrokeType::mitered, PathStrokeType::rounded));
    Path head;
    head.addTriangle (a.getRight() - 4.0f, a.getBottom() - 5.0f, a.getRight() + 4.0f, a.getBottom() - 5.0f,
                      a.getRight(), a.getBottom() + 1.0f);
    g.fillPath (head);
}

// Phase invert: the null sign, a circle struck through.
void invertSwitch (Graphics& g, Rectangle<float> frame, bool lit)
{
    key (g, frame, lit, DeskStyle::accent);
    const auto c = frame.getCentre();
    const float r = frame.getWidth() * 0.22f;
    g.setColour (ink (lit));
    g.drawEllipse (c.x - r, c.y - r, 2.0f * r, 2.0f * r, 2.5f);
    g.drawLine (c.x - r * 1.3f, c.y + r * 1.3f, c.x + r * 1.3f, c.y - r * 1.3f, 2.5f);
}

// Phantom power: "48" in stroked bars, lit red.
void phantomSwitch (Graphics& g, Rectangle<float> frame, bool lit)
{
    key (g, frame, lit, phantomRed);
    const auto a = frame.reduced (8.0f, 8.0f);
    const float w = a.getWidth() / 2.0f - 1.5f, h = a.getHeight(), t = 2.5f;
    g.setColour (ink (lit));
    // "4": the left and middle strokes and the full right stroke.
    const float x4 = a.getX();
    g.fillRect (x4, a.getY(), t, h * 0.55f);
    g.fillRect (x4, a.getY() + h * 0.55f - t, w, t);
    g.fillRect (x4 + w - t, a.getY(), t, h);
    // "8": two stacked boxes.
    const float x8 = a.getX() + w + 3.0f;
    g.drawRect (x8, a.getY(), w, h * 0.5f + t / 2.0f, t);
    g.drawRect (x8, a.getY() + h * 0.5f - t / 2.0f, w, h * 0.5f + t / 2.0f, t);
}

// Send on: a larger key with a power-style ring, lit in the accent colour.
void sendOnButton (Graphics& g, Rectangle<float> frame, bool lit)
{
    key (g, frame.reduced (2.0f), lit, DeskStyle::accent);
    const auto c = frame.getCentre();
    const float r = frame.getWidth() * 0.2f;
    Path ring;
    ring.addCentredArc (c.x, c.y + 1.0f, r, r, 0.0f, 0.6f, MathConstants<float>::twoPi - 0.6f, true);
    g.setColour (ink (lit));
    g.strokePath (ring, PathStrokeType (3.0f, PathStrokeType::curved, PathStrokeType::rounded));
    g.drawLine (c.x, c.y - r - 2.0f, c.x, c.y, 3.0f);
}

// Two chain links, one solid and one half drawn, pointing to the partner strip.
void linkSymbol (Graphics& g, Rectangle<float> frame, bool toRight)
{
    const bool toLeft = ! toRight;
    const auto a = frame.reduced (2.0f, 6.0f);
    const float w = a.getWidth() * 0.6f;
    auto near = toLeft ? a.withWidth (w) : a.withLeft (a.getRight() - w);
    auto far = toLeft ? a.withLeft (a.getRight() - w) : a.withWidth (w);
    g.setColour (DeskStyle::accent);
    g.drawRoundedRectangle (near.reduced (1.5f), near.getHeight() / 2.0f, 3.0f);
    g.setColour (DeskStyle::accent.withAlpha (0.55f));
    g.drawRoundedRectangle (far.reduced (1.5f), far.getHeight() / 2.0f, 3.0f);
}
} // namespace

std::vector<Picture> stripPictures()
{
    auto pair = [] (const char* normal, const char* pressed, int w, int h, void (*draw) (Graphics&, Rectangle<float>, bool)) {
        return std::vector<Picture> {
            { normal, w, h, 1, FrameLayout::across, [draw] (Graphics& g, Rectangle<float> f, int) { draw (g, f, false); } },
            { pressed, w, h, 1, FrameLayout::across, [draw] (Graphics& g, Rectangle<float> f, int) { draw (g, f, true); } },
        };
    };
    std::vector<Picture> all;
    for (auto group : { pair (ImageNames::insertSwitch, ImageNames::insertSwitchDown, 28, 28, insertSwitch),
                        pair (ImageNames::invertSwitch, ImageNames::invertSwitchDown, 28, 28, invertSwitch),
                        pair (ImageNames::phantomSwitch, ImageNames::phantomSwitchDown, 30, 28, phantomSwitch),
                        pair (ImageNames::sendOnButton, ImageNames::sendOnButtonDown, 48, 48, sendOnButton),
                        pair (ImageNames::linkSymbolLeft, ImageNames::linkSymbolRight, 28, 26, linkSymbol) })
        for (auto& picture : group)
            all.push_back (std::move (picture));
    return all;
}
