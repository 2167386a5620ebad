// The setup module's tab icons, 72 x 72 and shown at 36 x 36, in the channel tabs' style: a
// network plug for the connection, faders for the mixer, a window for the editor's
// preferences, the round MIDI socket, a gain knob for the preamps and an expansion card.
#include "controls/images/ImageNames.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"
#include "tools/artwork/SharedGlyphs.h"

using namespace juce;

namespace
{
constexpr int iconSize = 72;

Glyph connectionGlyph()
{
    Glyph g; // two computers' link: a network socket with its latch and the cable
    g.frame (4, 5, 16, 12, 1.5f).box (8, 8, 8, 2.5f).box (10, 10.5f, 4, 2.5f).line (12, 17, 12, 21).line (6, 21, 18, 21);
    return g;
}

Glyph mixerGlyph()
{
    Glyph g; // three fader tracks with their caps at different heights
    for (float x : { 6.0f, 12.0f, 18.0f })
        g.line (x, 3, x, 21, 1.2f);
    g.box (3.5f, 13, 5, 3.5f, 1).box (9.5f, 6, 5, 3.5f, 1).box (15.5f, 10, 5, 3.5f, 1);
    return g;
}

Glyph guiGlyph()
{
    Glyph g; // a window with its title bar and a tick box
    g.frame (3, 4, 18, 16, 1.5f).box (3, 4, 18, 3.5f).frame (6.5f, 11, 5, 5, 0.5f, 1.2f).line (13.5f, 13.5f, 18, 13.5f, 1.4f);
    return g;
}

Glyph midiGlyph()
{
    Glyph g; // the five-pin socket
    g.ring (12, 12, 9).disc (7, 12, 1.4f).disc (17, 12, 1.4f).disc (8.5f, 8, 1.4f).disc (15.5f, 8, 1.4f).disc (12, 6.5f, 1.4f)
        .box (10.5f, 17, 3, 2.5f);
    return g;
}

Glyph preampGlyph()
{
    Glyph g; // a gain knob with its pointer and scale
    g.ring (12, 13, 6).line (12, 13, 8.5f, 9.5f).arc (12, 13, 9.5f, -135, 135, 1.2f);
    return g;
}

Glyph cardGlyph()
{
    Glyph g; // a card with its chips and edge contacts
    g.frame (3, 5, 18, 12, 1).box (6, 8, 5, 4).box (13, 8, 5, 2).box (13, 11, 5, 1.5f);
    for (float x : { 5.0f, 8.0f, 11.0f, 14.0f, 17.0f })
        g.box (x, 17, 2, 3);
    return g;
}

Picture icon (const char* name, Glyph glyph, bool lit)
{
    return { name, iconSize, iconSize, 1, FrameLayout::across,
             [glyph, lit] (Graphics& g, Rectangle<float> f, int) { paintIcon (g, f, glyph, lit); } };
}
} // namespace

std::vector<Picture> setupPictures()
{
    return {
        icon (ImageNames::setupTabConnection, connectionGlyph(), false), icon (ImageNames::setupTabConnectionOn, connectionGlyph(), true),
        icon (ImageNames::setupTabMixer, mixerGlyph(), false),           icon (ImageNames::setupTabMixerOn, mixerGlyph(), true),
        icon (ImageNames::setupTabGui, guiGlyph(), false),               icon (ImageNames::setupTabGuiOn, guiGlyph(), true),
        icon (ImageNames::setupTabMidi, midiGlyph(), false),             icon (ImageNames::setupTabMidiOn, midiGlyph(), true),
        icon (ImageNames::setupTabPreamps, preampGlyph(), false),        icon (ImageNames::setupTabPreampsOn, preampGlyph(), true),
        icon (ImageNames::setupTabCard, cardGlyph(), false),             icon (ImageNames::setupTabCardOn, cardGlyph(), true),
    };
}
