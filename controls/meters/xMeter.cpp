// One meter bar (see xMeter.h).
#include "controls/meters/xMeter.h"

#include "controls/look/Palette.h"
#include "controls/meters/MeterLaw.h"

xMeter::xMeter (int k) : kind (k)
{
    setInterceptsMouseClicks (false, false);
}

// shownDb is kept even when the pixel count is unchanged, so resized can redraw the same level at
// a new height; a repaint happens only when the dark part changes.
void xMeter::setLevel (float db)
{
    shownDb = db;
    const float next = MeterLaw::unlitPixels (db, floorDb, (float) getHeight());
    if (next == unlit)
        return;
    unlit = next;
    repaint();
}

// The dark part is not recomputed here; the next setLevel or resized uses the new floor.
void xMeter::setRange (float newFloorDb, float newTopDb)
{
    floorDb = newFloorDb;
    topDb = newTopDb;
}

void xMeter::setColour (juce::Colour colour)
{
    barColour = colour;
    repaint();
}

void xMeter::resized()
{
    // The dark part is in pixels: a new height shows the same level at the new scale.
    unlit = MeterLaw::unlitPixels (shownDb, floorDb, (float) getHeight());
}

void xMeter::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    if (kind == 1 || kind == 3)
        paintReduction (g, w, h);
    else
        paintLevel (g, w, h);
}

// Example with h = 100 and 4 pixels dark: yellow to red fills 4 to 10.5, overlapping the body by
// half a pixel, and the body fills 10 to 100.
void xMeter::paintLevel (juce::Graphics& g, float w, float h) const
{
    const juce::Colour yellow (0xffffff00);
    const juce::ColourGradient body (barColour, 0.0f, 0.9f * h, yellow, 0.0f, 0.1f, false);
    const float top = std::clamp (unlit, 0.0f, h);
    if (top < 0.1f * h)
    {
        // The top tenth turns from yellow to red.
        g.setGradientFill (juce::ColourGradient (yellow, 0.0f, 0.1f * h, juce::Colour (0xffff0000), 0.0f, 0.0f, false));
        g.fillRect (0.0f, top, w, 0.1f * h + 0.5f - top);
        g.setGradientFill (body);
        g.fillRect (0.0f, 0.1f * h, w, 0.9f * h);
        return;
    }
    g.setGradientFill (body);
    g.fillRect (0.0f, top, w, h - top);
}

// Kind 3's gradient runs from transparent at -h to red at h, so the top of its bar is already
// half-opaque red.
void xMeter::paintReduction (juce::Graphics& g, float w, float h) const
{
    const float lit = h - std::clamp (unlit, 0.0f, h);
    if (kind == 1)
        g.setGradientFill (juce::ColourGradient (barColour, 0.0f, 0.0f, juce::Colour (Palette::accent), 0.0f, h, false));
    else
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x00000000), 0.0f, -h, juce::Colour (0xffff0000), 0.0f, h, false));
    g.fillRect (0.0f, 0.0f, w, lit);
}
