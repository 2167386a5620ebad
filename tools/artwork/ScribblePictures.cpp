// The scribble-strip icons, 72 x 72 with transparent backgrounds: light pictograms for the
// normal strip colours and dark ones for inverted colours, where the strip itself is lit.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"
#include "tools/artwork/ScribbleIcons.h"

using namespace juce;

namespace
{
constexpr int iconSize = 72;
constexpr float margin = 6.0f;

Picture scribblePicture (const std::string& prefix, int number, Glyph (*draw)(), Colour ink)
{
    const auto name = prefix + String (number).paddedLeft ('0', 2).toStdString();
    return { name, iconSize, iconSize, 1, FrameLayout::across,
             [draw, ink] (Graphics& g, Rectangle<float> frame, int) { draw().fill (g, frame.reduced (margin), ink); } };
}
} // namespace

std::vector<Picture> scribblePictures()
{
    std::vector<Picture> pictures;
    for (int i = 0; i < scribbleIconTableSize; ++i)
        pictures.push_back (scribblePicture (ImageNames::scribblePrefix, i + 1, scribbleIcons[i].draw, DeskStyle::marking));
    for (int i = 0; i < scribbleIconTableSize; ++i)
        pictures.push_back (scribblePicture (ImageNames::scribbleInvertedPrefix, i + 1, scribbleIcons[i].draw, DeskStyle::ink));
    return pictures;
}
