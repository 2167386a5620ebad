// The show pages' pictures, drawn at twice the size they are shown: the picture buttons (a
// pictogram of the action on a dark key, blue on a lit key while pressed), the scene list's safe
// marks and the show control window's tab icons.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

#include <cstring>

using namespace juce;

namespace
{
constexpr int buttonSize = 72;
constexpr int markSize = 40;

Glyph folderGlyph()
{
    Glyph g; // a folder opening
    g.polygon ({ 2, 6, 9, 6, 11, 8, 21, 8, 21, 10, 2, 10 }).polygon ({ 2, 11, 22, 11, 20, 20, 2, 20 });
    return g;
}

Glyph diskGlyph()
{
    Glyph g; // a floppy disk: body, shutter and label
    g.frame (3, 3, 18, 18, 2.0f).box (7, 3, 10, 6, 0.5f).box (7, 13, 10, 6, 0.8f);
    return g;
}

Glyph undoGlyph()
{
    Glyph g; // an arrow turning back
    g.arc (13, 13, 7, -90.0f, 150.0f).polygon ({ 3, 6, 11, 2, 11, 10 });
    return g;
}

Glyph copyGlyph()
{
    Glyph g; // two sheets
    g.frame (3, 2, 12, 15, 1.0f).box (9, 7, 12, 15, 1.0f);
    return g;
}

Glyph pasteGlyph()
{
    Glyph g; // a clipboard with its clip and lines
    g.frame (4, 4, 16, 18, 1.5f).box (8, 2, 8, 5, 1.0f).line (8, 12, 16, 12).line (8, 16, 14, 16);
    return g;
}

Glyph crossGlyph()
{
    Glyph g;
    g.line (5, 5, 19, 19, 2.6f).line (19, 5, 5, 19, 2.6f);
    return g;
}

Glyph importGlyph()
{
    Glyph g; // an arrow down into a tray
    g.polyline ({ 3, 14, 3, 21, 21, 21, 21, 14 }).line (12, 2, 12, 13).polygon ({ 7, 11, 17, 11, 12, 17 });
    return g;
}

Glyph exportGlyph()
{
    Glyph g; // an arrow up out of a tray
    g.polyline ({ 3, 14, 3, 21, 21, 21, 21, 14 }).line (12, 17, 12, 7).polygon ({ 7, 8, 17, 8, 12, 2 });
    return g;
}

Glyph checkGlyph()
{
    Glyph g;
    g.polyline ({ 4, 13, 10, 19, 20, 5 }, 2.6f);
    return g;
}

Glyph pencilGlyph()
{
    Glyph g; // a pencil writing down to the left
    g.polygon ({ 16, 3, 21, 8, 9, 20, 4, 15 }).polygon ({ 3, 17, 7, 21, 2, 22 });
    return g;
}

Glyph plusGlyph()
{
    Glyph g;
    g.line (12, 4, 12, 20, 2.6f).line (4, 12, 20, 12, 2.6f);
    return g;
}

Glyph insertGlyph()
{
    Glyph g; // a list with a plus
    g.line (2, 5, 13, 5).line (2, 11, 13, 11).line (2, 17, 13, 17).line (18, 8, 18, 18, 2.0f).line (13, 13, 23, 13, 2.0f);
    return g;
}

Glyph skipGlyph()
{
    Glyph g; // a curved arrow jumping over a step
    g.arc (12, 15, 8, -80.0f, 80.0f).polygon ({ 17, 12, 23, 13, 19, 18 }).box (10, 17, 4, 5, 0.5f);
    return g;
}

Glyph sceneGlyph()
{
    Glyph g; // a sheet with a gear
    g.frame (2, 2, 13, 17, 1.0f).ring (16, 16, 4.0f, 1.6f);
    for (int i = 0; i < 6; ++i)
        g.pie (16, 16, 7.0f, (float) (i * 60) - 12.0f, (float) (i * 60) + 12.0f);
    return g;
}

Glyph snippetGlyph()
{
    Glyph g; // a list with scissors
    g.line (2, 4, 14, 4).line (2, 9, 14, 9).ring (5, 18, 2.5f, 1.4f).ring (12, 18, 2.5f, 1.4f).line (6, 16, 18, 9, 1.4f).line (11, 16, 22, 13, 1.4f);
    return g;
}

Glyph glyphOf (const char* button)
{
    const struct
    {
        const char* name;
        Glyph (*make)();
    } glyphs[] = {
        { "load", folderGlyph },   { "save", diskGlyph },     { "undo", undoGlyph },     { "copy", copyGlyph },
        { "paste", pasteGlyph },   { "delete", crossGlyph },  { "import", importGlyph }, { "export", exportGlyph },
        { "select", checkGlyph },  { "rename", pencilGlyph }, { "add", plusGlyph },      { "insert", insertGlyph },
        { "skip", skipGlyph },     { "scene", sceneGlyph },   { "snippet", snippetGlyph },
    };
    for (const auto& glyph : glyphs)
        if (std::strcmp (glyph.name, button) == 0)
            return glyph.make();
    return {};
}

void showButton (Graphics& g, Rectangle<float> frame, const char* button, bool pressed)
{
    const auto body = frame.reduced (3.0f);
    DeskStyle::litBody (g, body, 9.0f, Colour (pressed ? 0xff2a4a6e : 0xff3c3c3c), Colour (pressed ? 0xff16283c : 0xff1a1a1a));
    glyphOf (button).fill (g, body.reduced (13.0f), pressed ? DeskStyle::accent : DeskStyle::marking);
    if (pressed)
    {
        g.setColour (DeskStyle::accent.withAlpha (0.8f));
        g.drawRoundedRectangle (body.reduced (1.5f), 8.0f, 2.0f);
    }
}

// A set safe: a padlock in the accent colour. Scene 0's mark: a dash, as it keeps no safes.
void safeMark (Graphics& g, Rectangle<float> frame, bool sceneZero)
{
    Glyph glyph;
    if (sceneZero)
        glyph.line (6, 12, 18, 12, 2.4f);
    else
        glyph.arc (12, 10, 5, -90.0f, 90.0f, 2.2f).box (5, 10, 14, 11, 2.0f);
    glyph.fill (g, frame.reduced (4.0f), sceneZero ? Colour (0xff8a8a8a) : DeskStyle::accent);
}

Glyph tabGlyph (int icon)
{
    Glyph g;
    switch (icon)
    {
        case 0: // the editor's show: a sheet with a pencil
            g.frame (2, 2, 14, 19, 1.0f).line (5, 7, 12, 7).line (5, 11, 10, 11).polygon ({ 18, 8, 22, 12, 13, 21, 9, 17 });
            break;
        case 1: // the safes: a padlock
            g.arc (12, 9, 6, -90.0f, 90.0f, 2.2f).box (4, 9, 16, 13, 2.0f);
            break;
        case 2: g.text ("MX", 1, 2, 22, 10).text ("CUE", 1, 13, 22, 9); break;
        case 3: g.text ("MX", 1, 2, 22, 10).text ("SCN", 1, 13, 22, 9); break;
        case 4: g.text ("MX", 1, 2, 22, 10).text ("SNP", 1, 13, 22, 9); break;
        default: // MIDI: the five-pin socket
            g.ring (12, 12, 10).disc (6, 12, 1.6f).disc (18, 12, 1.6f).disc (8, 7.5f, 1.6f).disc (16, 7.5f, 1.6f).disc (12, 6, 1.6f);
            break;
    }
    return g;
}

void tabIcon (Graphics& g, Rectangle<float> frame, int icon, bool lit)
{
    const auto body = frame.reduced (4.0f);
    if (lit)
        DeskStyle::litBody (g, body, 8.0f, Colour (0xff2a4a6e), Colour (0xff16283c));
    tabGlyph (icon).fill (g, body.reduced (9.0f), lit ? DeskStyle::accent : DeskStyle::marking);
}
} // namespace

std::vector<Picture> showPictures()
{
    std::vector<Picture> pictures;
    for (const char* button : ImageNames::showButtons)
        for (bool pressed : { false, true })
            pictures.push_back ({ ImageNames::showButtonName (button, pressed), buttonSize, buttonSize, 1, FrameLayout::across,
                                  [button, pressed] (Graphics& g, Rectangle<float> f, int) { showButton (g, f, button, pressed); } });
    pictures.push_back ({ ImageNames::showSafeMark, markSize, markSize, 1, FrameLayout::across,
                          [] (Graphics& g, Rectangle<float> f, int) { safeMark (g, f, false); } });
    pictures.push_back ({ ImageNames::showSceneZeroMark, markSize, markSize, 1, FrameLayout::across,
                          [] (Graphics& g, Rectangle<float> f, int) { safeMark (g, f, true); } });
    for (int icon = 0; icon < 6; ++icon)
        for (bool lit : { false, true })
            pictures.push_back ({ ImageNames::showTabIconName (icon, lit), buttonSize, buttonSize, 1, FrameLayout::across,
                                  [icon, lit] (Graphics& g, Rectangle<float> f, int) { tabIcon (g, f, icon, lit); } });
    return pictures;
}
