// The effect panels' pictures, drawn at the size they are shown: a faceplate per family of
// effects (a dark plate with the family's colour along its top edge: reverbs blue, transposers
// amber, echoes green, modulation violet, tone shapers copper, vintage gear gold), the knob
// filmstrips (a dark cap with a light pointer over a ring whose blue arc grows with the value;
// the vintage equalisers' black knobs with a white line over a scale of dots), switches and
// lamps, the half switches of the dual effects, the echo's mode pictures and the digits (green
// for the echoes, amber for the retro studio).
// Knob strips are shared by size, so one strip serves every panel with knobs of its size.
#include "controls/images/EffectPanelNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

#include <cmath>

using namespace juce;

namespace
{
using namespace ImageNames;

// The families' colours along the faceplates' top edges and in their lamps.
const Colour reverbBlue { 0xff63a9ff };
// These colours go beyond the faceplates: pitchAmber also lights the amber digits, delayGreen the
// echo mode, reverb type and green digits, and vintageGold the vintage knobs' dots, the range
// lever, the bat toggle, the channel plate and the octave mark.
const Colour pitchAmber { 0xfff2a93b };
const Colour delayGreen { 0xff3fe08a };
const Colour modViolet { 0xffb48cff };
const Colour toneCopper { 0xffff8a4c };
const Colour vintageGold { 0xffdcb65e };

// knobAngle centres this sweep on straight up, so 270 degrees runs from -135 to +135 degrees, and
// a strip's middle frame points to twelve o'clock.
constexpr float knobSweep = 270.0f; // degrees, from 7:30 to 4:30

// Every caption and letter in these pictures is drawn with this bold face; callers vary only the
// height.
Font letters (float height) { return Font ("Liberation Sans", height, Font::bold); }

// ---- Faceplates --------------------------------------------------------------------------

Picture faceplate (const char* name, int w, int h, Colour accent)
{
    // Single-frame picture, painted back to front: dark base gradient, family tint, accent edge,
    // light rim, dark outline, then screws on top.
    return { name, w, h, 1, FrameLayout::across, [accent] (Graphics& g, Rectangle<float> frame, int) {
                // Inset by half a pixel so the 1 px outline, which is stroked centred on the
                // plate's edge, lands wholly inside the frame.
                const auto plate = frame.reduced (0.5f);
                g.setGradientFill (ColourGradient::vertical (Colour (0xff23262d), plate.getY(), Colour (0xff121418), plate.getBottom()));
                g.fillRoundedRectangle (plate, 4.0f);
                // A faint tint of the family over the upper part.
                g.setGradientFill (ColourGradient::vertical (accent.withAlpha (0.10f), plate.getY(), accent.withAlpha (0.0f),
                                                             plate.getY() + plate.getHeight() * 0.6f));
                // The tint is filled with the same rounded shape so it keeps the corners; its
                // gradient is transparent from 60% of the height down, leaving the lower plate as
                // the base drew it.
                g.fillRoundedRectangle (plate, 4.0f);
                // The family's edge, fading out towards the ends.
                ColourGradient edge (accent.withAlpha (0.0f), plate.getX() + 4.0f, 0.0f, accent.withAlpha (0.0f), plate.getRight() - 4.0f, 0.0f, false);
                edge.addColour (0.12, accent.withAlpha (0.9f));
                edge.addColour (0.88, accent.withAlpha (0.9f));
                g.setGradientFill (edge);
                g.fillRect (plate.getX() + 4.0f, plate.getY() + 1.5f, plate.getWidth() - 8.0f, 2.0f);
                // Bevel: a light upper rim, a dark outline.
                g.setColour (Colours::white.withAlpha (0.07f));
                // The rim sits on the fixed pixel row 5 and spans the same width as the accent
                // stripe.
                g.drawHorizontalLine (5, plate.getX() + 4.0f, plate.getRight() - 4.0f);
                g.setColour (Colour (0xff3a3f49));
                g.drawRoundedRectangle (plate, 4.0f, 1.0f);
                // Four screws in the corners.
                for (auto c : { Point<float> (9.0f, 11.0f), Point<float> (frame.getRight() - 9.0f, 11.0f),
                                Point<float> (9.0f, frame.getBottom() - 9.0f), Point<float> (frame.getRight() - 9.0f, frame.getBottom() - 9.0f) })
                {
                    // Each head is a 6 px disc shaded light to dark downward, crossed by a short
                    // slanted slot from lower left to upper right.
                    const Rectangle<float> head (c.x - 3.0f, c.y - 3.0f, 6.0f, 6.0f);
                    g.setGradientFill (ColourGradient::vertical (Colour (0xff5a5f69), head.getY(), Colour (0xff2a2d33), head.getBottom()));
                    g.fillEllipse (head);
                    g.setColour (Colour (0xff16181c));
                    g.drawLine (c.x - 2.0f, c.y + 1.0f, c.x + 2.0f, c.y - 1.0f, 1.0f);
                }
            } };
}

// ---- Knobs -------------------------------------------------------------------------------

float knobAngle (int frame, int frames, float sweep = knobSweep)
{
    // t is the frame's share of the travel, 0 to 1; a strip of one frame gets 0 rather than
    // dividing by zero. With 65 frames, frame 32 gives t 0.5 and angle 0; with 64 frames no frame
    // lands exactly on the middle.
    const float t = frames > 1 ? (float) frame / (float) (frames - 1) : 0.0f;
    return degreesToRadians (-sweep * 0.5f + sweep * t);
}

// Angles run clockwise from twelve o'clock because screen y grows downward: angle 0 gives the
// point straight above c, a quarter turn gives the point to its right. This matches the angles
// that Path::addCentredArc takes.
Point<float> onCircle (Point<float> c, float r, float angle) { return { c.x + r * std::sin (angle), c.y - r * std::cos (angle) }; }

// A dark cap with a light pointer, over a ring whose arc grows from the start to the value.
Picture knob (const char* name, int w, int h, int frames)
{
    // One frame per value, laid side by side; index is the frame being drawn, from 0 to frames -
    // 1.
    return { name, w, h, frames, FrameLayout::across, [frames] (Graphics& g, Rectangle<float> frame, int index) {
                const auto c = frame.getCentre();
                // Sizes derive from the smaller side. For the 45 px knob: r 21.5, ring 20, thick
                // max(2, 2.58) = 2.58, so the cap radius below comes to 15.92.
                const float r = std::min (frame.getWidth(), frame.getHeight()) * 0.5f - 1.0f;
                const float ring = r - 1.5f, thick = std::max (2.0f, r * 0.12f);
                // knobAngle(0, 2) is the start of the sweep, -135 degrees, so the track from start
                // to -start covers the whole sweep; angle is where this frame's value arc ends.
                const float start = knobAngle (0, 2), angle = knobAngle (index, frames);

                Path track;
                track.addCentredArc (c.x, c.y, ring, ring, 0.0f, start, -start, true);
                g.setColour (Colour (0xff2c3039));
                g.strokePath (track, PathStrokeType (thick, PathStrokeType::curved, PathStrokeType::rounded));
                // Frame 0 shows the bare grey track; from frame 1 the accent arc is laid over it
                // from the start to the frame's angle.
                if (index > 0)
                {
                    Path value;
                    value.addCentredArc (c.x, c.y, ring, ring, 0.0f, start, angle, true);
                    g.setColour (DeskStyle::accent);
                    g.strokePath (value, PathStrokeType (thick, PathStrokeType::curved, PathStrokeType::rounded));
                }

                // The ring stroke reaches thick / 2 inside its radius, so this cap radius leaves a
                // further thick / 2 + 1.5 px gap between cap and ring.
                const float body = ring - thick - 1.5f;
                const Rectangle<float> cap (c.x - body, c.y - body, 2.0f * body, 2.0f * body);
                DeskStyle::softShadow (g, cap, body, 1.5f);
                g.setGradientFill (ColourGradient::vertical (Colour (0xff555a64), cap.getY(), Colour (0xff1b1d22), cap.getBottom()));
                g.fillEllipse (cap);
                g.setColour (Colours::black.withAlpha (0.8f));
                g.drawEllipse (cap.reduced (0.5f), 1.0f);
                g.setColour (Colours::white.withAlpha (0.12f));
                g.drawEllipse (cap.reduced (1.5f), 1.0f);

                g.setColour (DeskStyle::marking);
                // The pointer runs along the same angle the value arc ends at, from 30% of the cap
                // radius to 1.5 px short of its edge, and is never thinner than 1.6 px.
                g.drawLine (Line<float> (onCircle (c, body * 0.3f, angle), onCircle (c, body - 1.5f, angle)), std::max (1.6f, r * 0.1f));
            } };
}

// The vintage equalisers' knobs: a black fluted knob with a white line over a scale of dots;
// the values of a detented knob fall on some of its frames, the rest are in between.
Picture vintageKnob (const char* name, int w, int h, int frames, float sweep)
{
    // Unlike knob, the sweep is a parameter, so the selector can turn through 120 degrees while
    // the others use the full 270.
    return { name, w, h, frames, FrameLayout::across, [frames, sweep] (Graphics& g, Rectangle<float> frame, int index) {
                const auto c = frame.getCentre();
                const float r = std::min (frame.getWidth(), frame.getHeight()) * 0.5f - 1.0f;
                // A strip of three frames or fewer gets one dot per frame; longer strips get
                // eleven dots spread evenly over the sweep, whatever their frame count. The
                // selector's three frames over 120 degrees put dots at -60, 0 and +60 degrees.
                const int dots = frames <= 3 ? frames : 11;
                for (int i = 0; i < dots; ++i)
                {
                    // Dots sit 1.5 px in from r, in the 5 px band the skirt below leaves free.
                    const auto p = onCircle (c, r - 1.5f, knobAngle (i, dots, sweep));
                    g.setColour (vintageGold.withAlpha (0.85f));
                    g.fillEllipse (p.x - 1.2f, p.y - 1.2f, 2.4f, 2.4f);
                }
                // For the 50x51 level knob: r 24, skirt radius 19, dots on a radius of 22.5.
                const float body = r - 5.0f;
                const Rectangle<float> skirt (c.x - body, c.y - body, 2.0f * body, 2.0f * body);
                DeskStyle::softShadow (g, skirt, body, 2.0f);
                g.setGradientFill (ColourGradient::vertical (Colour (0xff8a8d93), skirt.getY(), Colour (0xff3a3c41), skirt.getBottom()));
                g.fillEllipse (skirt);
                // The top is inset by 18% of the skirt radius, so the lighter skirt shows as a rim
                // around the dark top.
                const auto top = skirt.reduced (body * 0.18f);
                g.setGradientFill (ColourGradient::vertical (Colour (0xff3b3d42), top.getY(), Colour (0xff0e0f11), top.getBottom()));
                g.fillEllipse (top);
                g.setColour (Colours::white.withAlpha (0.10f));
                g.drawEllipse (top.reduced (1.0f), 1.0f);
                // The angle uses the same sweep and the same knobAngle as the dots. With 51
                // frames, every fifth frame lands exactly on a dot; with 64 frames only the first
                // and last do.
                const float angle = knobAngle (index, frames, sweep);
                g.setColour (Colour (0xfff4f0e6));
                g.drawLine (Line<float> (onCircle (c, body * 0.15f, angle), onCircle (c, body - 0.5f, angle)), std::max (2.0f, r * 0.1f));
            } };
}

// A three-way lever, up, middle and down: the undertone's range.
Picture rangeLever (const char* name)
{
    // Three frames, one per lever position, ordered top to bottom.
    return { name, 22, 37, 3, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int index) {
                // The slot runs the frame's height less 4 px at each end; at 37 px high it is 29
                // px long.
                const auto slot = Rectangle<float> (frame.getCentreX() - 3.0f, frame.getY() + 4.0f, 6.0f, frame.getHeight() - 8.0f);
                g.setColour (Colours::black);
                g.fillRoundedRectangle (slot, 3.0f);
                for (int i = 0; i < 3; ++i)
                {
                    // Positions sit 3 px inside the slot's ends and midway between. With the frame
                    // at y 0 they fall at 7, 18.5 and 30. The current position's ticks on both
                    // sides are gold, the others grey.
                    const float y = slot.getY() + 3.0f + (slot.getHeight() - 6.0f) * (float) i / 2.0f;
                    g.setColour (i == index ? vintageGold : Colour (0xff5a5a5a));
                    g.fillRect (frame.getX() + 1.0f, y - 0.5f, 4.0f, 1.0f);
                    g.fillRect (frame.getRight() - 5.0f, y - 0.5f, 4.0f, 1.0f);
                }
                // The bat is centred on the same y as the current position's ticks, so lever and
                // gold ticks line up.
                const float y = slot.getY() + 3.0f + (slot.getHeight() - 6.0f) * (float) index / 2.0f;
                const Rectangle<float> bat (frame.getCentreX() - 5.0f, y - 4.0f, 10.0f, 8.0f);
                DeskStyle::litBody (g, bat, 3.0f, Colour (0xffd8d8d8), Colour (0xff7a7a7a));
            } };
}

