// A pictogram built from a few strokes and shapes on a 24 x 24 grid, for icons that must stay
// readable at small sizes: every stroke is at least 1.5 units (4.5 pixels on a 72-pixel icon).
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <initializer_list>
#include <vector>

class Glyph
{
public:
    static constexpr float stroke = 1.6f;

    Glyph& disc (float cx, float cy, float r);
    Glyph& ring (float cx, float cy, float r, float t = stroke);
    Glyph& oval (float cx, float cy, float rx, float ry);
    Glyph& ovalRing (float cx, float cy, float rx, float ry, float t = stroke);
    Glyph& box (float x, float y, float w, float h, float corner = 0.0f);
    Glyph& frame (float x, float y, float w, float h, float corner = 0.0f, float t = stroke);
    Glyph& line (float x1, float y1, float x2, float y2, float t = stroke);
    /** A stroked open line through the points (x, y pairs), rounded joints. */
    Glyph& polyline (std::initializer_list<float> xy, float t = stroke);
    /** A filled polygon through the points (x, y pairs). */
    Glyph& polygon (std::initializer_list<float> xy);
    /** A stroked arc, angles in degrees clockwise from 12 o'clock. */
    Glyph& arc (float cx, float cy, float r, float fromDegrees, float toDegrees, float t = stroke);
    /** A filled pie slice, angles as for arc. */
    Glyph& pie (float cx, float cy, float r, float fromDegrees, float toDegrees);
    /** Bold text centred in the box. */
    Glyph& text (const char* s, float x, float y, float w, float h);

    /** Fills the glyph, scaled from the 24-unit grid into the area. Each part is filled on its
        own, so overlapping parts never cancel each other out. */
    void fill (juce::Graphics&, juce::Rectangle<float> area, juce::Colour colour) const;

private:
    void addStroke (const juce::Path& p, float t);
    juce::Path& next() { return parts.emplace_back(); }

    std::vector<juce::Path> parts;
};

/** An icon button's picture: the glyph in light grey, or in blue on a lit plate (the current
    tab, a window that is open, a lit function). `margin` is the glyph's distance from the plate. */
void paintIcon (juce::Graphics&, juce::Rectangle<float> frame, const Glyph& glyph, bool lit, float margin = 9.0f);
