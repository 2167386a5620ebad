// The recorder pages' pictures, drawn at the sizes the pages show them: the USB recorder's
// cassette deck (cassette, turning reels, key strip, record lamp, deck keys), the transport
// keys of both recorders as dark keys whose symbol lights blue (record lights red), the list
// pictures, the SD card's digits, lamps, battery and state plates, and the window's tab icons.
#include "controls/images/RecorderImageNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

#include <cmath>

using namespace juce;

namespace
{
namespace N = RecorderImageNames;

// Record symbols are full red when lit and dimmed to 65% brightness when off.
const Colour recordRed { 0xffff4242 };
// Gradient pair for an unlit key body.
const Colour keyTop { 0xff3a3a3a }, keyBottom { 0xff1e1e1e };
// Gradient pair for a lit key or icon plate.
const Colour litTop { 0xff2a4a6e }, litBottom { 0xff16283c };

// ---- symbols on a 24-unit grid ---------------------------------------------------------

Glyph stopGlyph() { return Glyph().box (6, 6, 12, 12, 1.0f); }
Glyph playGlyph() { return Glyph().polygon ({ 7, 4, 20, 12, 7, 20 }); }
Glyph pauseGlyph() { return Glyph().box (6, 5, 4.5f, 14, 0.8f).box (13.5f, 5, 4.5f, 14, 0.8f); }
Glyph recordGlyph() { return Glyph().disc (12, 12, 7); }
// The record disc moved to the left, with two pause bars beside it on the right.
Glyph recordPauseGlyph() { return Glyph().disc (8, 12, 5).box (15, 7, 2.5f, 10).box (19, 7, 2.5f, 10); }
Glyph rewindGlyph() { return Glyph().polygon ({ 12, 5, 2, 12, 12, 19 }).polygon ({ 22, 5, 12, 12, 22, 19 }); }
Glyph forwardGlyph() { return Glyph().polygon ({ 2, 5, 12, 12, 2, 19 }).polygon ({ 12, 5, 22, 12, 12, 19 }); }
Glyph previousGlyph() { return Glyph().box (4, 5, 3, 14).polygon ({ 20, 5, 8, 12, 20, 19 }); }
Glyph nextGlyph() { return Glyph().polygon ({ 4, 5, 16, 12, 4, 19 }).box (17, 5, 3, 14); }
Glyph markerGlyph (bool back)
{
    Glyph g; // a flag on the timeline and the way to it
    g.line (12, 4, 12, 20).polygon ({ 12, 4, 19, 7, 12, 10 });
    // Both forms share the flag on its staff; only the small arrow differs, at the lower left for
    // back and the lower right for forward.
    return back ? g.polygon ({ 8, 8, 2, 14, 8, 20 }) : g.polygon ({ 16, 14, 22, 17, 16, 20 });
}
// A flag with a plus sign at its lower right.
Glyph addMarkerGlyph() { return Glyph().line (9, 4, 9, 20).polygon ({ 9, 4, 17, 7, 9, 10 }).line (15, 16, 22, 16, 2.0f).line (18.5f, 12.5f, 18.5f, 19.5f, 2.0f); }
// A play triangle with an open arc around its right side.
Glyph autoplayGlyph() { return Glyph().polygon ({ 4, 5, 13, 12, 4, 19 }).arc (15, 12, 6, 30, 330, 1.8f); }
Glyph compactGlyph() { return Glyph().frame (3, 3, 18, 18, 1.5f, 1.4f).box (6, 6, 6, 12, 0.6f).line (14, 8, 18, 8, 1.2f).line (14, 12, 18, 12, 1.2f); }
Glyph folderGlyph() { return Glyph().polygon ({ 2, 6, 9, 6, 11, 8, 22, 8, 22, 19, 2, 19 }); }
Glyph fileGlyph() { return Glyph().polygon ({ 5, 2, 14, 2, 19, 7, 19, 22, 5, 22 }).disc (10, 16, 2.2f).line (12, 16, 12, 9, 1.2f); }
Glyph seekGlyph (bool forward)
{
    Glyph g; // the play position moved along the timeline
    g.line (2, 18, 22, 18, 1.2f).line (12, 6, 12, 20, 1.6f);
    return forward ? g.polygon ({ 15, 8, 21, 11, 15, 14 }) : g.polygon ({ 9, 8, 3, 11, 9, 14 });
}
Glyph prelistenGlyph() { return Glyph().arc (12, 13, 7, 270, 450, 2.0f).box (4, 13, 3.5f, 6, 1.0f).box (16.5f, 13, 3.5f, 6, 1.0f); }
Glyph deleteGlyph() { return Glyph().line (6, 6, 18, 18, 2.4f).line (18, 6, 6, 18, 2.4f); }
Glyph saveGlyph() { return Glyph().polyline ({ 4, 13, 10, 19, 20, 5 }, 2.4f); }
Glyph usbTabGlyph() { return Glyph().box (3, 8, 13, 8, 1.5f).frame (16, 9, 5, 6, 0.5f, 1.2f).disc (7, 12, 1.2f); }
Glyph cardTabGlyph() { return Glyph().polygon ({ 6, 2, 15, 2, 19, 6, 19, 22, 6, 22 }).text ("SD", 7, 11, 11, 8); }

// ---- keys ------------------------------------------------------------------------------

/** A dark key with its symbol, lit (blue plate, or a red symbol for record) when on. */
void key (Graphics& g, Rectangle<float> frame, const Glyph& glyph, bool lit, bool red, float inset)
{
    const auto body = frame.reduced (1.0f);
    // The corner grows with the key: 20 gives 2.4, 36 gives 4.32 and 40 gives 4.8, and it never
    // drops below 2.
    const float corner = jmax (2.0f, frame.getWidth() * 0.12f);
    DeskStyle::litBody (g, body, corner, lit ? litTop : keyTop, lit ? litBottom : keyBottom);
    const Colour symbol = red ? (lit ? recordRed : recordRed.withMultipliedBrightness (0.65f)) : (lit ? DeskStyle::accent : DeskStyle::marking);
    glyph.fill (g, body.reduced (inset), symbol);
}

Picture keyPicture (std::string name, int size, Glyph glyph, bool lit, bool red = false)
{
    // The symbol inset is 22% of the key size. A 36 key gets 7.92, so its 34-pixel body leaves
    // about an 18-pixel square for the symbol; a 20 key gets 4.4.
    const float inset = (float) size * 0.22f;
    return { std::move (name), size, size, 1, FrameLayout::across,
             [glyph, lit, red, inset] (Graphics& g, Rectangle<float> f, int) { key (g, f, glyph, lit, red, inset); } };
}

/** A key's off and on pictures, and optionally its pause picture. */
void addKey (std::vector<Picture>& out, const char* name, int size, Glyph glyph, bool red = false, const Glyph* pause = nullptr)
{
    // The pictures go in as the name, then its lit name, then (only when a pause glyph is given)
    // its paused name. The paused picture is always drawn lit.
    out.push_back (keyPicture (name, size, glyph, false, red));
    out.push_back (keyPicture (N::lit (name), size, glyph, true, red));
    if (pause != nullptr)
        out.push_back (keyPicture (N::paused (name), size, *pause, true, red));
}

/** A picture without a key body: the symbol alone, lit or not. */
Picture iconPicture (std::string name, int size, Glyph glyph, bool lit)
{
    return { std::move (name), size, size, 1, FrameLayout::across, [glyph, lit] (Graphics& g, Rectangle<float> f, int) {
                 // Unlike keys, these pictures have no body when off; the blue plate appears only
                 // when lit. The symbol always sits 5 pixels inside the 2-pixel margin, so a 36
                 // picture gets a 22-pixel symbol.
                 const auto body = f.reduced (2.0f);
                 if (lit)
                     DeskStyle::litBody (g, body, 4.0f, litTop, litBottom);
                 glyph.fill (g, body.reduced (5.0f), lit ? DeskStyle::accent : DeskStyle::marking);
             } };
}

// ---- the cassette deck -----------------------------------------------------------------

void reelHub (Graphics& g, Point<float> centre, float radius, float turn)
{
    g.setColour (Colour (0xff2b2b2b));
    g.fillEllipse (Rectangle<float> (radius * 2, radius * 2).withCentre (centre));
    g.setColour (Colour (0xffdddddd));
    // The light disc has a radius of 0.6 times the hub, so the 0.55-long spokes end just inside
    // it.
    g.fillEllipse (Rectangle<float> (radius * 1.2f, radius * 1.2f).withCentre (centre));
    g.setColour (Colour (0xff2b2b2b));
    for (int i = 0; i < 6; ++i)
    {
        const float a = turn + (float) i * MathConstants<float>::pi / 3.0f;
        // Using sin and -cos makes a turn of 0 point straight up and larger turns go clockwise on
        // screen, where y grows downward.
        const auto tip = centre + Point<float> (std::sin (a), -std::cos (a)) * radius * 0.55f;
        g.drawLine (Line<float> (centre, tip), 2.2f);
    }
    // The dark centre disc is drawn last so it covers the spokes where they meet.
    g.fillEllipse (Rectangle<float> (radius * 0.45f, radius * 0.45f).withCentre (centre));
}

void drawReels (Graphics& g, Rectangle<float> f, int phase)
{
    // The window of the cassette: tape wound on the left reel, both hubs turned by the phase.
    g.setColour (Colour (0xff0d0d0d));
    g.fillRoundedRectangle (f.reduced (1.0f), 6.0f);
    g.setColour (Colour (0xff4a3222));
    // The left tape pack (40 across) is larger than the right (30 across), so the tape sits mostly
    // on the left reel.
    g.fillEllipse (Rectangle<float> (40.0f, 40.0f).withCentre ({ f.getX() + 38.0f, f.getCentreY() }));
    g.fillEllipse (Rectangle<float> (30.0f, 30.0f).withCentre ({ f.getRight() - 38.0f, f.getCentreY() }));
    // Each frame turns the hubs by pi / 9 (20 degrees). The six spokes repeat every 60 degrees, so
    // frame 3 looks the same as frame 0.
    const float turn = (float) phase * MathConstants<float>::pi / 9.0f;
    reelHub (g, { f.getX() + 38.0f, f.getCentreY() }, 12.0f, turn);
    // Both hubs take the same turn, so they rotate together.
    reelHub (g, { f.getRight() - 38.0f, f.getCentreY() }, 12.0f, turn);
    g.setColour (Colour (0x55ffffff));
    // The faint white rim is drawn after the reels so it sits on top of the tape packs.
    g.drawRoundedRectangle (f.reduced (1.0f), 6.0f, 1.0f);
}

void drawCassette (Graphics& g, Rectangle<float> f)
{
    const auto shell = f.reduced (1.0f);
    DeskStyle::litBody (g, shell, 10.0f, Colour (0xff5a5a5e), Colour (0xff343438));
    // The label (the page writes the file name on its top line) and its stripes.
    const Rectangle<float> label (shell.getX() + 18.0f, shell.getY() + 14.0f, shell.getWidth() - 36.0f, 118.0f);
    g.setColour (Colour (0xffe8e4da));
    g.fillRoundedRectangle (label, 5.0f);
    g.setColour (Colour (0xffc9c3b4));
    for (int i = 0; i < 3; ++i)
        g.fillRect (label.getX() + 14.0f, label.getY() + 38.0f + 6.0f * (float) i, label.getWidth() - 28.0f, 1.0f);
    g.setColour (DeskStyle::accent);
    // A blue band 10 high, ending 8 above the label's bottom edge.
    g.fillRect (label.getX(), label.getBottom() - 18.0f, label.getWidth(), 10.0f);
    // The reels' window is drawn by the page over the label's middle; the shell's lower edge.
    Path trapezoid;
    // The lower edge's raised part is a trapezoid 40 high. Its base runs from 50 in on each side
    // and its top from 66 in, so it narrows by 16 on each side.
    trapezoid.addQuadrilateral (shell.getX() + 50.0f, shell.getBottom(), shell.getX() + 66.0f, shell.getBottom() - 40.0f,
                                shell.getRight() - 66.0f, shell.getBottom() - 40.0f, shell.getRight() - 50.0f, shell.getBottom());
    g.setColour (Colour (0xff2a2a2e));
    g.fillPath (trapezoid);
    g.setColour (Colour (0xff111111));
    for (float x : { 0.32f, 0.68f })
        g.fillEllipse (Rectangle<float> (8.0f, 8.0f).withCentre ({ shell.getX() + shell.getWidth() * x, shell.getBottom() - 20.0f }));
    for (float x : { 10.0f, shell.getWidth() - 10.0f })
        for (float y : { 10.0f, shell.getHeight() - 10.0f })
        {
            g.setColour (Colour (0xff222226));
            // Four screws, each 10 in from a corner of the shell.
            g.fillEllipse (Rectangle<float> (5.0f, 5.0f).withCentre ({ shell.getX() + x, shell.getY() + y }));
        }
}

void drawKeyStrip (Graphics& g, Rectangle<float> f)
{
    // The deck keys' symbols above them, one 53-pixel column per key.
    const Glyph glyphs[] = { stopGlyph(), playGlyph(), pauseGlyph(), rewindGlyph(), forwardGlyph(), recordGlyph() };
    for (int k = 0; k < 6; ++k)
    {
        // Each column is 53 wide, as wide as a deck key, and shifted 6 to the left. The six
        // columns run from -6 to 312, so the last one ends at the strip's right edge.
        const Rectangle<float> cell (f.getX() + 53.0f * (float) k - 6.0f, f.getY(), 53.0f, f.getHeight());
        // The last column holds the record symbol, the only one drawn in red.
        glyphs[k].fill (g, cell.withSizeKeepingCentre (13.0f, 13.0f), k == 5 ? recordRed : DeskStyle::marking);
    }
}

void drawDeckKey (Graphics& g, Rectangle<float> f, bool down)
{
    // A piano-style key: long and lit from above; pressed it sits lower and shows the blue stripe.
    auto body = f.reduced (3.0f, 1.0f);
    if (down)
        body = body.withTrimmedTop (6.0f);
    // The shadow goes first so the body covers all of it except its spread.
    DeskStyle::softShadow (g, body, 4.0f, 2.0f);
    DeskStyle::litBody (g, body, 4.0f, down ? Colour (0xff8d8d92) : Colour (0xffb7b7bc), down ? Colour (0xff55555a) : Colour (0xff6e6e74));
    g.setColour (down ? DeskStyle::accent : Colour (0xff3a3a3e));
    // The stripe is 3 high, 10 above the body's bottom and 6 in from each side; it turns blue when
    // pressed.
    g.fillRect (body.getX() + 6.0f, body.getBottom() - 10.0f, body.getWidth() - 12.0f, 3.0f);
}

void drawLamp (Graphics& g, Rectangle<float> f, Colour colour)
{
    const auto r = f.reduced (1.0f);
    g.setColour (colour.darker (0.6f));
    g.fillEllipse (r);
    // A vertical (non-radial) gradient, brightest at the top, fills the lamp inside a 1.5-pixel
    // dark rim.
    g.setGradientFill (ColourGradient (colour.brighter (0.5f), r.getCentreX(), r.getY(), colour, r.getCentreX(), r.getBottom(), false));
    g.fillEllipse (r.reduced (1.5f));
}

// ---- the SD card's display -------------------------------------------------------------

/** A seven-segment digit in the display's light blue. */
void drawDigit (Graphics& g, Rectangle<float> f, int digit)
{
    // Bit s of a digit's entry switches on bars[s]. The digit must be 0 to 9, the table's range;
    // the digits picture passes its frame index in as the digit.
    static const int segments[10] = { 0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f };
    const auto r = f.reduced (2.0f, 2.0f);
    // In a 16 x 26 frame, r is 12 x 22. With bars 2.4 thick, the across bars are 7.2 long and each
    // upright bar is 7.4 tall, leaving gaps at the joints.
    const float t = 2.4f, w = r.getWidth(), h = r.getHeight(), x = r.getX(), y = r.getY();
    const Rectangle<float> bars[7] = {
        { x + t, y, w - 2 * t, t },                      // a
        { x + w - t, y + t, t, h / 2 - 1.5f * t },        // b
        { x + w - t, y + h / 2 + t / 2, t, h / 2 - 1.5f * t }, // c
        { x + t, y + h - t, w - 2 * t, t },              // d
        { x, y + h / 2 + t / 2, t, h / 2 - 1.5f * t },    // e
        { x, y + t, t, h / 2 - 1.5f * t },                // f
        { x + t, y + h / 2 - t / 2, w - 2 * t, t },      // g
    };
    for (int s = 0; s < 7; ++s)
    {
        // Unlit segments are still drawn in a dark blue-grey, so every digit shows a faint full
        // figure behind it.
        g.setColour ((segments[digit] >> s) & 1 ? DeskStyle::accent : Colour (0xff1c2530));
        g.fillRoundedRectangle (bars[s], 0.8f);
    }
}

void drawBattery (Graphics& g, Rectangle<float> f, bool good)
{
    // The 4 pixels trimmed on the right leave room for the 3-wide terminal drawn just outside the
    // body.
    const auto body = f.reduced (2.0f).withTrimmedRight (4.0f);
    g.setColour (DeskStyle::marking);
    g.drawRoundedRectangle (body, 2.0f, 1.5f);
    g.fillRect (body.getRight(), body.getCentreY() - 3.0f, 3.0f, 6.0f);
    const auto charge = body.reduced (3.0f);
    g.setColour (good ? Colour (0xff4caf50) : recordRed);
    // On a 36 x 18 picture the charge area is 22 x 8. It is filled green across its full width
    // when good, and red over only 5.5 pixels when low.
    g.fillRect (charge.withWidth (good ? charge.getWidth() : charge.getWidth() * 0.25f));
}

void drawStatePlate (Graphics& g, Rectangle<float> f, int state)
{
    // The state index picks both text and colour: 0 stop, 1 pause, 2 play, 3 rec. So the states
    // picture can use only indices 0 to 3.
    const char* const texts[] = { "STOP", "PAUSE", "PLAY", "REC" };
    const Colour colours[] = { Colour (0xff8a8a8a), DeskStyle::accent, Colour (0xff4caf50), recordRed };
    const auto plate = f.reduced (1.0f);
    // The plate is filled with its colour at 18% opacity, then outlined and lettered in the full
    // colour.
    g.setColour (colours[state].withAlpha (0.18f));
    g.fillRoundedRectangle (plate, 3.0f);
    g.setColour (colours[state]);
    g.drawRoundedRectangle (plate, 3.0f, 1.0f);
    g.setFont (Font ("Arial", 13.0f, Font::bold));
    g.drawText (texts[state], plate, Justification::centred);
}
} // namespace