// ---- Switches and lamps --------------------------------------------------------------------

// A round lamp lens: dim when dark, bright with a glow when lit.
void roundLamp (Graphics& g, Rectangle<float> area, Colour colour, bool lit)
{
    // The lens is inset half a pixel and filled black; the black remaining round the coloured
    // inner disc forms its rim.
    const auto lens = area.reduced (0.5f);
    g.setColour (Colours::black);
    g.fillEllipse (lens);
    // The inner disc is inset by 10% of the lens width, never less than 1 px; a 21 px lamp has a
    // 20 px lens and a 2 px rim.
    const auto inner = lens.reduced (std::max (1.0f, lens.getWidth() * 0.1f));
    // Lit: a radial gradient, brighter at a point a little above the centre, reaching the plain
    // colour at the lower right corner. Dark: a vertical gradient of the colour dimmed to 35% and
    // 18% brightness.
    if (lit)
        g.setGradientFill (ColourGradient (colour.brighter (0.8f), inner.getCentreX(), inner.getCentreY() - inner.getHeight() * 0.15f, colour,
                                           inner.getRight(), inner.getBottom(), true));
    else
        g.setGradientFill (ColourGradient::vertical (colour.withMultipliedBrightness (0.35f), inner.getY(), colour.withMultipliedBrightness (0.18f), inner.getBottom()));
    g.fillEllipse (inner);
    g.setColour (Colours::white.withAlpha (lit ? 0.5f : 0.15f));
    // The highlight ellipse in the upper left is stronger on a lit lamp.
    g.fillEllipse (inner.getX() + inner.getWidth() * 0.25f, inner.getY() + inner.getHeight() * 0.15f, inner.getWidth() * 0.3f, inner.getHeight() * 0.22f);
}

