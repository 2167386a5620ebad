// The pictures of the larger effect editors, drawn at the size they are shown: backgrounds in
// the desk's dark, matte look with light engraved captions and recessed sections, caption
// sprites, titles and the graphic equaliser's slots and marks. Captions name what the
// controls above or beside them set, so an editor reads without its knobs' values.
#include "controls/images/EffectEditorNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
const Colour panelTop { 0xff202226 }, panelBottom { 0xff141517 };
const Colour engraving { 0xffc9c9c9 };
const Colour dimEngraving { 0xff6b6e74 };

Font captionFont (float height, bool bold = true) { return Font ("Liberation Sans", height, bold ? Font::bold : Font::plain); }

void caption (Graphics& g, const String& text, Rectangle<float> box, float height = 11.0f, Colour colour = engraving,
              Justification j = Justification::centred)
{
    g.setColour (colour);
    g.setFont (captionFont (height));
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
    g.fillRect (frame.getX() + 1.0f, frame.getY() + 1.0f, frame.getWidth() - 2.0f, 1.0f);
}

// A recessed section with its caption engraved above it.
void section (Graphics& g, Rectangle<float> area, const String& title = {})
{
    g.setColour (Colours::black.withAlpha (0.35f));
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (Colour (0xff33363b));
    g.drawRoundedRectangle (area.reduced (0.5f), 4.0f, 1.0f);
    if (title.isNotEmpty())
        caption (g, title, { area.getX() + 6.0f, area.getY() + 3.0f, area.getWidth() - 12.0f, 12.0f }, 10.0f, dimEngraving,
                 Justification::centredLeft);
}

// The editor's name, large and quiet, in the corner it leaves free.
void nameplate (Graphics& g, const String& name, Rectangle<float> box)
{
    caption (g, name, box, 15.0f, DeskStyle::accent.withAlpha (0.85f), Justification::centredRight);
}

Picture background (const char* name, int w, int h, std::function<void (Graphics&, Rectangle<float>)> extra)
{
    return { name, w, h, 1, FrameLayout::across, [extra] (Graphics& g, Rectangle<float> frame, int) {
                panelGround (g, frame);
                extra (g, frame);
            } };
}

// A sprite of caption rows: row r holds the texts centred at their x.
struct CaptionRow
{
    std::vector<const char*> texts;
};

Picture captionSprite (const char* name, int w, int rowHeight, std::vector<CaptionRow> rows, std::vector<float> centres)
{
    const int count = (int) rows.size();
    return { name, w, rowHeight, count, FrameLayout::down, [rows, centres] (Graphics& g, Rectangle<float> frame, int row) {
                const auto& texts = rows[(size_t) row].texts;
                for (size_t i = 0; i < texts.size() && i < centres.size(); ++i)
                    caption (g, texts[i], { frame.getX() + centres[i] - 60.0f, frame.getY(), 120.0f, frame.getHeight() }, 11.0f);
            } };
}

// ---- the paged reverb ---------------------------------------------------------------------

const char* const hallTypeNames[5] = { "CONCERT", "VAULT", "STUDIO", "DENSE SHEET", "AIR FIELD" };
constexpr float hallMarkerX[5] = { 8, 532, 401, 270, 139 };

std::vector<float> hallLabelCentres()
{
    std::vector<float> centres;
    for (int x : { 26, 156, 287, 417, 548, 678 })
        centres.push_back ((float) (x + 24 - 9));
    return centres;
}

