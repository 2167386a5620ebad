// The pictures of the larger effect editors, drawn at the size they are shown: backgrounds in
// the desk's dark, matte look with light engraved captions and recessed sections, caption
// sprites, titles and the graphic equaliser's slots and marks. Captions name what the
// controls above or beside them set, so an editor reads without its knobs' values.
#include "controls/images/EffectEditorNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

#include <cmath>

using namespace juce;

namespace
{
// Top and bottom of the gradient that panelGround lays under every background here except the
// retro studio's, which draws its own.
const Colour panelTop { 0xff202226 }, panelBottom { 0xff141517 };
// Main caption colour; dimEngraving below is for section titles and secondary captions.
const Colour engraving { 0xffc9c9c9 };
const Colour dimEngraving { 0xff6b6e74 };

// Every caption here goes through this font; caption always asks for the bold form.
Font captionFont (float height, bool bold = true) { return Font ("Liberation Sans", height, bold ? Font::bold : Font::plain); }

// The defaults give an 11 px engraved caption centred in the box; callers change height, colour
// and justification for titles and side-aligned text.
void caption (Graphics& g, const String& text, Rectangle<float> box, float height = 11.0f, Colour colour = engraving,
              Justification j = Justification::centred)
{
    g.setColour (colour);
    g.setFont (captionFont (height));
    // drawFittedText takes a whole-pixel box, hence toNearestInt; the text stays on one line and
    // may be squeezed to 80% of its natural width to fit.
    g.drawFittedText (text, box.toNearestInt(), j, 1, 0.8f);
}

// The ground every editor background starts from: a panel lit from above, a light top line
// and a thin outline.
void panelGround (Graphics& g, Rectangle<float> frame)
{
    g.setGradientFill (ColourGradient::vertical (panelTop, frame.getY(), panelBottom, frame.getBottom()));
    g.fillRect (frame);
    g.setColour (Colour (0xff3e3e3e));
    g.drawRect (frame, 1.0f);
    g.setColour (Colours::white.withAlpha (0.08f));
    // A 1 px highlight just inside the top of the outline.
    g.fillRect (frame.getX() + 1.0f, frame.getY() + 1.0f, frame.getWidth() - 2.0f, 1.0f);
}

// A recessed section with its caption engraved above it.
void section (Graphics& g, Rectangle<float> area, const String& title = {})
{
    g.setColour (Colours::black.withAlpha (0.35f));
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (Colour (0xff33363b));
    // Inset by half a pixel so the 1 px border lands on whole pixels.
    g.drawRoundedRectangle (area.reduced (0.5f), 4.0f, 1.0f);
    // Untitled sections draw only the recess; a title sits 3 px below the top and 6 px in from
    // each side, in the dim colour.
    if (title.isNotEmpty())
        caption (g, title, { area.getX() + 6.0f, area.getY() + 3.0f, area.getWidth() - 12.0f, 12.0f }, 10.0f, dimEngraving,
                 Justification::centredLeft);
}

// The editor's name, large and quiet, in the corner it leaves free.
void nameplate (Graphics& g, const String& name, Rectangle<float> box)
{
    // Right-justified at 15 px in 85% accent, so the name hugs the box's right edge.
    caption (g, name, box, 15.0f, DeskStyle::accent.withAlpha (0.85f), Justification::centredRight);
}

Picture background (const char* name, int w, int h, std::function<void (Graphics&, Rectangle<float>)> extra)
{
    // extra is copied into the lambda, so the picture can draw after this call has returned;
    // panelGround always goes first so extra draws over it.
    return { name, w, h, 1, FrameLayout::across, [extra] (Graphics& g, Rectangle<float> frame, int) {
                panelGround (g, frame);
                extra (g, frame);
            } };
}

// A sprite of caption rows: row r holds the texts centred at their x.
struct CaptionRow
{
    // Texts of one row, matched by index to the column centres that captionSprite is given.
    std::vector<const char*> texts;
};

Picture captionSprite (const char* name, int w, int rowHeight, std::vector<CaptionRow> rows, std::vector<float> centres)
{
    const int count = (int) rows.size();
    // One frame per row, stacked downward; the lambda holds its own copies of rows and centres.
    return { name, w, rowHeight, count, FrameLayout::down, [rows, centres] (Graphics& g, Rectangle<float> frame, int row) {
                const auto& texts = rows[(size_t) row].texts;
                // Stops at the shorter of the texts and the centres, so four texts on six centres
                // caption only the first four columns; each box is 120 px wide and centred on its
                // column, so a centre of 41 spans -19 to 101 of the frame.
                for (size_t i = 0; i < texts.size() && i < centres.size(); ++i)
                    caption (g, texts[i], { frame.getX() + centres[i] - 60.0f, frame.getY(), 120.0f, frame.getHeight() }, 11.0f);
            } };
}

// ---- the paged reverb ---------------------------------------------------------------------

const char* const hallTypeNames[5] = { "CONCERT", "VAULT", "STUDIO", "DENSE SHEET", "AIR FIELD" };
// Left edge of each type's slot, in the order of hallTypeNames; after the first, slots step 131 px
// leftward from 532.
constexpr float hallMarkerX[5] = { 8, 532, 401, 270, 139 };

std::vector<float> hallLabelCentres()
{
    std::vector<float> centres;
    // Each control position plus 24 minus 9: 26 gives 41 and 678 gives 693, where the background
    // draws its tick at x + 24.
    for (int x : { 26, 156, 287, 417, 548, 678 })
        centres.push_back ((float) (x + 24 - 9));
    return centres;
}

Picture hallBackground()
{
    // The callback ignores the frame and draws at fixed coordinates inside the 753 x 209 picture.
    return background (EffectEditorNames::hallBackground, 753, 209, [] (Graphics& g, Rectangle<float>) {
        section (g, { 8, 22, 737, 146 });
        g.setColour (Colour (0xff2a2d32));
        for (int x : { 26, 156, 287, 417, 548, 678 })
            g.fillRect ((float) x + 24.0f, 44.0f, 1.0f, 12.0f);
        for (int i = 0; i < 5; ++i)
        {
            // Same 85 x 34 size as a hallMarker, and reduced by the same 2 x 4 and 4 x 6 margins,
            // so in equal frames lamp and caption land where the slot's recess and caption do.
            const Rectangle<float> slot (hallMarkerX[i], 175, 85, 34);
            g.setColour (Colours::black.withAlpha (0.3f));
            g.fillRoundedRectangle (slot.reduced (2.0f, 4.0f), 3.0f);
            caption (g, hallTypeNames[i], slot.reduced (4.0f, 6.0f), 10.0f, dimEngraving);
        }
        nameplate (g, "REVERB", { 600, 180, 140, 22 });
    });
}

Picture hallMarker (int row)
{
    // row indexes both the marker names and hallTypeNames, so it must be 0 to 4; hallPictures
    // makes one for each.
    return { EffectEditorNames::hallMarkers[row], 85, 34, 1, FrameLayout::across, [row] (Graphics& g, Rectangle<float> frame, int) {
                const auto lamp = frame.reduced (2.0f, 4.0f);
                g.setColour (DeskStyle::accent.withAlpha (0.25f));
                g.fillRoundedRectangle (lamp, 3.0f);
                g.setColour (DeskStyle::accent);
                g.drawRoundedRectangle (lamp.reduced (0.5f), 3.0f, 1.0f);
                // A white caption on the accent lamp, where the background's slot shows the same
                // name dim.
                caption (g, hallTypeNames[row], frame.reduced (4.0f, 6.0f), 10.0f, Colours::white);
            } };
}

std::vector<Picture> hallPictures()
{
    // This row is the first row of every caption sprite below.
    const CaptionRow first { { "PRE DELAY", "DECAY", "SIZE", "DAMPING", "DIFFUSION", "LEVEL" } };
    const CaptionRow early { { "ER LEFT", "ER RIGHT", "ER LEVEL L", "ER LEVEL R" } };
    const CaptionRow echo { { "ECHO LEFT", "ECHO RIGHT", "ECHO FB L", "ECHO FB R" } };
    const auto centres = hallLabelCentres();
    using namespace EffectEditorNames;
    // Background first, then five caption sprites indexed 0 to 4, then five markers: eleven
    // pictures in that order.
    std::vector<Picture> all { hallBackground() };
    all.push_back (captionSprite (hallLabels[0], 735, 13,
                                  { first, { { "LOW CUT", "HIGH CUT", "BASS MULT", "SPREAD", "SHAPE", "MOD SPEED" } } }, centres));
    // Sprites 1 to 3 add a third row of early reflection or echo captions; sprites 0 and 4 have
    // two rows.
    all.push_back (captionSprite (hallLabels[1], 735, 13,
                                  { first, { { "LOW CUT", "HIGH CUT", "BASS MULT", "SPREAD", "SHAPE", "SPIN" } }, early }, centres));
    all.push_back (captionSprite (hallLabels[2], 735, 13,
                                  { first, { { "LOW CUT", "HIGH CUT", "BASS MULT", "SPREAD", "SHAPE", "SPIN" } }, echo }, centres));
    all.push_back (captionSprite (hallLabels[3], 735, 13,
                                  { first, { { "LOW CUT", "HIGH CUT", "BASS MULT", "SPREAD", "ATTACK", "SPIN" } }, echo }, centres));
    // Its second row has four texts, so only the first four of the six centres get a caption
    // there.
    all.push_back (captionSprite (hallLabels[4], 735, 13, { first, { { "LOW CUT", "HIGH CUT", "MOD", "TAIL GAIN" } } }, centres));
    for (int row = 0; row < 5; ++row)
        all.push_back (hallMarker (row));
    return all;
}

// ---- the graphic equaliser ----------------------------------------------------------------

const char* const geqBands[31] = { "20",  "25",  "31.5", "40",  "50",  "63",  "80",  "100", "125", "160", "200",
                                   "250", "315", "400",  "500", "630", "800", "1k",  "1k25", "1k6", "2k",  "2k5",
                                   "3k15", "4k", "5k",   "6k3", "8k",  "10k", "12k5", "16k", "20k" };

Picture geqTitle (const char* name, int w, int h, const char* text)
{
    return { name, w, h, 1, FrameLayout::across, [text] (Graphics& g, Rectangle<float> frame, int) {
                // Letters are 62% of the frame's height: 26 px frames give about 16 px text, 29 px
                // frames about 18.
                caption (g, text, frame, frame.getHeight() * 0.62f, DeskStyle::marking);
                g.setColour (DeskStyle::accent);
                // A 1 px accent underline 2 px above the bottom, 4 px in from each side.
                g.fillRect (frame.getX() + 4.0f, frame.getBottom() - 2.0f, frame.getWidth() - 8.0f, 1.0f);
            } };
}

// A band's slot: the groove the thumb's middle runs in (13 .. 115), ticks at +15, 0 and -15 dB.
Picture geqSlot()
{
    return { EffectEditorNames::geqSlot, 19, 126, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                for (int i = 0; i <= 6; ++i)
                {
                    // Seven ticks at y = 13 + 17i, from 13 to 115; i = 3 lands on 64, the middle,
                    // and gets the longer, lighter marks on both edges.
                    const float y = 13.0f + 17.0f * (float) i;
                    g.setColour (i == 3 ? DeskStyle::marking.withAlpha (0.6f) : Colour (0xff55585e));
                    g.fillRect (frame.getX() + 1.0f, y, i == 3 ? 5.0f : 3.0f, 1.0f);
                    g.fillRect (frame.getRight() - (i == 3 ? 6.0f : 4.0f), y, i == 3 ? 5.0f : 3.0f, 1.0f);
                }
                g.setColour (Colours::black);
                // The groove is 3 px wide from y 10 to 118, spanning every tick; a lighter 1 px
                // line to its right, from 12 to 116, gives it an edge.
                g.fillRoundedRectangle (frame.getCentreX() - 1.5f, 10.0f, 3.0f, 108.0f, 1.5f);
                g.setColour (Colour (0xff3b3b3b));
                g.fillRect (frame.getCentreX() + 1.5f, 12.0f, 1.0f, 104.0f);
            } };
}