// Frame 0 is the dark lamp, frame 1 the lit one.
Picture lamp (const char* name, int w, int h, Colour colour)
{
    return { name, w, h, 2, FrameLayout::across,
             [colour] (Graphics& g, Rectangle<float> frame, int index) { roundLamp (g, frame, colour, index == 1); } };
}

// A square push button with a lamp stripe or spot: the stripe lights when the button is on.
void pushButton (Graphics& g, Rectangle<float> area, Colour colour, bool lit, bool spot)
{
    // The body is the frame less 1 px on every side.
    const auto body = area.reduced (1.0f);
    DeskStyle::litBody (g, body, 3.0f, Colour (0xff4a4e57), Colour (0xff1d1f24));
    // The spot is a circle of 40% of the body's width, using the width for both sides, so it stays
    // round on a body that is not square. The stripe keeps the middle 60% of the width, is 14% of
    // the height but at least 2 px, and starts 22% down. A 30x23 button has a 28x21 body and a
    // 16.8 by 2.94 px stripe.
    const auto lens = spot ? Rectangle<float> (body.getCentreX() - body.getWidth() * 0.2f, body.getCentreY() - body.getWidth() * 0.2f,
                                               body.getWidth() * 0.4f, body.getWidth() * 0.4f)
                           : body.reduced (body.getWidth() * 0.2f, 0.0f).withHeight (std::max (2.0f, body.getHeight() * 0.14f))
                                 .withY (body.getY() + body.getHeight() * 0.22f);
    // Off, the lens still shows, at a quarter of its colour's brightness.
    g.setColour (lit ? colour : colour.withMultipliedBrightness (0.25f));
    if (spot)
        g.fillEllipse (lens);
    else
        g.fillRoundedRectangle (lens, 1.0f);
    // Lit lenses get a faint halo 1 px outside them, drawn as a rounded rectangle even round a
    // spot.
    if (lit)
    {
        g.setColour (colour.withAlpha (0.35f));
        g.drawRoundedRectangle (lens.expanded (1.0f), 2.0f, 1.0f);
    }
}

