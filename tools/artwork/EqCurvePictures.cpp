// The labels at the top of the equaliser curve, one over each handle's line: a dark badge
// with a blue rim holding the band number, or the low cut's rising slope. Drawn at twice
// the size they are shown; the digits are strokes of our own, so no font enters the bytes.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
// The digits 1-6 on a 10 x 16 grid.
Path digit (int n)
{
    Path p;
    switch (n)
    {
        case 1:
            p.startNewSubPath (2.5f, 4.0f);
            p.lineTo (6.0f, 1.0f);
            p.lineTo (6.0f, 15.0f);
            break;
        case 2:
            p.startNewSubPath (1.5f, 4.5f);
            p.quadraticTo (1.5f, 1.0f, 5.0f, 1.0f);
            p.quadraticTo (8.5f, 1.0f, 8.5f, 4.5f);
            p.quadraticTo (8.5f, 7.0f, 5.0f, 10.0f);
            p.lineTo (1.5f, 15.0f);
            p.lineTo (8.5f, 15.0f);
            break;
        case 3:
            p.startNewSubPath (1.5f, 1.0f);
            p.lineTo (8.5f, 1.0f);
            p.lineTo (4.5f, 6.5f);
            p.quadraticTo (8.5f, 6.5f, 8.5f, 10.8f);
            p.quadraticTo (8.5f, 15.0f, 5.0f, 15.0f);
            p.quadraticTo (2.0f, 15.0f, 1.5f, 13.0f);
            break;
        case 4:
            p.startNewSubPath (6.5f, 15.0f);
            p.lineTo (6.5f, 1.0f);
            p.lineTo (1.0f, 11.0f);
            p.lineTo (9.0f, 11.0f);
            break;
        case 5:
            p.startNewSubPath (8.5f, 1.0f);
            p.lineTo (2.0f, 1.0f);
            p.lineTo (1.5f, 7.0f);
            p.quadraticTo (3.0f, 6.0f, 5.0f, 6.0f);
            p.quadraticTo (8.5f, 6.0f, 8.5f, 10.5f);
            p.quadraticTo (8.5f, 15.0f, 5.0f, 15.0f);
            p.quadraticTo (2.0f, 15.0f, 1.5f, 13.0f);
            break;
        default:
            p.startNewSubPath (7.5f, 1.0f);
            p.quadraticTo (1.5f, 2.0f, 1.5f, 10.5f);
            p.quadraticTo (1.5f, 15.0f, 5.0f, 15.0f);
            p.quadraticTo (8.5f, 15.0f, 8.5f, 11.0f);
            p.quadraticTo (8.5f, 7.0f, 5.0f, 7.0f);
            p.quadraticTo (2.0f, 7.0f, 1.5f, 10.0f);
            break;
    }
    return p;
}

// The low cut's response: rising from the bottom left into a flat top.
Path lowCutSlope()
{
    Path p;
    p.startNewSubPath (0.0f, 16.0f);
    p.quadraticTo (4.0f, 2.0f, 9.0f, 2.0f);
    p.lineTo (16.0f, 2.0f);
    return p;
}

void badge (Graphics& g, Rectangle<float> frame)
{
    const auto body = frame.reduced (1.0f);
    g.setColour (Colour (0xff1c1c1c));
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (DeskStyle::accent);
    g.drawRoundedRectangle (body.reduced (1.0f), 5.0f, 2.0f);
}

// Strokes a path scaled into the area, the line width kept as given.
void strokeFitted (Graphics& g, const Path& path, Rectangle<float> area, float width)
{
    Path fitted (path);
    fitted.applyTransform (path.getTransformToScaleToFit (area, true));
    g.setColour (DeskStyle::marking);
    g.strokePath (fitted, PathStrokeType (width, PathStrokeType::curved, PathStrokeType::rounded));
}

Picture label (std::string name, Path mark, Rectangle<float> markArea)
{
    return { std::move (name), 32, 32, 1, FrameLayout::across,
             [mark, markArea] (Graphics& g, Rectangle<float> frame, int)
             {
                 badge (g, frame);
                 strokeFitted (g, mark, markArea + frame.getPosition(), 3.0f);
             } };
}
} // namespace

std::vector<Picture> eqCurvePictures()
{
    std::vector<Picture> pictures { label (ImageNames::eqLabelLowCut, lowCutSlope(), { 8.0f, 9.0f, 16.0f, 14.0f }) };
    for (int band = 1; band <= ImageNames::eqLabelBandCount; ++band)
        pictures.push_back (label (ImageNames::eqLabelBandPrefix + std::to_string (band), digit (band),
                                   { 10.0f, 7.0f, 12.0f, 18.0f }));
    return pictures;
}
