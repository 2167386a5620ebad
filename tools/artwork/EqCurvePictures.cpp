// The labels at the top of the equaliser curve, one over each handle's line: a dark badge
// with a blue rim holding the band number, or the low cut's rising slope. Drawn at twice
// the size they are shown; the digits are strokes of our own, so no font enters the bytes.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

#include <juce_gui_basics/juce_gui_basics.h>

using namespace juce;

namespace
{
// The marks as SVG path data: the digits 1-6 on a 10 x 16 grid, then the low cut's response
// rising from the bottom left into a flat top.
const char* const digitStrokes[6] = {
    "M2.5 4 L6 1 L6 15",
    "M1.5 4.5 Q1.5 1 5 1 Q8.5 1 8.5 4.5 Q8.5 7 5 10 L1.5 15 L8.5 15",
    "M1.5 1 L8.5 1 L4.5 6.5 Q8.5 6.5 8.5 10.75 Q8.5 15 5 15 Q2 15 1.5 13",
    "M6.5 15 L6.5 1 L1 11 L9 11",
    "M8.5 1 L2 1 L1.5 7 Q3 6 5 6 Q8.5 6 8.5 10.5 Q8.5 15 5 15 Q2 15 1.5 13",
    "M7.5 1 Q1.5 2 1.5 10.5 Q1.5 15 5 15 Q8.5 15 8.5 11 Q8.5 7 5 7 Q2 7 1.5 10",
};
const char* const lowCutStroke = "M0 16 Q4 2 9 2 L16 2";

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
    std::vector<Picture> pictures { label (ImageNames::eqLabelLowCut, Drawable::parseSVGPath (lowCutStroke),
                                           { 8.0f, 9.0f, 16.0f, 14.0f }) };
    for (int band = 1; band <= ImageNames::eqLabelBandCount; ++band)
        pictures.push_back (label (ImageNames::eqLabelBandPrefix + std::to_string (band),
                                   Drawable::parseSVGPath (digitStrokes[band - 1]), { 10.0f, 7.0f, 12.0f, 18.0f }));
    return pictures;
}