// Frame 0 is off, frame 1 on; the layout defaults to across, and some buttons pass down.
Picture button (const char* name, int w, int h, Colour colour, bool spot, FrameLayout layout = FrameLayout::across)
{
    return { name, w, h, 2, layout,
             [colour, spot] (Graphics& g, Rectangle<float> frame, int index) { pushButton (g, frame, colour, index == 1, spot); } };
}

// A slide switch: the lever left when off, right when on, the lit side showing the colour.
Picture slideSwitch (const char* name, int w, int h, Colour colour)
{
    // Two frames: 0 off, 1 on.
    return { name, w, h, 2, FrameLayout::across, [colour] (Graphics& g, Rectangle<float> frame, int index) {
                const auto slot = frame.reduced (1.0f);
                g.setColour (Colours::black);
                // The corner radius of half the height turns the slot into a pill; the inner fill
                // is inset 2 px and rounded to match.
                g.fillRoundedRectangle (slot, slot.getHeight() * 0.5f);
                g.setColour (index == 1 ? colour.withAlpha (0.8f) : Colour (0xff2a2d33));
                g.fillRoundedRectangle (slot.reduced (2.0f), (slot.getHeight() - 4.0f) * 0.5f);
                // The lever is a square of the slot's height less 2 px, rounded by half its side
                // into a disc, and sits 1 px in from the left end when off, from the right end
                // when on. At 43x19 the slot is 41x17 and the lever 15 px.
                const float d = slot.getHeight() - 2.0f;
                const Rectangle<float> lever (index == 1 ? slot.getRight() - d - 1.0f : slot.getX() + 1.0f, slot.getY() + 1.0f, d, d);
                DeskStyle::litBody (g, lever, d * 0.5f, Colour (0xffe2e2e2), Colour (0xff7c7c7c));
            } };
}

