// A pictogram on a 24 x 24 grid.
#include "tools/artwork/Glyph.h"

#include "tools/artwork/DeskStyle.h"

using namespace juce;

namespace
{
// Converts the header's degree angles for arc and pie. JUCE also measures arc angles clockwise
// from 12 o'clock, so only the unit changes: 90 degrees becomes pi / 2, which is three o'clock.
float radians (float degrees) { return degrees * MathConstants<float>::pi / 180.0f; }
} // namespace

// Turns an outline into a filled shape. The stroke's outline, with rounded joints and ends,
// becomes a part of its own, so fill() can fill strokes and solid shapes alike.
void Glyph::addStroke (const Path& p, float t)
{
    Path stroked;
    PathStrokeType (t, PathStrokeType::curved, PathStrokeType::rounded).createStrokedPath (stroked, p);
    // next() appends an empty path to parts, and this assignment replaces that new path with the
    // stroke's outline.
    next() = stroked;
}

Glyph& Glyph::disc (float cx, float cy, float r)
{
    next().addEllipse (cx - r, cy - r, 2 * r, 2 * r);
    return *this;
}

Glyph& Glyph::ring (float cx, float cy, float r, float t) { return ovalRing (cx, cy, r, r, t); }

Glyph& Glyph::oval (float cx, float cy, float rx, float ry)
{
    next().addEllipse (cx - rx, cy - ry, 2 * rx, 2 * ry);
    return *this;
}

Glyph& Glyph::ovalRing (float cx, float cy, float rx, float ry, float t)
{
    Path p;
    p.addEllipse (cx - rx, cy - ry, 2 * rx, 2 * ry);
    addStroke (p, t);
    return *this;
}

Glyph& Glyph::box (float x, float y, float w, float h, float corner)
{
    next().addRoundedRectangle (x, y, w, h, corner);
    return *this;
}

Glyph& Glyph::frame (float x, float y, float w, float h, float corner, float t)
{
    Path p;
    p.addRoundedRectangle (x, y, w, h, corner);
    addStroke (p, t);
    return *this;
}

Glyph& Glyph::line (float x1, float y1, float x2, float y2, float t) { return polyline ({ x1, y1, x2, y2 }, t); }

// Values are read as x, y pairs starting from the first. The condition i + 1 < size drops an odd
// trailing value. For example, { 3, 7, 5, 9, 8, 5 } starts at (3, 7) and draws lines to (5, 9) and
// (8, 5).
Glyph& Glyph::polyline (std::initializer_list<float> xy, float t)
{
    Path p;
    auto* v = xy.begin();
    p.startNewSubPath (v[0], v[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2)
        p.lineTo (v[i], v[i + 1]);
    addStroke (p, t);
    return *this;
}

Glyph& Glyph::polygon (std::initializer_list<float> xy)
{
    auto* v = xy.begin();
    auto& path = next();
    path.startNewSubPath (v[0], v[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2)
        path.lineTo (v[i], v[i + 1]);
    // Closing the subpath returns to the first point, so a triangle needs only three pairs.
    path.closeSubPath();
    return *this;
}

Glyph& Glyph::arc (float cx, float cy, float r, float fromDegrees, float toDegrees, float t)
{
    Path p;
    // Rotation is 0 and a new subpath is started, so the arc is not joined to anything before it.
    p.addCentredArc (cx, cy, r, r, 0.0f, radians (fromDegrees), radians (toDegrees), true);
    addStroke (p, t);
    return *this;
}

Glyph& Glyph::pie (float cx, float cy, float r, float fromDegrees, float toDegrees)
{
    // An inner proportion of 0 makes a solid slice that reaches the centre rather than a ring
    // segment.
    next().addPieSegment (cx - r, cy - r, 2 * r, 2 * r, radians (fromDegrees), radians (toDegrees), 0.0f);
    return *this;
}

Glyph& Glyph::text (const char* s, float x, float y, float w, float h)
{
    GlyphArrangement glyphs;
    // The text is limited to one line inside the box. Its letters are then turned into a path, so
    // fill() scales and fills it like any other part.
    glyphs.addFittedText (Font ("Liberation Sans", h, Font::bold), s, x, y, w, h, Justification::centred, 1);
    glyphs.createPath (next());
    return *this;
}

void Glyph::fill (Graphics& g, Rectangle<float> area, Colour colour) const
{
    // The glyph is scaled first and then moved. In a 42-unit area at (15, 15), the scale is 1.75,
    // so the grid's centre 12 lands at 15 + 21 = 36.
    const auto toArea = AffineTransform::scale (area.getWidth() / 24.0f, area.getHeight() / 24.0f)
                            .translated (area.getX(), area.getY());
    g.setColour (colour);
    for (const auto& part : parts)
        g.fillPath (part, toArea);
}

void paintIcon (Graphics& g, Rectangle<float> frame, const Glyph& glyph, bool lit, float margin)
{
    const auto body = frame.reduced (4.0f);
    // An unlit icon gets no plate; only its glyph is drawn.
    if (lit)
        DeskStyle::litBody (g, body, 8.0f, Colour (0xff2a4a6e), Colour (0xff16283c));
    glyph.fill (g, body.reduced (margin), lit ? DeskStyle::accent : DeskStyle::marking);
}
