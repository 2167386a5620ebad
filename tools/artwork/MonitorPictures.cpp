// The monitor module's tab icons, 72 x 72 and shown at 36 x 36, in the channel tabs' style:
// headphones for the solo bus, a microphone for both talkback paths, a sine for the oscillator.
#include "controls/images/ImageNames.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"
#include "tools/artwork/SharedGlyphs.h"

using namespace juce;

namespace
{
constexpr int iconSize = 72;

Glyph microphoneGlyph()
{
    Glyph g; // the capsule in its cradle on a stand
    g.box (8.5f, 2, 7, 12, 3.5f).arc (12, 10, 6.5f, 90, 270).line (12, 16.5f, 12, 21).line (8, 21.5f, 16, 21.5f);
    return g;
}

Glyph sineGlyph()
{
    Glyph g; // one period of a tone over its axis
    g.polyline ({ 2, 12, 4, 7.5f, 6, 5, 8, 7.5f, 10, 12, 12, 16.5f, 14, 19, 16, 16.5f, 18, 12, 20, 7.5f, 22, 5 })
        .line (2, 12, 22, 12, 0.8f);
    return g;
}

Picture icon (const char* name, Glyph glyph, bool lit)
{
    return { name, iconSize, iconSize, 1, FrameLayout::across,
             [glyph, lit] (Graphics& g, Rectangle<float> f, int) { paintIcon (g, f, glyph, lit); } };
}
} // namespace

Glyph headphonesGlyph()
{
    Glyph g; // the band over the head and the two ear cups
    g.arc (12, 13, 8.5f, -90, 90).box (2.5f, 12, 4.5f, 8, 1.5f).box (17, 12, 4.5f, 8, 1.5f);
    return g;
}

std::vector<Picture> monitorPictures()
{
    return {
        icon (ImageNames::monitorTab, headphonesGlyph(), false),    icon (ImageNames::monitorTabOn, headphonesGlyph(), true),
        icon (ImageNames::talkbackTab, microphoneGlyph(), false),   icon (ImageNames::talkbackTabOn, microphoneGlyph(), true),
        icon (ImageNames::oscillatorTab, sineGlyph(), false),       icon (ImageNames::oscillatorTabOn, sineGlyph(), true),
    };
}
