// The library window's pictures: the pages' picture buttons (72 x 72, shown at 36 x 36), the
// section icons of a channel preset's Flags column (40 x 36, the equaliser 84 x 36, drawn at half
// size) and the window's tab icons (72 x 72), in the desk's dark look with the blue accent.
#include "controls/images/ImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
// Both sizes are in pixels. Each picture has one frame.
constexpr int buttonSize = 72;
constexpr int tabSize = 72;

// The index matches the position in ImageNames::libraryButtons used by libraryPictures. Any index
// above 4 draws the select list.
Glyph buttonGlyph (int button)
{
    Glyph g;
    switch (button)
    {
        case 0: // save: a disk
            // The outline is the disk, the top box is its shutter and the lower box is its label.
            g.frame (4, 4, 16, 16, 1.5f).box (8, 4, 8, 5).box (7, 13, 10, 7, 0.5f);
            break;
        case 1: // load: an open folder
            // The folder's back is a stroked outline and its front flap is a filled slanted
            // quadrilateral.
            g.polyline ({ 3, 19, 3, 6, 9, 6, 11, 8, 20, 8, 20, 11 }).polygon ({ 3, 19, 7, 11, 22, 11, 18, 19 });
            break;
        case 2: // delete: a cross
            g.line (6, 6, 18, 18, 2.4f).line (18, 6, 6, 18, 2.4f);
            break;
        case 3: // import: an arrow into a tray
            // The triangle's base at y 11 overlaps the shaft's end at 13, so the arrow reads as
            // one piece. Case 4 mirrors this upward.
            g.line (12, 3, 12, 13, 2.0f).polygon ({ 7, 11, 17, 11, 12, 16 }).polyline ({ 4, 14, 4, 20, 20, 20, 20, 14 });
            break;
        case 4: // export: an arrow out of a tray
            g.line (12, 16, 12, 6, 2.0f).polygon ({ 7, 8, 17, 8, 12, 3 }).polyline ({ 4, 14, 4, 20, 20, 20, 20, 14 });
            break;
        default: // select: a list with ticks
            // The ticks use 1.4 units, thinner than the default Glyph::stroke of 1.6, so they stay
            // apart from the list lines.
            g.polyline ({ 3, 7, 5, 9, 8, 5 }, 1.4f).line (11, 7, 21, 7).polyline ({ 3, 15, 5, 17, 8, 13 }, 1.4f).line (11, 15, 21, 15);
            break;
    }
    return g;
}

void libraryButton (Graphics& g, Rectangle<float> frame, int button, bool pressed)
{
    const auto body = frame.reduced (3.0f);
    if (pressed)
        DeskStyle::litBody (g, body, 8.0f, Colour (0xff2a4a6e), Colour (0xff16283c));
    else
        DeskStyle::litBody (g, body, 8.0f, Colour (0xff3a3a3a), Colour (0xff222222));
    // In a 72-pixel frame the body is 66 pixels and the glyph area is 42, so one grid unit is 1.75
    // pixels.
    buttonGlyph (button).fill (g, body.reduced (12.0f), pressed ? DeskStyle::accent : DeskStyle::marking);
}

// Indexed by section number. "GATE" is the only four-letter text, so sectionIcon gives it a
// smaller font.
const char* const sectionTexts[6] = { "HA", "DLY", "LC", "GATE", "EQ", "DYN" };

void sectionIcon (Graphics& g, Rectangle<float> frame, int section, bool lit)
{
    const auto body = frame.reduced (2.0f);
    g.setColour (lit ? DeskStyle::accent : Colour (0xff3a3a3a));
    g.fillRoundedRectangle (body, 5.0f);
    g.setColour (lit ? DeskStyle::accent.brighter (0.4f) : Colour (0xff5a5a5a));
    g.drawRoundedRectangle (body.reduced (0.5f), 5.0f, 1.0f);
    g.setColour (lit ? DeskStyle::ink : Colour (0xffa0a0a0));
    // At 14 rather than 22, "GATE" fits the 36-pixel-wide body of a 40-pixel icon.
    g.setFont (Font ("Liberation Sans", section == 3 ? 14.0f : 22.0f, Font::bold));
    g.drawText (sectionTexts[section], body, Justification::centred, false);
}

// Any tab index from 2 upward draws the routing icon.
Glyph tabGlyph (int tab)
{
    Glyph g;
    switch (tab)
    {
        case 0: // channel: a strip with its fader
            g.frame (7, 2, 10, 20, 1.0f).line (12, 5, 12, 19, 1.2f).box (9, 12, 6, 3, 0.8f);
            break;
        case 1: // effects
            g.text ("FX", 2, 6, 20, 12);
            break;
        default: // routing: crossing patch lines
            // The lines start about where the 2.2-unit discs end, so each line appears to leave a
            // socket.
            g.disc (4, 6, 2.2f).disc (4, 18, 2.2f).disc (20, 6, 2.2f).disc (20, 18, 2.2f).line (6, 6, 18, 18).line (6, 18, 18, 6);
            break;
    }
    return g;
}

// Draws as paintIcon does with its default margin of 9, using the tab's glyph.
void tabIcon (Graphics& g, Rectangle<float> frame, int tab, bool lit)
{
    const auto body = frame.reduced (4.0f);
    if (lit)
        DeskStyle::litBody (g, body, 8.0f, Colour (0xff2a4a6e), Colour (0xff16283c));
    tabGlyph (tab).fill (g, body.reduced (9.0f), lit ? DeskStyle::accent : DeskStyle::marking);
}
} // namespace

// Builds 30 pictures in order: 12 buttons, 12 section icons and 6 tab icons. For each item, the
// unpressed or unlit picture comes before the pressed or lit one.
std::vector<Picture> libraryPictures()
{
    std::vector<Picture> pictures;
    for (int button = 0; button < 6; ++button)
        for (bool pressed : { false, true })
            pictures.push_back ({ ImageNames::libraryButtonName (ImageNames::libraryButtons[button], pressed), buttonSize, buttonSize, 1,
                                  FrameLayout::across,
                                  [button, pressed] (Graphics& g, Rectangle<float> f, int) { libraryButton (g, f, button, pressed); } });
    for (int section = 0; section < 6; ++section)
        for (bool lit : { false, true })
            pictures.push_back ({ ImageNames::librarySectionIconName (section, lit), section == 4 ? 84 : 40, 36, 1, FrameLayout::across,
                                  [section, lit] (Graphics& g, Rectangle<float> f, int) { sectionIcon (g, f, section, lit); } });
    for (int tab = 0; tab < 3; ++tab)
        for (bool lit : { false, true })
            pictures.push_back ({ ImageNames::libraryTabIconName (tab, lit), tabSize, tabSize, 1, FrameLayout::across,
                                  [tab, lit] (Graphics& g, Rectangle<float> f, int) { tabIcon (g, f, tab, lit); } });
    return pictures;
}