Picture hallBackground()
{
    return background (EffectEditorNames::hallBackground, 753, 209, [] (Graphics& g, Rectangle<float>) {
        section (g, { 8, 22, 737, 146 });
        g.setColour (Colour (0xff2a2d32));
        for (int x : { 26, 156, 287, 417, 548, 678 })
            g.fillRect ((float) x + 24.0f, 44.0f, 1.0f, 12.0f);
        for (int i = 0; i < 5; ++i)
        {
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
    return { EffectEditorNames::hallMarkers[row], 85, 34, 1, FrameLayout::across, [row] (Graphics& g, Rectangle<float> frame, int) {
                const auto lamp = frame.reduced (2.0f, 4.0f);
                g.setColour (DeskStyle::accent.withAlpha (0.25f));
                g.fillRoundedRectangle (lamp, 3.0f);
                g.setColour (DeskStyle::accent);
                g.drawRoundedRectangle (lamp.reduced (0.5f), 3.0f, 1.0f);
                caption (g, hallTypeNames[row], frame.reduced (4.0f, 6.0f), 10.0f, Colours::white);
            } };
}

std::vector<Picture> hallPictures()
{
    const CaptionRow first { { "PRE DELAY", "DECAY", "SIZE", "DAMPING", "DIFFUSION", "LEVEL" } };
    const CaptionRow early { { "ER LEFT", "ER RIGHT", "ER LEVEL L", "ER LEVEL R" } };
    const CaptionRow echo { { "ECHO LEFT", "ECHO RIGHT", "ECHO FB L", "ECHO FB R" } };
    const auto centres = hallLabelCentres();
    using namespace EffectEditorNames;
    std::vector<Picture> all { hallBackground() };
    all.push_back (captionSprite (hallLabels[0], 735, 13,
                                  { first, { { "LOW CUT", "HIGH CUT", "BASS MULT", "SPREAD", "SHAPE", "MOD SPEED" } } }, centres));
    all.push_back (captionSprite (hallLabels[1], 735, 13,
                                  { first, { { "LOW CUT", "HIGH CUT", "BASS MULT", "SPREAD", "SHAPE", "SPIN" } }, early }, centres));
    all.push_back (captionSprite (hallLabels[2], 735, 13,
                                  { first, { { "LOW CUT", "HIGH CUT", "BASS MULT", "SPREAD", "SHAPE", "SPIN" } }, echo }, centres));
    all.push_back (captionSprite (hallLabels[3], 735, 13,
                                  { first, { { "LOW CUT", "HIGH CUT", "BASS MULT", "SPREAD", "ATTACK", "SPIN" } }, echo }, centres));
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
                caption (g, text, frame, frame.getHeight() * 0.62f, DeskStyle::marking);
                g.setColour (DeskStyle::accent);
                g.fillRect (frame.getX() + 4.0f, frame.getBottom() - 2.0f, frame.getWidth() - 8.0f, 1.0f);
            } };
}

// A band's slot: the groove the thumb's middle runs in (13 .. 115), ticks at +15, 0 and -15 dB.
Picture geqSlot()
{
    return { EffectEditorNames::geqSlot, 19, 126, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                for (int i = 0; i <= 6; ++i)
                {
                    const float y = 13.0f + 17.0f * (float) i;
                    g.setColour (i == 3 ? DeskStyle::marking.withAlpha (0.6f) : Colour (0xff55585e));
                    g.fillRect (frame.getX() + 1.0f, y, i == 3 ? 5.0f : 3.0f, 1.0f);
                    g.fillRect (frame.getRight() - (i == 3 ? 6.0f : 4.0f), y, i == 3 ? 5.0f : 3.0f, 1.0f);
                }
                g.setColour (Colours::black);
                g.fillRoundedRectangle (frame.getCentreX() - 1.5f, 10.0f, 3.0f, 108.0f, 1.5f);
                g.setColour (Colour (0xff3b3b3b));
                g.fillRect (frame.getCentreX() + 1.5f, 12.0f, 1.0f, 104.0f);
            } };
}

Picture geqDivider()
{
    return { EffectEditorNames::geqDivider, 2, 160, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                g.setColour (Colours::black.withAlpha (0.6f));
                g.fillRect (frame.withWidth (1.0f));
                g.setColour (Colour (0xff2c2e33));
                g.fillRect (frame.withTrimmedLeft (1.0f));
            } };
}