// A bat-handle toggle of vintage gear: the handle down when off, up when on.
Picture batToggle (const char* name, int w, int h)
{
    return { name, w, h, 2, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int index) {
                const auto c = frame.getCentre();
                // The nut's radius is 42% of the smaller side; for the 28x41 toggle that is 11.76
                // px.
                const float nut = std::min (frame.getWidth(), frame.getHeight()) * 0.42f;
                g.setGradientFill (ColourGradient::vertical (Colour (0xffb9bbc0), c.y - nut, Colour (0xff55585e), c.y + nut));
                g.fillEllipse (c.x - nut, c.y - nut, 2.0f * nut, 2.0f * nut);
                g.setColour (Colours::black.withAlpha (0.7f));
                g.drawEllipse (c.x - nut, c.y - nut, 2.0f * nut, 2.0f * nut, 1.0f);
                // The tip reaches 42% of the frame's height from the centre: upward when on,
                // downward when off.
                const float reach = frame.getHeight() * 0.42f;
                const float tipY = index == 1 ? c.y - reach : c.y + reach;
                Path handle;
                // The handle is a taper from a narrow base at the nut's centre to a wider end at
                // the tip.
                handle.startNewSubPath (c.x - nut * 0.35f, c.y);
                handle.lineTo (c.x - nut * 0.5f, tipY);
                handle.lineTo (c.x + nut * 0.5f, tipY);
                handle.lineTo (c.x + nut * 0.35f, c.y);
                handle.closeSubPath();
                g.setGradientFill (ColourGradient::horizontal (Colour (0xfff2f2f2), c.x - nut * 0.5f, Colour (0xff8e9096), c.x + nut * 0.5f));
                g.fillPath (handle);
                // The ball at the tip is filled with the horizontal gradient already set for the
                // handle, so both share one shading.
                g.fillEllipse (c.x - nut * 0.55f, tipY - nut * 0.3f, nut * 1.1f, nut * 0.6f);
                g.setColour (index == 1 ? vintageGold : Colour (0xff6a6a6a));
                // The caption is at least 8 px high, otherwise 16% of the frame's height.
                g.setFont (letters (std::max (8.0f, frame.getHeight() * 0.16f)));
                // The caption's band is 22% of the height, at the end opposite the tip: IN at the
                // bottom when the handle is up, OUT at the top when it is down.
                g.drawText (index == 1 ? "IN" : "OUT", frame.withHeight (frame.getHeight() * 0.22f).withY (index == 1 ? frame.getBottom() - frame.getHeight() * 0.22f : frame.getY()),
                            Justification::centred, false);
            } };
}

