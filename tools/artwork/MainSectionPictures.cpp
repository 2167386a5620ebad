// The main section's pictures, drawn at twice the size they are shown: the icon buttons
// (72 x 72: tool windows, pop-ups, the show list, the recorder, the channel presets) in the
// channel tabs' style, the small keys of show stepping and the recorder's transport (40 x 40,
// 70 x 40 for the two wide steps) as dark keys that light blue, and the link symbol of a
// stereo bus pair. Every picture has a lit form "<name>_on".
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"
#include "tools/artwork/SharedGlyphs.h"

#include <cmath>

using namespace juce;

namespace
{
constexpr int iconSize = 72;
constexpr int keySize = 40;
constexpr int wideKey = 70;
const Colour recordRed { 0xffff4242 };

// ---- icon glyphs ----------------------------------------------------------------------

Glyph gearGlyph()
{
    Glyph g; // a cog: a ring with eight teeth
    g.ring (12, 12, 5.5f, 2.2f).disc (12, 12, 1.6f);
    for (int i = 0; i < 8; ++i)
    {
        const float a = (float) i * MathConstants<float>::pi / 4.0f;
        g.line (12 + 7.0f * std::sin (a), 12 - 7.0f * std::cos (a), 12 + 10.0f * std::sin (a), 12 - 10.0f * std::cos (a), 2.6f);
    }
    return g;
}

Glyph routingGlyph()
{
    Glyph g; // three sources patched across to three destinations
    for (float y : { 5.0f, 12.0f, 19.0f })
        g.disc (3.5f, y, 2.0f).disc (20.5f, y, 2.0f);
    g.line (5, 5, 19, 19, 1.3f).line (5, 12, 19, 5, 1.3f).line (5, 19, 19, 12, 1.3f);
    return g;
}

Glyph meterGlyph()
{
    Glyph g; // bar meters at different levels
    const float tops[] = { 10, 4, 7, 13 };
    for (int i = 0; i < 4; ++i)
        g.box (3.0f + 5.0f * (float) i, tops[i], 3.2f, 21.0f - tops[i], 0.8f);
    return g;
}

Glyph resizeGlyph()
{
    Glyph g; // a window corner pulled out along its diagonal
    g.frame (3, 3, 18, 18, 1.5f, 1.3f).line (8, 16, 16, 8).polygon ({ 17.5f, 6.5f, 17.5f, 12, 12, 6.5f }).polygon ({ 6.5f, 17.5f, 12, 17.5f, 6.5f, 12 });
    return g;
}

Glyph libraryGlyph()
{
    Glyph g; // books on a shelf, the last one leaning
    g.box (3, 5, 3.5f, 15, 0.8f).box (8, 3, 3.5f, 17, 0.8f).box (13, 6, 3, 14, 0.8f).polygon ({ 17, 20, 20, 20, 23, 7, 20, 6.3f }).line (2, 21.5f, 22, 21.5f, 1.2f);
    return g;
}

Glyph assignGlyph()
{
    Glyph g; // a knob and two buttons of the assignable controls
    g.ring (7.5f, 8, 5, 1.5f).line (7.5f, 8, 7.5f, 3.8f, 1.5f).box (14, 4, 7, 7, 1.5f).box (3, 15, 7, 6, 1.5f).box (14, 15, 7, 6, 1.5f);
    return g;
}

Glyph utilityGlyph()
{
    Glyph g; // a stack of windows
    g.frame (2, 2, 13, 10, 1.0f, 1.3f).frame (6, 7, 13, 10, 1.0f, 1.3f).box (10, 12, 13, 10, 1.0f);
    return g;
}

Glyph showGlyph()
{
    Glyph g; // a running order: entries with a play mark at the current one
    g.polygon ({ 2, 4, 7, 7, 2, 10 }).line (10, 7, 22, 7).line (10, 13, 22, 13).line (10, 19, 22, 19).disc (5, 13, 1.2f).disc (5, 19, 1.2f);
    return g;
}

Glyph listGlyph (const char* caption)
{
    Glyph g; // the console's own list, named
    g.frame (1.5f, 4, 21, 16, 2.0f, 1.3f).text (caption, 2, 7, 20, 10);
    return g;
}

Glyph usbGlyph()
{
    Glyph g; // a memory stick
    g.box (5, 9, 12, 7, 1.5f).frame (17, 10, 5, 5, 0.5f, 1.2f).disc (8, 12.5f, 1.0f).text ("REC", 2, 18, 20, 5);
    return g;
}

Glyph cardGlyph()
{
    Glyph g; // a memory card with its cut corner
    g.polygon ({ 6, 2, 15, 2, 19, 6, 19, 22, 6, 22 });
    return g;
}

Glyph saveGlyph()
{
    Glyph g; // a box with an arrow going in
    g.polyline ({ 3, 12, 3, 21, 21, 21, 21, 12 }).line (12, 3, 12, 15).polygon ({ 7, 11, 17, 11, 12, 17 });
    return g;
}

Glyph loadGlyph()
{
    Glyph g; // a box with an arrow coming out
    g.polyline ({ 3, 12, 3, 21, 21, 21, 21, 12 }).line (12, 8, 12, 18).polygon ({ 7, 9, 17, 9, 12, 3 });
    return g;
}

Glyph copyGlyph()
{
    Glyph g; // two sheets, one over the other
    g.frame (3, 3, 12, 14, 1.0f, 1.4f).box (9, 8, 12, 14, 1.0f);
    return g;
}

Glyph pasteGlyph()
{
    Glyph g; // a clipboard
    g.frame (4, 4, 16, 18, 1.5f, 1.4f).box (8, 2, 8, 4, 1.0f).line (8, 11, 16, 11, 1.2f).line (8, 15, 16, 15, 1.2f);
    return g;
}

// ---- key glyphs -----------------------------------------------------------------------

Glyph triangle (bool right, float x, float w)
{
    Glyph g;
    if (right)
        g.polygon ({ x, 5, x + w, 12, x, 19 });
    else
        g.polygon ({ x + w, 5, x, 12, x + w, 19 });
    return g;
}

Glyph stopGlyph() { return Glyph().box (6, 6, 12, 12, 1.0f); }
Glyph playGlyph() { return triangle (true, 7, 12); }
Glyph pauseGlyph() { return Glyph().box (6, 5, 4, 14, 0.5f).box (14, 5, 4, 14, 0.5f); }
Glyph rewindGlyph() { return Glyph().polygon ({ 12, 5, 3, 12, 12, 19 }).polygon ({ 21, 5, 12, 12, 21, 19 }); }
Glyph forwardGlyph() { return Glyph().polygon ({ 3, 5, 12, 12, 3, 19 }).polygon ({ 12, 5, 21, 12, 12, 19 }); }
Glyph previousGlyph() { return Glyph().box (4, 5, 3, 14, 0.5f).polygon ({ 19, 5, 8, 12, 19, 19 }); }
Glyph nextGlyph() { return Glyph().polygon ({ 5, 5, 16, 12, 5, 19 }).box (17, 5, 3, 14, 0.5f); }
Glyph recordGlyph() { return Glyph().disc (12, 12, 7); }
Glyph recordPauseGlyph() { return Glyph().ring (12, 12, 8, 2.0f).box (8.5f, 8, 2.5f, 8).box (13, 8, 2.5f, 8); }
Glyph undoGlyph() { return Glyph().arc (13, 13, 6.5f, -80, 180, 2.2f).polygon ({ 6, 3, 13, 6.5f, 6, 10 }); }
Glyph goGlyph() { return Glyph().text ("GO", 1, 5, 22, 14); }

// ---- drawing --------------------------------------------------------------------------

/** A small key: dark body, blue when lit; the glyph on a square in its middle. */
void key (Graphics& g, Rectangle<float> frame, const Glyph& glyph, bool lit, Colour ink)
{
    const auto body = frame.reduced (2.0f);
    DeskStyle::litBody (g, body, 5.0f, Colour (lit ? 0xff2a4a6e : 0xff3c3c3c), Colour (lit ? 0xff16283c : 0xff1a1a1a));
    const float side = jmin (body.getWidth(), body.getHeight()) - 12.0f;
    glyph.fill (g, Rectangle<float> (side, side).withCentre (body.getCentre()), lit && ink == DeskStyle::marking ? DeskStyle::accent : ink);
}

void addIcon (std::vector<Picture>& pictures, const std::string& name, Glyph glyph)
{
    for (bool lit : { false, true })
        pictures.push_back ({ lit ? ImageNames::litName (name.c_str()) : name, iconSize, iconSize, 1, FrameLayout::across,
                              [glyph, lit] (Graphics& g, Rectangle<float> f, int) { paintIcon (g, f, glyph, lit); } });
}

void addKey (std::vector<Picture>& pictures, const std::string& name, Glyph glyph, int width = keySize, Colour ink = DeskStyle::marking)
{
    for (bool lit : { false, true })
        pictures.push_back ({ lit ? ImageNames::litName (name.c_str()) : name, width, keySize, 1, FrameLayout::across,
                              [glyph, lit, ink] (Graphics& g, Rectangle<float> f, int) { key (g, f, glyph, lit, ink); } });
}

/** Two chain links: the bus pair is one stereo bus. */
void busLink (Graphics& g, Rectangle<float> frame)
{
    Glyph links;
    links.ovalRing (8.5f, 12, 6, 3.6f, 2.0f).ovalRing (15.5f, 12, 6, 3.6f, 2.0f);
    links.fill (g, frame.reduced (4.0f), DeskStyle::accent);
}
} // namespace

