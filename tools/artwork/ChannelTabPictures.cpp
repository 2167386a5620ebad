// The channel section's tab icons, 72 x 72 and shown at 36 x 36: a pictogram of what each tab
// edits, light grey on its tab, and blue on a lit plate for the current tab.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
constexpr int iconSize = 72;
constexpr int tabCount = 10;

Glyph mixerGlyph()
{
    constexpr float caps[] = { 8, 15, 11, 6 };
    Glyph g;
    for (int i = 0; i < 4; ++i)
    {
        const float x = 4.5f + 5.0f * (float) i, y = caps[i];
        g.line (x, 3, x, 21, 1.2f).box (x - 2.0f, y - 1.5f, 4.0f, 3.0f, 0.8f);
    }
    return g;
}

Glyph channelGlyph()
{
    Glyph g; // a signal path through three stages
    g.line (2, 12, 22, 12).box (4, 8, 4, 8, 1.0f).box (10, 8, 4, 8, 1.0f).box (16, 8, 4, 8, 1.0f);
    return g;
}

Glyph configGlyph()
{
    Glyph g; // an input socket with its three pins
    g.ring (12, 12, 9).disc (8, 10, 1.6f).disc (16, 10, 1.6f).disc (12, 16, 1.6f);
    return g;
}

Glyph gateGlyph()
{
    Glyph g; // the gate's transfer: closed below the threshold, open above
    g.polyline ({ 3, 21, 10, 21, 10, 14, 21, 3 }).frame (2, 2, 20, 20, 1.5f, 1.0f);
    return g;
}

Glyph dynGlyph()
{
    Glyph g; // the compressor's transfer: a knee bending over
    g.polyline ({ 3, 21, 12, 12, 21, 8 }).frame (2, 2, 20, 20, 1.5f, 1.0f);
    return g;
}

Glyph eqGlyph()
{
    Glyph g; // a bell and a shelf
    g.polyline ({ 2, 14, 6, 14, 9, 6, 12, 14, 15, 17, 18, 17, 22, 17 });
    return g;
}

Glyph sendsGlyph()
{
    Glyph g; // one source fanning out to three buses
    g.disc (4, 12, 2.5f).line (6, 12, 20, 5).line (6, 12, 20, 12).line (6, 12, 20, 19);
    return g;
}

Glyph mainGlyph()
{
    Glyph g; // the left and right main speakers
    g.frame (2, 5, 8, 14, 1.0f).ring (6, 14, 2.2f).frame (14, 5, 8, 14, 1.0f).ring (18, 14, 2.2f);
    return g;
}

Glyph effectsGlyph (const char* slots)
{
    Glyph g;
    g.text ("FX", 2, 2, 20, 11).text (slots, 2, 13, 20, 9);
    return g;
}

Glyph tabGlyph (int tab)
{
    switch (tab)
    {
        case 0: return mixerGlyph();
        case 1: return channelGlyph();
        case 2: return configGlyph();
        case 3: return gateGlyph();
        case 4: return dynGlyph();
        case 5: return eqGlyph();
        case 6: return sendsGlyph();
        case 7: return mainGlyph();
        case 8: return effectsGlyph ("1-4");
        default: return effectsGlyph ("5-8");
    }
}

void tabIcon (Graphics& g, Rectangle<float> frame, int tab, bool lit) { paintIcon (g, frame, tabGlyph (tab), lit); }
} // namespace

std::vector<Picture> channelTabPictures()
{
    std::vector<Picture> pictures;
    for (int tab = 0; tab < tabCount; ++tab)
        for (bool lit : { false, true })
            pictures.push_back ({ ImageNames::channelTabIconName (tab, lit), iconSize, iconSize, 1, FrameLayout::across,
                                  [tab, lit] (Graphics& g, Rectangle<float> f, int) { tabIcon (g, f, tab, lit); } });
    return pictures;
}