// The half switches: a key with "A" when half A is shown, lit with "B" for half B.
Picture halfKey (const char* name, int w, int h, Colour colour)
{
    // Frame 0 shows "A" in the marking colour, frame 1 shows "B" in the given colour.
    return { name, w, h, 2, FrameLayout::across, [colour] (Graphics& g, Rectangle<float> frame, int index) {
                const auto body = frame.reduced (1.0f);
                DeskStyle::litBody (g, body, 3.0f, Colour (0xff4a4e57), Colour (0xff1d1f24));
                g.setColour (index == 1 ? colour : DeskStyle::marking);
                // The letter is 62% of the key body's height.
                g.setFont (letters (body.getHeight() * 0.62f));
                g.drawText (index == 1 ? "B" : "A", body, Justification::centred, false);
            } };
}

// The vintage equaliser's channel plate: "CH A", "CH B" (a click turns the half) and "STEREO".
Picture channelLabel()
{
    // Three frames, one per entry of texts, in the same order.
    return { fxQorinLabel, 64, 32, 3, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int index) {
                // The plate is inset 3 px at the sides and 4 px at top and bottom.
                const auto plate = frame.reduced (3.0f, 4.0f);
                g.setColour (Colour (0xff0c0d0f));
                g.fillRoundedRectangle (plate, 3.0f);
                g.setColour (vintageGold.withAlpha (0.7f));
                g.drawRoundedRectangle (plate.reduced (0.5f), 3.0f, 1.0f);
                // Only the STEREO frame is lettered in gold; the channel frames are cream.
                g.setColour (index == 2 ? vintageGold : Colour (0xfff4f0e6));
                g.setFont (letters (13.0f));
                const char* texts[] = { "CH A", "CH B", "STEREO" };
                g.drawText (texts[index], plate, Justification::centred, false);
            } };
}

// ---- Pictures that show a value ------------------------------------------------------------

// The stereo echo's mode: left and right straight through, crossed, or both into one.
Picture echoMode()
{
    // Frame 0 straight, frame 1 crossed, frame 2 merged.
    return { fxEchoMode, 147, 110, 3, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int index) {
                const auto box = frame.reduced (2.0f);
                g.setColour (Colour (0xff0b0f0d));
                g.fillRoundedRectangle (box, 5.0f);
                g.setColour (delayGreen.withAlpha (0.45f));
                g.drawRoundedRectangle (box.reduced (0.5f), 5.0f, 1.0f);
                // Lines start and end 30 px in from the box's sides; the L row is 30 px below the
                // box top and the R row 62 px.
                const float x0 = box.getX() + 30.0f, x1 = box.getRight() - 30.0f;
                const float yl = box.getY() + 30.0f, yr = box.getY() + 62.0f;
                g.setColour (DeskStyle::marking);
                g.setFont (letters (12.0f));
                // Each row is labelled at both ends: inputs on the left, outputs on the right.
                for (auto [y, t] : { std::pair { yl, "L" }, std::pair { yr, "R" } })
                {
                    g.drawText (t, Rectangle<float> (box.getX() + 8.0f, y - 7.0f, 14.0f, 14.0f), Justification::centred, false);
                    g.drawText (t, Rectangle<float> (box.getRight() - 22.0f, y - 7.0f, 14.0f, 14.0f), Justification::centred, false);
                }
                Path lines;
                // Any index other than 0 or 1 falls through to the merged drawing.
                if (index == 0)
                {
                    lines.addLineSegment ({ x0, yl, x1, yl }, 2.5f);
                    lines.addLineSegment ({ x0, yr, x1, yr }, 2.5f);
                }
                else if (index == 1)
                {
                    lines.addLineSegment ({ x0, yl, x1, yr }, 2.5f);
                    lines.addLineSegment ({ x0, yr, x1, yl }, 2.5f);
                }
                else
                {
                    // In the merged drawing both inputs meet at the midpoint, 46 px below the box
                    // top, and split again to both outputs.
                    const float xm = (x0 + x1) * 0.5f, ym = (yl + yr) * 0.5f;
                    lines.addLineSegment ({ x0, yl, xm, ym }, 2.5f);
                    lines.addLineSegment ({ x0, yr, xm, ym }, 2.5f);
                    lines.addLineSegment ({ xm, ym, x1, yl }, 2.5f);
                    lines.addLineSegment ({ xm, ym, x1, yr }, 2.5f);
                }
                g.setColour (delayGreen);
                // addLineSegment already gives each segment its 2.5 px width as an outline, so the
                // path is filled rather than stroked.
                g.fillPath (lines);
                const char* names[] = { "STEREO", "CROSS", "MONO" };
                g.setFont (letters (13.0f));
                // The mode's name takes the bottom 26 px band of the box.
                g.drawText (names[index], box.withTop (box.getBottom() - 26.0f), Justification::centred, false);
            } };
}