// The band frequencies under the faders, 21 pixels apart, alternating between two rows.
Picture geqFrequencies()
{
    return { EffectEditorNames::geqFrequencies, 640, 29, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                for (int i = 0; i < 31; ++i)
                {
                    const float centre = 21.0f * (float) i + 5.5f;
                    const float y = i % 2 == 0 ? 1.0f : 15.0f;
                    g.setColour (Colour (0xff44474d));
                    g.fillRect (centre, i % 2 == 0 ? 0.0f : 0.0f, 1.0f, i % 2 == 0 ? 2.0f : 15.0f);
                    caption (g, geqBands[i], { frame.getX() + centre - 16.0f, y, 32.0f, 13.0f }, 10.0f, engraving);
                }
            } };
}

Picture geqMark (const char* name, const char* text)
{
    return { name, 18, 18, 1, FrameLayout::across,
             [text] (Graphics& g, Rectangle<float> frame, int) { caption (g, text, frame, 10.0f, dimEngraving); } };
}

Picture geqLevelLabel()
{
    return { EffectEditorNames::geqLevelLabel, 10, 41, 1, FrameLayout::across, [] (Graphics& g, Rectangle<float> frame, int) {
                g.setColour (engraving);
                g.setFont (captionFont (9.0f));
                const char* letters[3] = { "L", "V", "L" };
                for (int i = 0; i < 3; ++i)
                    g.drawText (letters[i], Rectangle<float> (frame.getX(), frame.getY() + 2.0f + 12.0f * (float) i, 10.0f, 12.0f),
                                Justification::centred);
            } };
}

// A half switch: "A" while off, "B" while lit.
Picture halfSwitch (const char* name, int w, int h, bool on)
{
    return { name, w, h, 1, FrameLayout::across, [on] (Graphics& g, Rectangle<float> frame, int) {
                const auto body = frame.reduced (1.5f);
                DeskStyle::litBody (g, body, 3.0f, Colour (0xff4a4d53), Colour (0xff1d1e21));
                caption (g, on ? "B" : "A", body, 13.0f, on ? DeskStyle::accent : DeskStyle::marking);
            } };
}

std::vector<Picture> geqPictures()
{
    using namespace EffectEditorNames;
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
    return { name, w, h / 2, 2, FrameLayout::down, [lit] (Graphics& g, Rectangle<float> frame, int index) {
                const auto body = frame.reduced (2.0f);
                DeskStyle::softShadow (g, body, 3.0f, 1.0f);
                DeskStyle::litBody (g, body, 3.0f, Colour (0xff4a4d53), Colour (0xff1d1e21));
                const auto lamp = body.reduced (5.0f, 0.0f).withHeight (4.0f).withY (body.getY() + 5.0f);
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
        for (const auto& [x, text] : faders)
        {
            section (g, { (float) x - 22.0f, 18.0f, 64.0f, 176.0f });
            caption (g, text, { (float) x - 22.0f, 186.0f, 64.0f, 14.0f }, 10.0f);
        }
        section (g, { 326, 26, 58, 120 });
        g.setColour (Colours::black);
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
        for (const auto& [x, left, right] : pairs)
        {
            section (g, { x - 14.0f, 24.0f, 98.0f, 178.0f });
            caption (g, left, { x - 26.0f, 52.0f, 60.0f, 12.0f }, 9.0f);
            caption (g, right, { x + 34.0f, 52.0f, 60.0f, 12.0f }, 9.0f);
        }
        section (g, { 126, 4, 106, 200 });
        caption (g, "DECAY", { 112, 196, 70, 12 }, 9.0f);
        caption (g, "PRE DELAY", { 176, 184, 66, 12 }, 9.0f);
        nameplate (g, "RETRO SPACE", { 600, 4, 145, 18 });
    });
}

std::vector<Picture> vntrevPictures() { return { vntrevBackground() }; }
} // namespace

std::vector<Picture> effectEditorPictures()
{
    std::vector<Picture> all;
    for (auto group : { hallPictures, geqPictures, limiterPictures, vntrevPictures })
        for (auto& picture : group())
            all.push_back (std::move (picture));
    return all;
}