Picture geqDivider()
{
    return { EffectEditorNames::geqDivider, 2, 160, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                g.setColour (Colours::black.withAlpha (0.6f));
                // A dark left pixel beside a lighter right pixel, reading as a 2 px etched line.
                g.fillRect (frame.withWidth (1.0f));
                g.setColour (Colour (0xff2c2e33));
                g.fillRect (frame.withTrimmedLeft (1.0f));
            } };
}

// The band frequencies under the faders, 21 pixels apart, alternating between two rows. Each
// label is centred under its fader as far as the strip allows: the last one ("20k", under a
// fader 4.5 pixels from the strip's end) stops a pixel short of the end, whole.
Picture geqFrequencies()
{
    return { EffectEditorNames::geqFrequencies, 640, 29, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                // One font per draw both measures and draws each label, so the measured width
                // matches the text drawn.
                const auto font = captionFont (10.0f);
                const auto room = frame.withTrimmedLeft (1.0f).withTrimmedRight (1.0f);
                for (int i = 0; i < 31; ++i)
                {
                    // Centres fall 21 px apart from 5.5, so i = 30 centres at 635.5 in the 640 px
                    // strip.
                    const float centre = frame.getX() + 21.0f * (float) i + 5.5f;
                    // Even labels use the top row at y 1 with a 2 px tick; odd labels use the
                    // lower row at y 15, their 15 px tick reaching down to it.
                    const float y = i % 2 == 0 ? 1.0f : 15.0f;
                    g.setColour (Colour (0xff44474d));
                    g.fillRect (centre, 0.0f, 1.0f, i % 2 == 0 ? 2.0f : 15.0f);
                    // The box is the measured width rounded up plus 2 px, so it can be moved whole
                    // rather than cut.
                    const float width = std::ceil (font.getStringWidthFloat (geqBands[i])) + 2.0f;
                    // constrainedWithin moves a box that runs past the 1 px inset back inside
                    // without resizing it: the first label, centred at 5.5, moves right whenever
                    // its box is wider than 9 px.
                    const auto box = Rectangle<float> (centre - width / 2.0f, y, width, 13.0f).constrainedWithin (room);
                    g.setColour (engraving);
                    g.setFont (font);
                    g.drawText (geqBands[i], box, Justification::centred, false);
                }
            } };
}