// The wobble echo's reverb type in the green of its digits.
Picture reverbType()
{
    // Three frames stacked downward, one per name, in the order of names.
    return { fxWobbleRtype, 79, 16, 3, FrameLayout::down, [] (Graphics& g, Rectangle<float> frame, int index) {
                g.setColour (Colour (0xff0b0f0d));
                g.fillRoundedRectangle (frame.reduced (0.5f), 2.0f);
                const char* names[] = { "AMBIENCE", "CLUB", "HALL" };
                g.setColour (delayGreen);
                g.setFont (letters (11.0f));
                g.drawText (names[index], frame, Justification::centred, false);
            } };
}

// The undertone's octave mark: a note stepping down.
Picture octaveMark()
{
    // A single frame: a gold shaft with an arrowhead, and an "8" beside the top of the shaft.
    return { fxOctaveMark, 22, 20, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                Path arrow;
                const float cx = frame.getCentreX();
                // The shaft ends at bottom - 7 while the head starts at bottom - 8, so they
                // overlap by a pixel and leave no gap.
                arrow.addLineSegment ({ cx, frame.getY() + 3.0f, cx, frame.getBottom() - 7.0f }, 2.0f);
                arrow.addTriangle (cx - 5.0f, frame.getBottom() - 8.0f, cx + 5.0f, frame.getBottom() - 8.0f, cx, frame.getBottom() - 2.0f);
                g.setColour (vintageGold);
                g.fillPath (arrow);
                g.setFont (letters (9.0f));
                // The "8" sits just right of the shaft, in the top 10 px.
                g.drawText ("8", Rectangle<float> (cx + 2.0f, frame.getY(), 9.0f, 10.0f), Justification::centred, false);
            } };
}

// ---- Digits --------------------------------------------------------------------------------

// Segments a-g of a seven-segment digit, the usual order; the unlit ones glow faintly.
constexpr uint8_t segmentsOf[12] = { 0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f, 0x00, 0x40 };

// Twelve frames, one per entry of segmentsOf: bit s of frame index's entry lights segments[s], and
// an entry with no bits set draws all seven segments faint.
Picture digits (const char* name, int w, int h, Colour colour)
{
    return { name, w, h, 12, FrameLayout::across, [colour] (Graphics& g, Rectangle<float> frame, int index) {
                g.setColour (Colour (0xff070908));
                g.fillRect (frame);
                // The digit leans slightly, leaving the lower right corner to the point.
                const float l = frame.getX() + 2.5f, r = frame.getRight() - 3.0f, t = frame.getY() + 1.5f, b = frame.getBottom() - 2.5f;
                const float m = (t + b) * 0.5f, w = 1.6f;
                // Order: top, upper right, lower right, bottom, lower left, upper left, middle.
                // Each segment stops 1 px short of its corners so neighbours do not touch.
                const Line<float> segments[7] = { { l + 1, t, r - 1, t }, { r, t + 1, r, m - 1 }, { r, m + 1, r, b - 1 }, { l + 1, b, r - 1, b },
                                                  { l, m + 1, l, b - 1 }, { l, t + 1, l, m - 1 }, { l + 1, m, r - 1, m } };
                for (int s = 0; s < 7; ++s)
                {
                    const bool lit = (segmentsOf[index] >> s) & 1;
                    // Unlit segments stay visible at 4.5% alpha.
                    g.setColour (lit ? colour : colour.withAlpha (0.045f));
                    g.drawLine (segments[s], w);
                }
            } };
}

// A 3x3 dot: frame 0 is dim at 12% alpha, frame 1 lit in full colour.
Picture points (const char* name, Colour colour)
{
    return { name, 3, 3, 2, FrameLayout::across, [colour] (Graphics& g, Rectangle<float> frame, int index) {
                g.setColour (index == 1 ? colour : colour.withAlpha (0.12f));
                g.fillRect (frame);
            } };
}
} // namespace