std::vector<Picture> recorderPictures()
{
    std::vector<Picture> out;
    using F = FrameLayout;
    out.push_back ({ N::cassette, 315, 191, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawCassette (g, f); } });
    // Frames stack downward, and each frame's index is the phase that turns the reels.
    out.push_back ({ N::reels, 184, 42, N::reelFrames, F::down, [] (Graphics& g, Rectangle<float> f, int i) { drawReels (g, f, i); } });
    out.push_back ({ N::keyStrip, 312, 13, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawKeyStrip (g, f); } });
    out.push_back ({ N::recordLamp, 12, 12, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawLamp (g, f, recordRed); } });
    out.push_back ({ N::deckKey, 53, 68, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawDeckKey (g, f, false); } });
    out.push_back ({ N::lit (N::deckKey), 53, 68, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawDeckKey (g, f, true); } });

    // The pause glyphs are built once and passed by address to every key that has a paused form.
    const auto pause = pauseGlyph();
    const auto recordPause = recordPauseGlyph();
    addKey (out, N::stop, 36, stopGlyph());
    // Play keys get a third, paused picture showing the pause symbol.
    addKey (out, N::play, 36, playGlyph(), false, &pause);
    addKey (out, N::previous, 36, previousGlyph());
    addKey (out, N::next, 36, nextGlyph());
    addKey (out, N::compact, 36, compactGlyph());
    // The folder and file pictures have no lit form.
    out.push_back (iconPicture (N::folder, 36, folderGlyph(), false));
    out.push_back (iconPicture (N::file, 36, fileGlyph(), false));

    addKey (out, N::smallStop, 20, stopGlyph());
    addKey (out, N::smallPlay, 20, playGlyph(), false, &pause);
    addKey (out, N::smallRewind, 20, rewindGlyph());
    addKey (out, N::smallForward, 20, forwardGlyph());
    // The small record key is red and its paused form shows the record-pause symbol.
    addKey (out, N::smallRecord, 20, recordGlyph(), true, &recordPause);
    addKey (out, N::smallPrevious, 20, previousGlyph());
    addKey (out, N::smallNext, 20, nextGlyph());
    addKey (out, N::smallAutoplay, 20, autoplayGlyph());
    addKey (out, N::smallAddMarker, 20, addMarkerGlyph());

    addKey (out, N::cardStop, 40, stopGlyph());
    addKey (out, N::cardPlay, 40, playGlyph(), false, &pause);
    // The card's previous and next keys use the marker glyphs, not the skip glyphs.
    addKey (out, N::cardPrevious, 40, markerGlyph (true));
    addKey (out, N::cardNext, 40, markerGlyph (false));
    // The card's record key is red but has no paused form.
    addKey (out, N::cardRecord, 40, recordGlyph(), true);
    addKey (out, N::cardAddMarker, 40, addMarkerGlyph());
    addKey (out, N::seekBack, 32, seekGlyph (false));
    addKey (out, N::seekForward, 32, seekGlyph (true));
    addKey (out, N::prelisten, 32, prelistenGlyph());
    addKey (out, N::deleteKey, 36, deleteGlyph());
    addKey (out, N::saveKey, 36, saveGlyph());

    // Digit frames lie side by side, and each frame's index is the digit it shows.
    out.push_back ({ N::digits, 16, 26, N::digitFrames, F::across, [] (Graphics& g, Rectangle<float> f, int i) { drawDigit (g, f, i); } });
    out.push_back ({ N::digitSeparator, 14, 26, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) {
                         g.setColour (DeskStyle::accent);
                         // The colon's dots sit 9 and 18 below the top of the 26-high frame,
                         // centred across its width.
                         g.fillEllipse (Rectangle<float> (3.5f, 3.5f).withCentre ({ f.getCentreX(), f.getY() + 9.0f }));
                         g.fillEllipse (Rectangle<float> (3.5f, 3.5f).withCentre ({ f.getCentreX(), f.getY() + 18.0f }));
                     } });
    out.push_back ({ N::batteryGood, 36, 18, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawBattery (g, f, true); } });
    out.push_back ({ N::batteryLow, 36, 18, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawBattery (g, f, false); } });
    out.push_back ({ N::lampReady, 14, 14, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawLamp (g, f, Colour (0xff4caf50)); } });
    out.push_back ({ N::lampFault, 14, 14, 1, F::across, [] (Graphics& g, Rectangle<float> f, int) { drawLamp (g, f, Colour (0xffffa726)); } });
    // State plates stack downward, one frame per state index.
    out.push_back ({ N::states, 80, 20, N::stateFrames, F::down, [] (Graphics& g, Rectangle<float> f, int i) { drawStatePlate (g, f, i); } });

    out.push_back (iconPicture (N::tabUsb, 36, usbTabGlyph(), false));
    // Each tab's lit form has a blue plate under it.
    out.push_back (iconPicture (N::lit (N::tabUsb), 36, usbTabGlyph(), true));
    out.push_back (iconPicture (N::tabCard, 36, cardTabGlyph(), false));
    out.push_back (iconPicture (N::lit (N::tabCard), 36, cardTabGlyph(), true));
    return out;
}
