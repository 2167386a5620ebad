// The fader-bank buttons of the user sections and the mixer page, 72 x 72 and shown at
// 36 x 36: a pictogram on the header button's body, light grey at rest and blue on a lit
// plate while pressed (or switched on).
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
constexpr int size = 72;

Glyph editGlyph()
{
    Glyph g; // the bank's list with a pen over it
    g.line (3, 6, 13, 6).line (3, 11, 11, 11).line (3, 16, 9, 16);
    g.polygon ({ 12, 20, 13, 15.5f, 20, 8.5f, 23, 11.5f, 16, 18.5f }).polygon ({ 11, 21.5f, 11.6f, 18.8f, 14.2f, 21 });
    return g;
}

Glyph moveGlyph()
{
    Glyph g; // two strips and the arrow that trades their places
    g.frame (1, 4, 6, 16, 1.0f).frame (17, 4, 6, 16, 1.0f);
    g.line (9, 12, 15, 12).polygon ({ 8, 12, 11, 8.5f, 11, 15.5f }).polygon ({ 16, 12, 13, 8.5f, 13, 15.5f });
    return g;
}

Glyph dcaGlyph()
{
    Glyph g; // the group's letters over one fader
    g.text ("DCA", 1, 2, 22, 10).line (12, 13, 12, 22, 1.2f).box (8, 15.5f, 8, 3, 0.8f);
    return g;
}

Glyph showMixerGlyph()
{
    Glyph g; // the upper strip's knobs and sends over a fader
    g.ring (6, 5, 2.6f).ring (12, 5, 2.6f).ring (18, 5, 2.6f);
    g.line (3, 11, 21, 11, 1.2f).line (3, 14, 15, 14, 1.2f);
    g.line (12, 16, 12, 23, 1.2f).box (8.5f, 18, 7, 3, 0.8f);
    return g;
}

Glyph saveGlyph()
{
    Glyph g; // an arrow down into a tray
    g.line (12, 2, 12, 13).polygon ({ 7, 11, 17, 11, 12, 17 }).polyline ({ 3, 14, 3, 21, 21, 21, 21, 14 });
    return g;
}

Glyph loadGlyph()
{
    Glyph g; // an arrow up out of a tray
    g.line (12, 8, 12, 18).polygon ({ 7, 9, 17, 9, 12, 3 }).polyline ({ 3, 14, 3, 21, 21, 21, 21, 14 });
    return g;
}

void bankButton (Graphics& g, Rectangle<float> frame, const Glyph& glyph, bool pressed)
{
    const auto body = frame.reduced (3.0f);
    DeskStyle::litBody (g, body, 8.0f, Colour (pressed ? 0xff2a4a6e : 0xff3c3c3c), Colour (pressed ? 0xff16283c : 0xff1a1a1a));
    glyph.fill (g, body.reduced (12.0f), pressed ? DeskStyle::accent : DeskStyle::marking);
    if (pressed)
    {
        g.setColour (DeskStyle::accent.withAlpha (0.8f));
        g.drawRoundedRectangle (body.reduced (1.5f), 7.0f, 2.0f);
    }
}

void addPair (std::vector<Picture>& pictures, const char* normal, const char* pressed, Glyph (*glyph)())
{
    for (bool down : { false, true })
        pictures.push_back ({ down ? pressed : normal, size, size, 1, FrameLayout::across,
                              [glyph, down] (Graphics& g, Rectangle<float> f, int) { bankButton (g, f, glyph(), down); } });
}
} // namespace

std::vector<Picture> bankButtonPictures()
{
    std::vector<Picture> pictures;
    addPair (pictures, ImageNames::bankEdit, ImageNames::bankEditDown, editGlyph);
    addPair (pictures, ImageNames::bankMove, ImageNames::bankMoveDown, moveGlyph);
    addPair (pictures, ImageNames::bankDca, ImageNames::bankDcaDown, dcaGlyph);
    addPair (pictures, ImageNames::bankShowMixer, ImageNames::bankShowMixerDown, showMixerGlyph);
    addPair (pictures, ImageNames::bankSave, ImageNames::bankSaveDown, saveGlyph);
    addPair (pictures, ImageNames::bankLoad, ImageNames::bankLoadDown, loadGlyph);
    return pictures;
}