Picture geqMark (const char* name, const char* text)
{
    // An 18 x 18 dim caption; geqPictures makes the +15 and -15 marks with it.
    return { name, 18, 18, 1, FrameLayout::across,
             [text] (Graphics& g, Rectangle<float> frame, int) { caption (g, text, frame, 10.0f, dimEngraving); } };
}

Picture geqLevelLabel()
{
    return { EffectEditorNames::geqLevelLabel, 10, 41, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                g.setColour (engraving);
                g.setFont (captionFont (9.0f));
                const char* letters[3] = { "L", "V", "L" };
                // Three letters stacked 12 px apart from 2 px below the top, read top to bottom in
                // the 10 x 41 strip.
                for (int i = 0; i < 3; ++i)
                    g.drawText (letters[i], Rectangle<float> (frame.getX(), frame.getY() + 2.0f + 12.0f * (float) i, 10.0f, 12.0f),
                                Justification::centred);
            } };
}

// A half switch: "A" while off, "B" while lit.
Picture halfSwitch (const char* name, int w, int h, bool on)
{
    // on is fixed per picture, so the off and lit switches are two separate one-frame pictures
    // rather than two frames of one.
    return { name, w, h, 1, FrameLayout::across, [on] (Graphics& g, Rectangle<float> frame, int) {
                const auto body = frame.reduced (1.5f);
                DeskStyle::litBody (g, body, 3.0f, Colour (0xff4a4d53), Colour (0xff1d1e21));
                caption (g, on ? "B" : "A", body, 13.0f, on ? DeskStyle::accent : DeskStyle::marking);
            } };
}

std::vector<Picture> geqPictures()
{
    using namespace EffectEditorNames;
    // Twelve pictures; the four titles take geqTitles 0 to 3.
    return {
        geqTitle (geqTitles[0], 177, 26, "STEREO GRAPHIC EQ"),
        geqTitle (geqTitles[1], 212, 26, "DUAL GRAPHIC EQ"),
        geqTitle (geqTitles[2], 186, 29, "STEREO FLAT EQ"),
        geqTitle (geqTitles[3], 221, 29, "DUAL FLAT EQ"),
        geqSlot(),
        geqDivider(),
        geqFrequencies(),
        geqMark (geqMarkTop, "+15"),
        geqMark (geqMarkBottom, "-15"),
        geqLevelLabel(),
        halfSwitch (geqAB, 27, 25, false),
        halfSwitch (geqABOn, 27, 25, true),
    };
}

// ---- the limiter ----------------------------------------------------------------------------

// A square push switch: dark cap, a lamp strip that glows when on.
Picture pushSwitch (const char* name, int w, int h, Colour lit)
{
    // Two frames stacked down, each h / 2 tall: a 27 x 54 switch gives two 27 x 27 frames, frame 0
    // dark and frame 1 lit.
    return { name, w, h / 2, 2, FrameLayout::down, [lit] (Graphics& g, Rectangle<float> frame, int index) {
                const auto body = frame.reduced (2.0f);
                DeskStyle::softShadow (g, body, 3.0f, 1.0f);
                DeskStyle::litBody (g, body, 3.0f, Colour (0xff4a4d53), Colour (0xff1d1e21));
                // A 4 px lamp strip, 5 px below the body's top and 5 px in from each side.
                const auto lamp = body.reduced (5.0f, 0.0f).withHeight (4.0f).withY (body.getY() + 5.0f);
                // An unlit lamp keeps its hue at a quarter of the brightness rather than turning
                // grey.
                g.setColour (index == 1 ? lit : lit.withMultipliedBrightness (0.25f));
                g.fillRoundedRectangle (lamp, 1.5f);
            } };
}

