// The Edit Assigns module's tab icon pair, 72 x 72 and shown at 36 x 36, in the channel tabs'
// style: two encoders over a row of three buttons, the user-assignable controls of one set.
#include "controls/images/ImageNames.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
constexpr int iconSize = 72;

Glyph assignGlyph()
{
    Glyph g; // two encoders with their pointers, three buttons below
    g.ring (7, 7.5f, 4.5f).line (7, 7.5f, 7, 4).ring (17, 7.5f, 4.5f).line (17, 7.5f, 19.5f, 5);
    g.frame (2.5f, 15.5f, 5.5f, 5.5f, 1).frame (9.25f, 15.5f, 5.5f, 5.5f, 1).box (16, 15.5f, 5.5f, 5.5f, 1);
    return g;
}

Picture icon (const char* name, bool lit)
{
    return { name, iconSize, iconSize, 1, FrameLayout::across,
             [lit] (Graphics& g, Rectangle<float> f, int) { paintIcon (g, f, assignGlyph(), lit); } };
}
} // namespace

std::vector<Picture> assignPictures()
{
    return { icon (ImageNames::assignTab, false), icon (ImageNames::assignTabOn, true) };
}