// The list gives each picture's name, its size in pixels and, through its helper, its frame count.
// Most knob strips have 65 frames, so their middle frame points straight up; the 64-frame strips
// have no exact middle frame, and the knob 89x79 has only 6 frames.
std::vector<Picture> effectPanelPictures()
{
    return {
        faceplate (fxPlateReverb, 753, 209, reverbBlue),
        faceplate (fxPlatePitch, 753, 209, pitchAmber),
        faceplate (fxPlateDelay, 753, 209, delayGreen),
        faceplate (fxPlateDelayTall, 753, 210, delayGreen),
        faceplate (fxPlateMod, 753, 209, modViolet),
        faceplate (fxPlateModWide, 754, 209, modViolet),
        faceplate (fxPlateModLow, 759, 132, modViolet),
        faceplate (fxPlateTone, 753, 131, toneCopper),
        faceplate (fxPlateToneWide, 759, 133, toneCopper),
        faceplate (fxPlateToneHigh, 753, 209, toneCopper),
        faceplate (fxPlateVintage, 762, 133, vintageGold),
        faceplate (fxPlateVintageOctave, 754, 210, vintageGold),
        faceplate (fxPlateVintageEq, 761, 212, vintageGold),

        knob (fxKnob45, 45, 45, 65),
        knob (fxKnob54x47, 54, 47, 65),
        knob (fxKnob35, 35, 35, 65),
        knob (fxKnob38x34, 38, 34, 65),
        knob (fxKnob55x50, 55, 50, 65),
        knob (fxKnob37, 37, 37, 65),
        knob (fxKnob64x63, 64, 63, 65),
        knob (fxKnob42x43, 42, 43, 65),
        knob (fxKnob46, 46, 46, 64),
        knob (fxKnob58x57, 58, 57, 65),
        knob (fxKnob54x48, 54, 48, 65),
        knob (fxKnob49x43, 49, 43, 65),
        knob (fxKnob42x41, 42, 41, 65),
        vintageKnob (fxKnobQorinLevel, 50, 51, 64, knobSweep),
        vintageKnob (fxKnobQorinFreq, 56, 56, 51, knobSweep),
        vintageKnob (fxKnobQorinSelect, 52, 55, 3, 120.0f),
        rangeLever (fxKnobRange),
        // The compressors with a VU meter and the Marlow.
        knob (fxKnob91, 91, 91, 64),
        knob (fxKnob89x79, 89, 79, 6),
        knob (fxKnob18, 18, 18, 64),
        knob (fxKnob49x48, 49, 48, 64),
        knob (fxKnob50, 50, 50, 64),
        knob (fxKnob94x96, 94, 96, 64),
        knob (fxKnob53x54, 53, 54, 64),

        lamp (fxLamp9, 9, 9, modViolet),
        lamp (fxLamp13, 13, 13, vintageGold),
        lamp (fxLamp15, 15, 15, delayGreen),
        lamp (fxLamp21, 21, 21, DeskStyle::accent),
        button (fxLamp29x30, 29, 30, delayGreen, false, FrameLayout::down),
        button (fxSwitch18, 18, 18, vintageGold, true, FrameLayout::down),
        button (fxSwitch25x27, 25, 27, toneCopper, true),
        button (fxSwitch26, 26, 26, toneCopper, true),
        slideSwitch (fxSwitch43x19, 43, 19, modViolet),
        batToggle (fxQorinOn, 28, 41),
        lamp (fxQorinLamp, 19, 18, Colour (0xffff3b2f)),
        batToggle (fxQorinTransf, 51, 58),
        button (fxChorusOn, 37, 62, modViolet, true),
        button (fxChorusButton, 30, 23, modViolet, false),
        button (fxChorusAllOff, 30, 23, Colour (0xffff5a3c), false),

        halfKey (fxLayer35x32, 35, 32, toneCopper),
        halfKey (fxLayer39, 39, 39, toneCopper),
        halfKey (fxLayer19x20, 19, 20, toneCopper),
        halfKey (fxLayer37x40, 37, 40, toneCopper),
        channelLabel(),

        echoMode(),
        reverbType(),
        octaveMark(),
        digits (digitsGreen, 12, 17, delayGreen),
        points (digitPoints, delayGreen),
        digits (digitsAmber, 12, 22, pitchAmber),
        points (digitPointsAmber, pitchAmber),
    };
}