Picture limiterBackground()
{
    return background (EffectEditorNames::limiterBackground, 753, 211, [] (Graphics& g, Rectangle<float>) {
        section (g, { 80, 18, 62, 176 });
        caption (g, "ST LINK", { 80, 40, 62, 14 }, 10.0f);
        caption (g, "AUTO GAIN", { 80, 118, 62, 14 }, 10.0f);
        const std::pair<int, const char*> faders[] = { { 181, "IN GAIN" }, { 262, "OUT GAIN" }, { 417, "SQUEEZE" },
                                                       { 493, "KNEE" },   { 569, "ATTACK" },   { 645, "RELEASE" } };
        // Each fader's recess is 64 px wide from 22 px left of its x, with its caption across the
        // same width at y 186: IN GAIN's 181 gives 159 to 223.
        for (const auto& [x, text] : faders)
        {
            section (g, { (float) x - 22.0f, 18.0f, 64.0f, 176.0f });
            caption (g, text, { (float) x - 22.0f, 186.0f, 64.0f, 14.0f }, 10.0f);
        }
        section (g, { 326, 26, 58, 120 });
        g.setColour (Colours::black);
        // Two black meter windows, captioned L and R just below them.
        g.fillRect (336.0f, 34.0f, 11.0f, 101.0f);
        g.fillRect (363.0f, 34.0f, 11.0f, 101.0f);
        caption (g, "GR", { 326, 148, 58, 14 }, 10.0f);
        caption (g, "L", { 336, 136, 11, 10 }, 8.0f, dimEngraving);
        caption (g, "R", { 363, 136, 11, 10 }, 8.0f, dimEngraving);
        nameplate (g, "PEAK CEILING", { 545, 1, 200, 16 });
    });
}

std::vector<Picture> limiterPictures()
{
    // The background and one amber push switch, split into two 27 px frames.
    return { limiterBackground(), pushSwitch (EffectEditorNames::limiterSwitch, 27, 54, Colour (0xffffb02e)) };
}

// ---- the retro space -------------------------------------------------------------------------

Picture vntrevBackground()
{
    return background (EffectEditorNames::vntrevBackground, 753, 209, [] (Graphics& g, Rectangle<float>) {
        section (g, { 22, 22, 86, 118 });
        caption (g, "VINTAGE", { 50, 35, 56, 12 }, 9.0f, engraving, Justification::centredLeft);
        caption (g, "LEVEL", { 50, 70, 56, 12 }, 9.0f, engraving, Justification::centredLeft);
        caption (g, "STEREO", { 50, 105, 56, 12 }, 9.0f, engraving, Justification::centredLeft);
        caption (g, "MONO", { 50, 117, 56, 12 }, 9.0f, engraving, Justification::centredLeft);
        // Each fader stands between the lamp scales of its two pages' parameters.
        const std::tuple<float, const char*, const char*> pairs[] = {
            { 274, "LO MULT", "LO CUT" }, { 424, "HI MULT", "HI CUT" }, { 574, "MOD", "LEVEL" } };
        // Each recess runs 98 px from x - 14; the left caption spans x - 26 to x + 34 and the
        // right x + 34 to x + 94, so 274 gives 248 to 308 and 308 to 368.
        for (const auto& [x, left, right] : pairs)
        {
            section (g, { x - 14.0f, 24.0f, 98.0f, 178.0f });
            caption (g, left, { x - 26.0f, 27.0f, 60.0f, 9.0f }, 9.0f);
            caption (g, right, { x + 34.0f, 27.0f, 60.0f, 9.0f }, 9.0f);
        }
        section (g, { 126, 4, 106, 200 });
        caption (g, "DECAY", { 112, 196, 70, 12 }, 9.0f);
        caption (g, "PRE DELAY", { 176, 184, 66, 12 }, 9.0f);
        nameplate (g, "RETRO SPACE", { 600, 4, 145, 18 });
    });
}

std::vector<Picture> vntrevPictures() { return { vntrevBackground() }; }

// ---- the sibilance tamer -------------------------------------------------------------------

// A band pair: the low knob's arc opens to its left, the high knob's to its right; the band
// lamps and the male/female switch sit between the knobs.
void deesserPair (Graphics& g, float x)
{
    // Each pair fills a 268 px recess: LOW 26 px in and HIGH 182 px in, both 60 wide, with the
    // band and switch captions between them.
    section (g, { x, 8, 268, 116 });
    caption (g, "LOW", { x + 26.0f, 112.0f, 60.0f, 11.0f }, 10.0f);
    caption (g, "HIGH", { x + 182.0f, 112.0f, 60.0f, 11.0f }, 10.0f);
    caption (g, "BAND", { x + 88.0f, 100.0f, 92.0f, 10.0f }, 8.0f, dimEngraving);
    caption (g, "FEMALE  MALE", { x + 84.0f, 110.0f, 100.0f, 10.0f }, 8.0f, dimEngraving);
}

Picture deesserBackground()
{
    return background (EffectEditorNames::deesserBackground, 753, 131, [] (Graphics& g, Rectangle<float>) {
        // Pairs at 68 and 408 cover 68 to 336 and 408 to 676, leaving the right edge for the
        // nameplate at 680.
        deesserPair (g, 68);
        deesserPair (g, 408);
        nameplate (g, "SIBILANCE", { 680, 108, 68, 18 });
    });
}

// A labelled sprite: one text per row, centred.
Picture labelSprite (const char* name, int w, int rowHeight, std::vector<const char*> rows, float height, Colour colour)
{
    const int count = (int) rows.size();
    // One frame per text, stacked down, captioned centred at the given height and colour; the
    // lambda holds its own copy of rows.
    return { name, w, rowHeight, count, FrameLayout::down, [rows, height, colour] (Graphics& g, Rectangle<float> frame, int row) {
                caption (g, rows[(size_t) row], frame, height, colour);
            } };
}

Picture deesserTitle()
{
    // Two frames stacked down; both carry SIB, and frame 0 adds STEREO while frame 1 adds DUAL in
    // the accent colour.
    return { EffectEditorNames::deesserTitle, 71, 47, 2, FrameLayout::down, [] (Graphics& g, Rectangle<float> frame, int row) {
                caption (g, "SIB", frame.withHeight (24.0f).translated (0.0f, 4.0f), 20.0f, DeskStyle::marking);
                caption (g, row == 0 ? "STEREO" : "DUAL", frame.withTrimmedTop (28.0f).withHeight (14.0f), 10.0f, DeskStyle::accent);
            } };
}

std::vector<Picture> deesserPictures()
{
    using namespace EffectEditorNames;
    // The three 18 x 36 switches split into 18 x 18 frames and differ only in lamp colour.
    return {
        deesserBackground(),
        pushSwitch (deesserLamp, 18, 36, Colour (0xff00ec27)),
        pushSwitch (deesserMaleSwitch, 18, 36, Colour (0xff63a9ff)),
        pushSwitch (deesserMidSideSwitch, 18, 36, Colour (0xffffb02e)),
        deesserTitle(),
        labelSprite (deesserModeLabel, 96, 12, { "CHANNEL A | B", "STEREO" }, 9.0f, dimEngraving),
        labelSprite (deesserSideLabels, 34, 7, { "A", "B", "LEFT", "RIGHT", "MID", "SIDE" }, 7.0f, engraving),
        labelSprite (deesserMidSideLabel, 49, 9, { "MID/SIDE" }, 8.0f, engraving),
    };
}