std::vector<Picture> mainSectionPictures()
{
    std::vector<Picture> pictures;
    namespace N = ImageNames;
    addIcon (pictures, N::mainSetup, gearGlyph());
    addIcon (pictures, N::mainRouting, routingGlyph());
    addIcon (pictures, N::mainMeter, meterGlyph());
    addIcon (pictures, N::mainResize, resizeGlyph());
    addIcon (pictures, N::mainLibrary, libraryGlyph());
    addIcon (pictures, N::mainAssign, assignGlyph());
    addIcon (pictures, N::mainMonitor, headphonesGlyph());
    addIcon (pictures, N::mainUtility, utilityGlyph());
    addIcon (pictures, N::mainShow, showGlyph());
    addIcon (pictures, N::mainCues, listGlyph ("CUE"));
    addIcon (pictures, N::mainScenes, listGlyph ("SCN"));
    addIcon (pictures, N::mainSnippets, listGlyph ("SNP"));
    addIcon (pictures, N::mainUsb, usbGlyph());
    addIcon (pictures, N::mainCard, cardGlyph());
    addIcon (pictures, N::mainSave, saveGlyph());
    addIcon (pictures, N::mainLoad, loadGlyph());
    addIcon (pictures, N::mainCopy, copyGlyph());
    addIcon (pictures, N::mainPaste, pasteGlyph());

    addKey (pictures, N::stepPrevious, triangle (false, 6, 11));
    addKey (pictures, N::stepNext, triangle (true, 7, 11));
    addKey (pictures, N::stepUndo, undoGlyph(), wideKey);
    addKey (pictures, N::stepGo, goGlyph(), wideKey);

    addKey (pictures, N::transportStop, stopGlyph());
    addKey (pictures, N::transportPlay, playGlyph());
    addKey (pictures, N::transportPause, pauseGlyph());
    addKey (pictures, N::transportRewind, rewindGlyph());
    addKey (pictures, N::transportForward, forwardGlyph());
    addKey (pictures, N::transportPrevious, previousGlyph());
    addKey (pictures, N::transportNext, nextGlyph());
    addKey (pictures, N::transportRecord, recordGlyph(), keySize, recordRed);
    addKey (pictures, N::transportRecordPause, recordPauseGlyph(), keySize, recordRed);

    pictures.push_back ({ N::busLink, 48, 48, 1, FrameLayout::across,
                          [] (Graphics& g, Rectangle<float> f, int) { busLink (g, f); } });
    return pictures;
}
