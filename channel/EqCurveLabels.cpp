// Draws the labels once and keeps them in the image cache: a dark badge with the band
// number, or with a rising low-cut slope.
#include "channel/EqCurveLabels.h"

namespace
{
// Each label's cache key is this base plus its number, so every label has its own key.
constexpr juce::int64 labelHashBase = 0x45714c6162656c00; // unique among the cached images
constexpr int labelSize = 32;

void drawBadge (juce::Graphics& g)
{
    // The badge is inset 1 px on each side; the outline is inset 1 px more, so its 2 px stroke
    // stays inside the fill.
    const auto box = juce::Rectangle<float> (1.0f, 1.0f, labelSize - 2.0f, labelSize - 2.0f);
    g.setColour (juce::Colour (0xff1c1c1c));
    g.fillRoundedRectangle (box, 6.0f);
    g.setColour (juce::Colour (0xff63a9ff));
    g.drawRoundedRectangle (box.reduced (1.0f), 5.0f, 2.0f);
}

void drawLowCutSign (juce::Graphics& g)
{
    juce::Path slope;
    slope.startNewSubPath (7.0f, 25.0f);
    slope.quadraticTo (12.0f, 10.0f, 17.0f, 10.0f);
    slope.lineTo (25.0f, 10.0f);
    g.setColour (juce::Colour (0xffededed));
    g.strokePath (slope, juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

juce::Image drawLabel (int which)
{
    // The image starts cleared to transparent, so the corners outside the rounded badge stay
    // see-through.
    juce::Image image (juce::Image::ARGB, labelSize, labelSize, true);
    juce::Graphics g (image);
    drawBadge (g);
    // Any other number falls through both branches and leaves a plain badge.
    if (which == 0)
        drawLowCutSign (g);
    else if (which >= 1 && which <= 6)
    {
        g.setColour (juce::Colour (0xffededed));
        g.setFont (juce::Font (22.0f, juce::Font::bold));
        g.drawText (juce::String (which), 0, 0, labelSize, labelSize, juce::Justification::centred, false);
    }
    return image;
}
} // namespace

juce::Image eqCurveLabel (int which)
{
    const auto hash = labelHashBase + (juce::int64) which;
    // A null image means nothing is cached under this key yet, so the label is drawn once and
    // stored; later calls get the stored image.
    auto image = juce::ImageCache::getFromHashCode (hash);
    if (image.isNull())
    {
        image = drawLabel (which);
        juce::ImageCache::addImageToCache (image, hash);
    }
    return image;
}