// ---- the multiband compressor --------------------------------------------------------------

const Colour tiermixBandColours[5] = { Colour (0xfff98487), Colour (0xffffc183), Colour (0xfffabeff), Colour (0xffb5b1ff),
                                       Colour (0xff00ccc9) };

Picture tiermixBackground()
{
    return background (EffectEditorNames::tiermixBackground, 761, 212, [] (Graphics& g, Rectangle<float>) {
        // Sections here carry engraved titles through section's title argument.
        section (g, { 66, 14, 420, 68 }, "COMPRESSOR");
        const std::pair<int, const char*> top[] = { { 80, "MIX" }, { 151, "ATTACK" }, { 222, "RELEASE" },
                                                    { 293, "SBC" }, { 364, "XO SPACING" }, { 435, "RATIO" } };
        // Each top caption is 52 px wide from 7 px left of its x, at y 63: MIX at 80 spans 73 to
        // 125.
        for (const auto& [x, text] : top)
            caption (g, text, { (float) x - 7.0f, 63.0f, 52.0f, 12.0f }, 9.0f);
        caption (g, "AUTO", { 261, 82, 33, 9 }, 7.0f, dimEngraving);
        section (g, { 66, 102, 230, 100 }, "OUTPUT");
        caption (g, "THRESH", { 68, 157, 62, 12 }, 9.0f);
        caption (g, "GAIN", { 139, 157, 62, 12 }, 9.0f);
        const char* sw[4] = { "SBC", "SLOPE", "SOLO", "ON" };
        for (int i = 0; i < 4; ++i)
            caption (g, sw[i], { 240.0f, 123.0f + 13.0f * (float) i, 38.0f, 13.0f }, 8.0f, engraving, Justification::centredLeft);
        section (g, { 300, 102, 190, 100 }, "BAND");
        // Band numbers 1 to 5 climb from y 170 in 13 px steps, so 1 is lowest and 5 sits at y 118.
        for (int c = 0; c < 5; ++c)
            caption (g, String (c + 1), { 266.0f, 170.0f - 13.0f * (float) c, 12.0f, 13.0f }, 8.0f, dimEngraving);
        caption (g, "THRESH", { 352, 157, 62, 12 }, 9.0f);
        caption (g, "GAIN", { 423, 157, 62, 12 }, 9.0f);
        caption (g, "LOCK", { 432, 164, 40, 13 }, 8.0f, engraving, Justification::centredLeft);
        section (g, { 506, 12, 190, 190 });
        g.setColour (Colours::black);
        // Five black meter strips, 13 px wide and 39 px apart from 517.
        for (int k = 0; k < 5; ++k)
            g.fillRect (517.0f + 39.0f * (float) k, 36.0f, 13.0f, 126.0f);
        const char* bands[5] = { "LOW", "LO MID", "MID", "HI MID", "HIGH" };
        // Each band caption is a 39 px box from 504 + 39k, so its centre, 523.5 + 39k, matches the
        // centre of the strip above it, and it takes its band's colour.
        for (int k = 0; k < 5; ++k)
            caption (g, bands[k], { 504.0f + 39.0f * (float) k, 183.0f, 39.0f, 12.0f }, 7.0f, tiermixBandColours[k]);
        nameplate (g, "TIERMIX", { 2, 10, 62, 18 });
    });
}

Picture tiermixBandLamp (const char* name, Colour colour, float glow)
{
    return { name, 13, 13, 1, FrameLayout::across, [colour, glow] (Graphics& g, Rectangle<float> frame, int) {
                // A black disc whose 1 px rim frames the coloured core.
                const auto lamp = frame.reduced (2.0f);
                g.setColour (Colours::black);
                g.fillEllipse (lamp);
                // glow scales the colour's brightness: 0.3 gives the dim lamp, 1.0 the lit ones.
                g.setColour (colour.withMultipliedBrightness (glow));
                g.fillEllipse (lamp.reduced (1.0f));
            } };
}

Picture tiermixPlate()
{
    return { EffectEditorNames::tiermixPlate, 55, 36, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                caption (g, "STEREO", frame.reduced (2.0f), 10.0f, dimEngraving);
            } };
}

// The half switch: "A" lit blue beside "B" lit blue; the frame shows which half is on screen.
Picture tiermixAB()
{
    return { EffectEditorNames::tiermixAB, 55, 36, 2, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int index) {
                const auto body = frame.reduced (4.0f, 6.0f);
                DeskStyle::litBody (g, body, 3.0f, Colour (0xff4a4d53), Colour (0xff1d1e21));
                // The frame index picks the lit half: frame 0 lights A and frame 1 lights B, while
                // the other letter stays dim.
                caption (g, "A", body.withWidth (body.getWidth() / 2), 13.0f, index == 0 ? DeskStyle::accent : dimEngraving);
                caption (g, "B", body.withTrimmedLeft (body.getWidth() / 2), 13.0f, index == 1 ? DeskStyle::accent : dimEngraving);
            } };
}

Picture tiermixLegend (const char* name, const char* text)
{
    return { name, 176, 11, 1, FrameLayout::across,
             [text] (Graphics& g, Rectangle<float> frame, int) { caption (g, text, frame, 9.0f, engraving); } };
}

// A scale between two meters, its marks level with the lamps (6 pixels apart from y 3).
Picture tiermixScale (const char* name, std::vector<std::pair<int, const char*>> marks)
{
    return { name, 17, 128, 1, FrameLayout::across, [marks] (Graphics& g, Rectangle<float> frame, int) {
                for (const auto& [lamp, text] : marks)
                {
                    // Mark y is 3 + 6 * lamp, so lamp 0 is at 3 and lamp 20 at 123, inside the 128
                    // px strip; ticks sit 2 px below it at both edges and the 9 px caption box
                    // starts 2 px above.
                    const float y = 3.0f + 6.0f * (float) lamp;
                    g.setColour (Colour (0xff55585e));
                    g.fillRect (frame.getX(), y + 2.0f, 2.0f, 1.0f);
                    g.fillRect (frame.getRight() - 2.0f, y + 2.0f, 2.0f, 1.0f);
                    caption (g, text, { frame.getX(), y - 2.0f, frame.getWidth(), 9.0f }, 7.0f, dimEngraving);
                }
            } };
}

