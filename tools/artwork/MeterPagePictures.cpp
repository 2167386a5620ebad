// The meter and analyser windows' pictures: the meter window's tab icons (72 x 72, shown at
// 36 x 36) in the channel section's manner, light grey on the tab and blue on a lit plate for
// the current tab; the automix page's information sign (24 x 24); the analyser's compact
// switch (72 x 72), two frames drawn in, grey, and blue on its plate while pressed.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
constexpr int iconSize = 72;

Glyph channelMetersGlyph()
{
    Glyph g; // a row of channel bars at different heights
    constexpr float tops[] = { 9, 5, 12, 7, 14 };
    for (int i = 0; i < 5; ++i)
        g.box (2.5f + 4.0f * (float) i, tops[i], 3.0f, 21.0f - tops[i], 0.5f);
    return g;
}

Glyph busMetersGlyph()
{
    Glyph g; // two bars with the reduction hanging from the top
    g.box (3, 8, 4, 13, 0.5f).box (9, 11, 4, 10, 0.5f).frame (15, 3, 6, 18, 0.5f, 1.2f).box (16.5f, 4.5f, 3, 6, 0.3f);
    return g;
}

Glyph auxMetersGlyph()
{
    Glyph g; // a send arrow over two return bars
    g.line (3, 6, 17, 6).polygon ({ 16, 3, 21, 6, 16, 9 }).box (5, 11, 4, 10, 0.5f).box (13, 14, 4, 7, 0.5f);
    return g;
}

Glyph inOutMetersGlyph()
{
    Glyph g; // in and out: arrows on either side of a bar
    g.line (2, 12, 7, 12).polygon ({ 6, 9, 10, 12, 6, 15 }).box (11, 4, 3, 17, 0.5f).line (15, 12, 20, 12).polygon ({ 19, 9, 23, 12, 19, 15 });
    return g;
}

Glyph automixGlyph()
{
    Glyph g; // "A" over a fader's travel
    g.text ("A", 2, 1, 20, 12).line (4, 18, 20, 18, 1.2f).box (9, 15, 6, 6, 1.0f);
    return g;
}

Glyph meterTabGlyph (int tab)
{
    switch (tab)
    {
        case 0: return channelMetersGlyph();
        case 1: return busMetersGlyph();
        case 2: return auxMetersGlyph();
        case 3: return inOutMetersGlyph();
        default: return automixGlyph();
    }
}

void meterTabIcon (Graphics& g, Rectangle<float> frame, int tab, bool lit)
{
    const auto body = frame.reduced (4.0f);
    if (lit)
        DeskStyle::litBody (g, body, 8.0f, Colour (0xff2a4a6e), Colour (0xff16283c));
    meterTabGlyph (tab).fill (g, body.reduced (9.0f), lit ? DeskStyle::accent : DeskStyle::marking);
}

void infoSign (Graphics& g, Rectangle<float> frame)
{
    g.setColour (DeskStyle::accent);
    g.fillEllipse (frame.reduced (1.0f));
    Glyph sign; // the dot and stem of an "i"
    sign.disc (12, 6.5f, 2.2f).box (10, 10, 4, 9, 0.6f);
    sign.fill (g, frame, DeskStyle::ink);
}

void compactSwitch (Graphics& g, Rectangle<float> frame, bool pressed)
{
    const auto body = frame.reduced (4.0f);
    if (pressed)
        DeskStyle::litBody (g, body, 8.0f, Colour (0xff2a4a6e), Colour (0xff16283c));
    Glyph arrows; // a frame with its corners drawn inwards
    arrows.frame (2, 2, 20, 20, 2.0f, 1.4f)
        .polyline ({ 6, 10, 10, 10, 10, 6 })
        .polyline ({ 18, 14, 14, 14, 14, 18 })
        .line (5, 5, 10, 10, 1.4f)
        .line (19, 19, 14, 14, 1.4f);
    arrows.fill (g, body.reduced (9.0f), pressed ? DeskStyle::accent : Colour (0xffa0a5ab));
}
} // namespace

std::vector<Picture> meterPagePictures()
{
    std::vector<Picture> pictures;
    for (int tab = 0; tab < 5; ++tab)
        for (bool lit : { false, true })
            pictures.push_back ({ ImageNames::meterTabIconName (tab, lit), iconSize, iconSize, 1, FrameLayout::across,
                                  [tab, lit] (Graphics& g, Rectangle<float> f, int) { meterTabIcon (g, f, tab, lit); } });
    pictures.push_back ({ ImageNames::infoIcon, 24, 24, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> f, int) { infoSign (g, f); } });
    for (bool pressed : { false, true })
        pictures.push_back ({ pressed ? ImageNames::rtaCompactDown : ImageNames::rtaCompact, iconSize, iconSize, 1, FrameLayout::across,
                              [pressed] (Graphics& g, Rectangle<float> f, int) { compactSwitch (g, f, pressed); } });
    return pictures;
}