Picture tiermixMarker (int band)
{
    return { EffectEditorNames::tiermixMarkers[band], 7, 6, 1, FrameLayout::across, [band] (Graphics& g, Rectangle<float> frame, int) {
                Path p;
                // A right-pointing triangle filling the 7 x 6 frame in its band's colour; band
                // must be 0 to 4.
                p.addTriangle (frame.getX(), frame.getY(), frame.getX(), frame.getBottom(), frame.getRight(), frame.getCentreY());
                g.setColour (tiermixBandColours[band]);
                g.fillPath (p);
            } };
}

std::vector<Picture> tiermixPictures()
{
    using namespace EffectEditorNames;
    std::vector<Picture> all {
        tiermixBackground(),
        tiermixBandLamp (tiermixBandLamps[0], Colour (0xff63a9ff), 0.3f),
        tiermixBandLamp (tiermixBandLamps[1], Colour (0xff63a9ff), 1.0f),
        tiermixBandLamp (tiermixBandLamps[2], Colour (0xffffb02e), 1.0f),
        tiermixPlate(),
        tiermixAB(),
        tiermixLegend (tiermixLegends[0], "GAIN"),
        tiermixLegend (tiermixLegends[1], "LEVEL"),
        tiermixLegend (tiermixLegends[2], "POSITION"),
        tiermixScale (tiermixGainScale, { { 0, "+10" }, { 5, "+5" }, { 10, "0" }, { 15, "-5" }, { 20, "-10" } }),
        tiermixScale (tiermixLevelScale, { { 0, "0" }, { 5, "10" }, { 10, "24" }, { 15, "39" }, { 20, "54" } }),
        pushSwitch (tiermixSwitch, 19, 26, Colour (0xff63a9ff)),
    };
    // Five band markers go after the twelve fixed pictures, seventeen in all; both scales above
    // put their marks on lamps 0, 5, 10, 15 and 20.
    for (int band = 0; band < 5; ++band)
        all.push_back (tiermixMarker (band));
    return all;
}

// ---- the compressors with a VU meter and the Marlow ----------------------------------------

// A caption centred under (or, with a negative width, left of) a control of the given bounds.
void under (Graphics& g, const char* text, float x, float y, float w, float h)
{
    // The box is 40 px wider than the control and starts 2 px under it: INPUT at 307, 52, sized 91
    // x 91, gets a box from x 287, 131 wide, at y 145.
    caption (g, text, { x - 20.0f, y + h + 2.0f, w + 40.0f, 12.0f }, 9.0f);
}

// The meter's window: a black recess the needle's frames fill.
void meterWindow (Graphics& g, Rectangle<float> area)
{
    g.setColour (Colours::black);
    // The black reaches 3 px past the area and the border half a pixel further out; each caller
    // passes 102 x 44, the size of a vuNeedle frame.
    g.fillRoundedRectangle (area.expanded (3.0f), 4.0f);
    g.setColour (Colour (0xff3a3d42));
    g.drawRoundedRectangle (area.expanded (3.5f), 4.0f, 1.0f);
}

Picture tallowBackground()
{
    // Each under call passes a control's x, y, width and height and centres the caption below it.
    return background (EffectEditorNames::tallowBackground, 754, 212, [] (Graphics& g, Rectangle<float>) {
        section (g, { 40, 40, 72, 110 });
        under (g, "ON", 62, 80, 25, 42);
        meterWindow (g, { 145, 61, 102, 44 });
        caption (g, "GAIN REDUCTION", { 135, 112, 122, 12 }, 9.0f, dimEngraving);
        section (g, { 290, 22, 452, 182 });
        under (g, "INPUT", 307, 52, 91, 91);
        under (g, "THRESHOLD", 435, 52, 91, 91);
        under (g, "TIME", 545, 48, 89, 79);
        under (g, "OUTPUT", 651, 56, 49, 48);
        under (g, "DC BIAS", 408, 160, 18, 18);
        under (g, "BALANCE", 537, 160, 18, 18);
        nameplate (g, "TALLOW", { 560, 2, 185, 18 });
    });
}

Picture velourBackground()
{
    return background (EffectEditorNames::velourBackground, 762, 213, [] (Graphics& g, Rectangle<float>) {
        section (g, { 70, 96, 80, 100 });
        under (g, "ON", 99, 128, 22, 37);
        section (g, { 170, 30, 420, 160 });
        under (g, "GAIN", 192, 103, 50, 50);
        under (g, "PEAK REDUCTION", 520, 103, 50, 50);
        meterWindow (g, { 334, 72, 102, 44 });
        caption (g, "GAIN REDUCTION", { 324, 124, 122, 12 }, 9.0f, dimEngraving);
        section (g, { 604, 24, 110, 180 });
        under (g, "OUTPUT", 594, 36, 50, 50);
        under (g, "COMP / LIMIT", 642, 128, 22, 37);
        nameplate (g, "VELOUR", { 560, 2, 190, 18 });
    });
}

Picture zephBackground()
{
    return background (EffectEditorNames::zephBackground, 761, 212, [] (Graphics& g, Rectangle<float>) {
        section (g, { 70, 30, 400, 176 });
        under (g, "INPUT", 89, 59, 94, 96);
        under (g, "OUTPUT", 250, 59, 94, 96);
        under (g, "ATTACK", 402, 36, 53, 54);
        under (g, "RELEASE", 402, 123, 53, 54);
        section (g, { 490, 22, 56, 164 }, "RATIO");
        const char* ratios[4] = { "4", "8", "12", "20" };
        // Ratio numbers climb 33 px apart, from 4 at y 151 to 20 at y 52.
        for (int i = 0; i < 4; ++i)
            caption (g, ratios[i], { 520.0f, 151.0f - 33.0f * (float) i, 22.0f, 16.0f }, 10.0f, engraving, Justification::centredLeft);
        meterWindow (g, { 549, 76, 102, 44 });
        caption (g, "GAIN REDUCTION", { 539, 128, 122, 12 }, 9.0f, dimEngraving);
        section (g, { 664, 36, 90, 150 });
        const std::pair<float, const char*> column[] = { { 50, "LINK" }, { 83, "ALL" }, { 116, "IN" }, { 149, "OFF" } };
        for (const auto& [y, text] : column)
            caption (g, text, { 700.0f, y, 50.0f, 16.0f }, 9.0f, engraving, Justification::centredLeft);
        nameplate (g, "ZEPHYRN", { 560, 190, 190, 18 });
    });
}

Picture marlowBackground()
{
    return background (EffectEditorNames::marlowBackground, 759, 133, [] (Graphics& g, Rectangle<float>) {
        section (g, { 60, 12, 90, 110 });
        caption (g, "ON", { 64, 33, 40, 14 }, 9.0f, engraving, Justification::centredRight);
        caption (g, "IN MODE", { 54, 84, 50, 14 }, 9.0f, engraving, Justification::centredRight);
        g.setColour (Colours::black);
        g.fillRect (302.0f, 21.0f, 158.0f, 11.0f);
        // Eleven dark cells, 12 x 7 and 14 px apart from 305, leave black lines between them
        // inside the bar.
        for (int a = 0; a < 11; ++a)
        {
            g.setColour (Colour (0xff1e2024));
            g.fillRect (304.0f + 14.0f * (float) a + 1.0f, 23.0f, 12.0f, 7.0f);
        }
        caption (g, "CORRELATION", { 302, 34, 158, 12 }, 8.0f, dimEngraving);
        section (g, { 170, 50, 420, 76 });
        const char* knobs[5] = { "ST SPREAD", "LMF SPREAD", "BALANCE", "CNTR DIST", "GAIN" };
        // Five knob captions 87 px apart from x 186, each under a 38 x 34 control.
        for (int k = 0; k < 5; ++k)
            under (g, knobs[k], 186.0f + 87.0f * (float) k, 57.0f, 38.0f, 34.0f);
        section (g, { 610, 60, 110, 62 });
        caption (g, "OUT MODE", { 654, 84, 60, 14 }, 9.0f, engraving, Justification::centredLeft);
        nameplate (g, "MARLOW MX2", { 560, 2, 190, 18 });
    });
}

// A VU needle: a dark face with a light scale, red past its last third; frame 0 rests left.
Picture vuNeedle (const char* name, int frames)
{
    // frames is both the picture's frame count and the divisor for the needle's angle.
    return { name, 102, 44, frames, FrameLayout::across, [frames] (Graphics& g, Rectangle<float> frame, int index) {
                g.setColour (Colour (0xff101113));
                g.fillRect (frame);
                // The pivot sits 18 px below the frame, so only the top of the 52 px arc shows and
                // the needle swings about a point under the centre.
                const Point<float> pivot (frame.getCentreX(), frame.getBottom() + 18.0f);
                const float radius = 52.0f, sweep = 0.8f;
                for (int tick = 0; tick <= 10; ++tick)
                {
                    // Eleven ticks spread from -0.8 to +0.8 radians; ticks 0, 5 and 10 are 7 px
                    // long and the rest 4, and ticks 7 to 10 (from +0.32) are red.
                    const float a = -sweep + 2.0f * sweep * (float) tick / 10.0f;
                    // sin and -cos put angle 0 straight up from the pivot and positive angles to
                    // the right.
                    const auto outer = pivot + Point<float> (std::sin (a), -std::cos (a)) * radius;
                    const auto inner = pivot + Point<float> (std::sin (a), -std::cos (a)) * (radius - (tick % 5 == 0 ? 7.0f : 4.0f));
                    g.setColour (tick >= 7 ? Colour (0xffff4030) : DeskStyle::marking.withAlpha (0.8f));
                    g.drawLine ({ inner, outer }, 1.0f);
                }
                // The frame index maps linearly onto the same sweep: with 22 frames, frame 0 is at
                // -0.8 and frame 21 at +0.8; max (1, ...) keeps a one-frame needle from dividing
                // by zero and parks it at -0.8.
                const float a = -sweep + 2.0f * sweep * (float) index / (float) std::max (1, frames - 1);
                const auto tip = pivot + Point<float> (std::sin (a), -std::cos (a)) * (radius - 2.0f);
                g.setColour (Colour (0xffffb02e));
                g.drawLine ({ pivot, tip }, 1.5f);
            } };
}

Picture halfPair (const char* name, int w, int h, const char* first, const char* second)
{
    return { name, w, h, 2, FrameLayout::across, [first, second] (Graphics& g, Rectangle<float> frame, int index) {
                const auto body = frame.reduced (2.0f);
                DeskStyle::litBody (g, body, 3.0f, Colour (0xff4a4d53), Colour (0xff1d1e21));
                const float half = body.getWidth() / 2.0f;
                // Text height is 12 or 60% of the body's height, whichever is smaller: a 154 x 20
                // switch has a 16 px body, so 9.6.
                const float text = std::min (12.0f, body.getHeight() * 0.6f);
                caption (g, first, body.withWidth (half), text, index == 0 ? DeskStyle::accent : dimEngraving);
                caption (g, second, body.withTrimmedLeft (half), text, index == 1 ? DeskStyle::accent : dimEngraving);
            } };
}

Picture plate (const char* name, int w, int h, const char* text, float height)
{
    return { name, w, h, 1, FrameLayout::across,
             [text, height] (Graphics& g, Rectangle<float> frame, int) { caption (g, text, frame.reduced (1.0f), height, DeskStyle::marking); } };
}

// A round lamp in a tall housing: the Zephyrn's ratio lamps and switches.
Picture tallLamp (const char* name, int frames)
{
    // The lambda ignores frames: frame 1 is lit amber and every other frame dark, so the one-frame
    // zephLampPicture always draws the dark lamp.
    return { name, 14, 33, frames, FrameLayout::down, [] (Graphics& g, Rectangle<float> frame, int index) {
                DeskStyle::litBody (g, frame.reduced (1.0f), 3.0f, Colour (0xff3a3d42), Colour (0xff1d1e21));
                // A 10 x 10 lamp centred in the frame, its core 1.5 px inside a black ring.
                const auto lamp = Rectangle<float> (10.0f, 10.0f).withCentre (frame.getCentre());
                g.setColour (Colours::black);
                g.fillEllipse (lamp);
                g.setColour (index == 1 ? Colour (0xffffb02e) : Colour (0xff4a3a20));
                g.fillEllipse (lamp.reduced (1.5f));
            } };
}

std::vector<Picture> vuCompressorPictures()
{
    using namespace EffectEditorNames;
    // Grouped per editor, Tallow, Velour, Zephyrn and Marlow, then the two needle strips of 22 and
    // 32 frames.
    return {
        tallowBackground(),
        pushSwitch (tallowOn, 25, 84, Colour (0xffff4030)),
        halfPair (tallowAB, 56, 29, "A", "B"),
        halfPair (tallowMS, 154, 20, "MID", "SIDE"),
        plate (tallowLabels[0], 80, 41, "STEREO", 12.0f),
        plate (tallowLabels[1], 76, 20, "M / S", 11.0f),
        plate (tallowLabels[2], 76, 20, "DUAL", 11.0f),
        velourBackground(),
        pushSwitch (velourSwitch, 22, 74, Colour (0xffffb02e)),
        halfPair (velourAB, 46, 20, "A", "B"),
        plate (velourPlate, 56, 23, "STEREO", 10.0f),
        zephBackground(),
        tallLamp (zephLamp, 2),
        halfPair (zephAB, 178, 29, "A", "B"),
        tallLamp (zephLampPicture, 1),
        plate (zephPlate, 89, 29, "STEREO", 11.0f),
        marlowBackground(),
        pushSwitch (marlowSwitch, 18, 72, Colour (0xff63a9ff)),
        vuNeedle (vuStrip, 22),
        vuNeedle (zephVuStrip, 32),
    };
}

// ---- the retro studio ----------------------------------------------------------------------

// The ground of the retro studio is its own: a flat blue-grey under a light frame, the names
// over the displays, and the level scales beside the four lamp meters.
Picture vntroomBackground()
{
    // Draws its own ground instead of going through background, at fixed coordinates filling a 753
    // x 209 frame at the origin: a light outline and 2 px top band, then a dark fill inside.
    return { EffectEditorNames::vntroomBackground, 753, 209, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float>, int) {
                g.setColour (Colour (0xffededed));
                g.drawRect (0.0f, 0.0f, 753.0f, 209.0f, 1.0f);
                g.fillRect (1.0f, 1.0f, 751.0f, 2.0f);
                g.setColour (Colour (0xff23262e));
                g.fillRect (1.0f, 3.0f, 751.0f, 205.0f);
                const int columnX[3] = { 181, 463, 605 };
                const int rowY[4] = { 20, 67, 114, 161 };
                const char* names[3][4] = { { "REV DELAY", "DECAY", "SIZE", "DENSITY" },
                                            { "LO MULT", "HI MULT", "ER LEFT", "ER RIGHT" },
                                            { "LO CUT", "HI CUT", "ER LEVEL", "LEVEL" } };
                // Three columns by four rows of display recesses, one per parameter name below.
                for (int c = 0; c < 3; ++c)
                    for (int r = 0; r < 4; ++r)
                    {
                        g.setColour (Colours::black.withAlpha (0.45f));
                        g.fillRoundedRectangle ((float) columnX[c] - 4.0f, (float) rowY[r] - 2.0f, 112.0f, 26.0f, 3.0f);
                        caption (g, names[c][r], { (float) columnX[c], (float) rowY[r] - 14.0f, 104.0f, 11.0f }, 8.0f, dimEngraving,
                                 Justification::centredLeft);
                    }
                section (g, { 44, 24, 108, 176 });
                const char* meters[4] = { "IN", "", "OUT", "" };
                // Only entries 0 and 2 hold text: IN at x 50 and OUT at x 101.
                for (int j : { 0, 2 })
                    caption (g, meters[j], { j == 0 ? 50.0f : 101.0f, 186.0f, 40.0f, 12.0f }, 9.0f);
                // Scales at both edges, marks level with the lamps of 0, -10, -30 and -60 dB.
                for (float x : { 4.0f, 730.0f })
                    for (const auto& [lamp, text] : { std::pair<int, const char*> { 0, "0" }, { 6, "10" }, { 13, "30" }, { 19, "60" } })
                        caption (g, text, { x, 44.0f + 7.0f * (float) lamp - 3.0f, 18.0f, 9.0f }, 7.0f, dimEngraving);
                // Caption tops are 44 + 7 * lamp - 3, so lamp 0 gives 41 and lamp 19 gives 174;
                // the edge scales use 18 px boxes at x 4 and 730, while this middle scale uses 16
                // px boxes at x 88.
                for (const auto& [x, lamp, text] : { std::tuple<float, int, const char*> { 88.0f, 0, "0" }, { 88.0f, 6, "10" },
                                                     { 88.0f, 13, "30" }, { 88.0f, 19, "60" } })
                    caption (g, text, { x, 44.0f + 7.0f * (float) lamp - 3.0f, 16.0f, 9.0f }, 7.0f, dimEngraving);
                nameplate (g, "RETRO STUDIO", { 300, 190, 290, 16 });
            } };
}

// The unit after a display's digits: one 24 x 12 row per unit (none, ms, s, Hz, dB, %, ft, m, kHz).
Picture vntroomUnits()
{
    // Static, so the lambda can read the table without capturing anything; the row index picks one
    // of the nine units.
    static const char* const units[9] = { "", "ms", "s", "Hz", "dB", "%", "ft", "m", "kHz" };
    return { EffectEditorNames::vntroomUnits, 24, 12, 9, FrameLayout::down, [] (Graphics& g, Rectangle<float> frame, int row) {
                caption (g, units[row], frame, 9.0f, Colour (0xffffb02e), Justification::centredLeft);
            } };
}

std::vector<Picture> vntroomPictures() { return { vntroomBackground(), vntroomUnits() }; }
} // namespace

std::vector<Picture> effectEditorPictures()
{
    std::vector<Picture> all;
    // Each group function builds its pictures afresh, and they are moved out of that temporary in
    // the listed order, the reverb's first and the retro studio's last.
    for (auto group : { hallPictures, geqPictures, limiterPictures, vntrevPictures, deesserPictures, tiermixPictures, vuCompressorPictures,
                        vntroomPictures })
        for (auto& picture : group())
            all.push_back (std::move (picture));
    return all;
}
