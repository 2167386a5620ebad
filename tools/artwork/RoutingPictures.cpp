// The routing window's pictures: the polarity mark the output grids draw over an inverted
// output, the tab icons (72 x 72, shown at 36 x 36) of its eleven tabs, light grey and, for
// the current tab, blue on a lit plate, the AES50 devices of the inputs page (front panels:
// twelve small units and ten large ones, drawn at half size), the expansion cards' edges, and
// the loudspeaker page's logos, loudspeakers (each type and each model it emulates) and EQ
// preset curves.
#include "controls/images/ImageNames.h"
#include "model/console/Coutputs.h"
#include "model/routing/SpeakerNames.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

#include <cmath>

using namespace juce;

namespace
{
constexpr int iconSize = 72;

void polarityMark (Graphics& g, Rectangle<float> frame)
{
    Glyph mark; // a circle struck through: the signal turned upside down
    mark.ring (12, 12, 7.5f, 2.2f).line (4, 20, 20, 4, 2.2f);
    mark.fill (g, frame.reduced (2.0f), DeskStyle::marking);
}

Glyph inputsGlyph()
{
    Glyph g; // four sockets feeding one line
    for (int i = 0; i < 4; ++i)
        g.ring (5.0f, 4.0f + 5.3f * (float) i, 2.0f, 1.4f).line (7.0f, 4.0f + 5.3f * (float) i, 12.0f, 12.0f, 1.2f);
    return g.line (12, 12, 21, 12).polygon ({ 22, 12, 18, 9, 18, 15 });
}

Glyph patchGlyph()
{
    Glyph g; // a patch grid with three points set
    g.frame (2, 2, 20, 20, 1.0f, 1.2f).line (9, 2, 9, 22, 1.0f).line (16, 2, 16, 22, 1.0f)
        .line (2, 9, 22, 9, 1.0f).line (2, 16, 22, 16, 1.0f);
    return g.disc (5.5f, 12.5f, 2.0f).disc (12.5f, 5.5f, 2.0f).disc (19, 19, 2.0f);
}

Glyph cardGlyph()
{
    Glyph g; // a plug-in card with its contacts
    g.frame (2, 5, 20, 13, 1.0f).box (5, 18, 14, 3);
    for (int i = 0; i < 4; ++i)
        g.box (6.0f + 3.5f * (float) i, 9, 2, 5);
    return g;
}

Glyph xlrGlyph()
{
    Glyph g; // an XLR socket: three pins and the latch
    return g.ring (12, 12, 9.5f).disc (8, 10, 1.8f).disc (16, 10, 1.8f).disc (12, 16, 1.8f).box (10.5f, 1, 3, 3);
}

Glyph delayGlyph()
{
    Glyph g; // a clock face: time
    return g.ring (12, 12, 9.5f).line (12, 12, 12, 5).line (12, 12, 17, 14);
}

Glyph speakerGlyph()
{
    Glyph g; // a loudspeaker cabinet with two drivers
    return g.frame (5, 2, 14, 20, 1.5f).ring (12, 8, 3).ring (12, 16, 4);
}

struct RoutingTab
{
    const char* name;
    Glyph (*glyph)();
};

const RoutingTab tabs[] = {
    { ImageNames::routingTabInputs, inputsGlyph }, { ImageNames::routingTabGeneric, patchGlyph },
    { ImageNames::routingTabCard, cardGlyph },     { ImageNames::routingTabXlr, xlrGlyph },
    { ImageNames::routingTabDelay, delayGlyph },   { ImageNames::routingTabSonex, speakerGlyph },
};

void tabIcon (Graphics& g, Rectangle<float> frame, const RoutingTab& tab, bool lit)
{
    const auto body = frame.reduced (4.0f);
    if (lit)
        DeskStyle::litBody (g, body, 8.0f, Colour (0xff2a4a6e), Colour (0xff16283c));
    tab.glyph().fill (g, body.reduced (9.0f), lit ? DeskStyle::accent : DeskStyle::marking);
}

/** Sockets in rows across a front panel: XLR-like rings with three pins. */
void sockets (Graphics& g, Rectangle<float> area, int columns, int rows)
{
    const float step = area.getWidth() / (float) columns;
    const float rowStep = area.getHeight() / (float) rows;
    const float r = jmin (step, rowStep) * 0.36f;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < columns; ++i)
        {
            const float cx = area.getX() + step * ((float) i + 0.5f);
            const float cy = area.getY() + rowStep * ((float) row + 0.5f);
            g.setColour (Colour (0xff2b2b2b));
            g.fillEllipse (cx - r, cy - r, 2 * r, 2 * r);
            g.setColour (DeskStyle::marking.withAlpha (0.55f));
            g.drawEllipse (cx - r, cy - r, 2 * r, 2 * r, 1.6f);
            for (float a : { -0.6f, 0.6f, 3.14159f })
                g.fillEllipse (cx + std::sin (a) * r * 0.5f - 1.5f, cy - std::cos (a) * r * 0.5f - 1.5f, 3.0f, 3.0f);
        }
}

/** A device on an AES50 port, seen from the front: its name plate, a status lamp and its sockets. */
void aes50Device (Graphics& g, Rectangle<float> frame, bool large, int number)
{
    const auto body = frame.reduced (4.0f);
    DeskStyle::softShadow (g, body, 6.0f, 3.0f);
    DeskStyle::litBody (g, body, 6.0f, Colour (0xff3a3d42), Colour (0xff1d1f22));
    auto inner = body.reduced (12.0f);
    auto plate = inner.removeFromLeft (78.0f);
    g.setColour (DeskStyle::marking);
    g.setFont (Font ("Liberation Sans", 22.0f, Font::bold));
    g.drawText (String (large ? "L" : "S") + String (number).paddedLeft ('0', 2), plate.removeFromTop (34.0f), Justification::centredLeft);
    g.setColour (DeskStyle::accent);
    g.fillEllipse (plate.getX() + 2.0f, plate.getY() + 6.0f, 12.0f, 12.0f);
    const int columns = large ? 8 : 4 + (number % 3) * 2;
    const int rows = large ? 2 + number % 3 : 1 + number % 2;
    sockets (g, inner, columns, rows);
}

/** The edge of an expansion card: its bracket, screws and the connectors of its type. */
void expansionCard (Graphics& g, Rectangle<float> frame, int type)
{
    const auto body = frame.reduced (2.0f);
    DeskStyle::litBody (g, body, 4.0f, Colour (0xff45484d), Colour (0xff232528));
    g.setColour (Colour (0xff8a8a8a));
    for (float x : { body.getX() + 10.0f, body.getRight() - 20.0f })
        g.fillEllipse (x, body.getCentreY() - 5.0f, 10.0f, 10.0f);
    auto area = body.reduced (34.0f, 14.0f);
    g.setColour (DeskStyle::marking);
    g.setFont (Font ("Liberation Sans", 16.0f, Font::bold));
    g.drawText ("CARD " + String (type), area.removeFromLeft (80.0f), Justification::centredLeft);
    const int ports = 2 + type % 5;
    const float step = area.getWidth() / (float) ports;
    for (int i = 0; i < ports; ++i)
    {
        const auto port = Rectangle<float> (area.getX() + step * (float) i, area.getY(), step, area.getHeight()).reduced (6.0f, 4.0f);
        g.setColour (Colour (0xff151515));
        if (type % 2 == 0)
            g.fillRoundedRectangle (port, 3.0f);
        else
            g.fillEllipse (port.withSizeKeepingCentre (port.getHeight(), port.getHeight()));
        g.setColour (DeskStyle::accent.withAlpha (0.8f));
        g.fillEllipse (port.getCentreX() - 2.5f, port.getY() - 2.0f, 5.0f, 5.0f);
    }
}

/** A logo: a mark of three arcs (sound leaving a speaker) and a word, kept to the left part of
    the picture, which the page's right edge cuts. */
void logo (Graphics& g, Rectangle<float> frame, const char* word, const char* line)
{
    auto area = frame.reduced (4.0f);
    auto mark = area.removeFromLeft (44.0f).withSizeKeepingCentre (40.0f, 40.0f);
    g.setColour (DeskStyle::accent);
    g.fillEllipse (mark.getX(), mark.getCentreY() - 6.0f, 12.0f, 12.0f);
    for (int i = 1; i <= 3; ++i)
    {
        Path arc;
        const float r = 8.0f + 8.0f * (float) i;
        arc.addCentredArc (mark.getX() + 6.0f, mark.getCentreY(), r, r, 0.0f, 0.6f, 2.54f, true);
        g.strokePath (arc, PathStrokeType (3.0f, PathStrokeType::curved, PathStrokeType::rounded));
    }
    area.removeFromLeft (6.0f);
    g.setColour (DeskStyle::marking);
    g.setFont (Font ("Liberation Sans", 18.0f, Font::bold));
    g.drawText (word, area.removeFromTop (34.0f), Justification::bottomLeft);
    g.setFont (Font ("Liberation Sans", 12.0f, Font::plain));
    g.setColour (DeskStyle::marking.withAlpha (0.7f));
    g.drawText (line, area, Justification::topLeft);
}

/** A loudspeaker cabinet: a wedge for the full-range types, a wide box for the subwoofers
    (types 5 and 6), drivers sized by type; a model it emulates carries the model's name. */
void loudspeaker (Graphics& g, Rectangle<float> frame, int type, int model)
{
    const bool sub = type >= 5;
    auto body = frame.reduced (sub ? 14.0f : 30.0f, sub ? 60.0f : 16.0f);
    if (model > 0)
        body = body.withTrimmedBottom (40.0f);
    DeskStyle::softShadow (g, body, 8.0f, 4.0f);
    DeskStyle::litBody (g, body, 8.0f, model > 0 ? Colour (0xff4a4f57) : Colour (0xff3a3d42), Colour (0xff1a1b1d));
    const float woofer = jmin (body.getWidth(), body.getHeight()) * (sub ? 0.78f : 0.36f + 0.04f * (float) type);
    const auto centre = sub ? body.getCentre() : Point<float> (body.getCentreX(), body.getBottom() - woofer * 0.62f);
    g.setColour (Colour (0xff0d0d0d));
    g.fillEllipse (Rectangle<float> (woofer, woofer).withCentre (centre));
    g.setColour (DeskStyle::marking.withAlpha (0.35f));
    g.drawEllipse (Rectangle<float> (woofer, woofer).withCentre (centre), 2.0f);
    g.drawEllipse (Rectangle<float> (woofer * 0.35f, woofer * 0.35f).withCentre (centre), 2.0f);
    if (! sub)
    {
        const auto horn = Rectangle<float> (body.getWidth() * 0.5f, body.getHeight() * 0.16f)
                              .withCentre ({ body.getCentreX(), body.getY() + body.getHeight() * 0.17f });
        g.setColour (Colour (0xff0d0d0d));
        g.fillRoundedRectangle (horn, 4.0f);
    }
    g.setColour (DeskStyle::accent);
    g.fillEllipse (body.getRight() - 20.0f, body.getY() + 10.0f, 8.0f, 8.0f);
    if (model > 0)
    {
        g.setColour (DeskStyle::marking);
        g.setFont (Font ("Liberation Sans", 24.0f, Font::bold));
        g.drawFittedText (SpeakerModels[type][model], frame.removeFromBottom (44.0f).toNearestInt(), Justification::centred, 1);
    }
}

/** The response an EQ preset gives: a curve over a faint grid. */
void eqPresetCurve (Graphics& g, Rectangle<float> frame, int preset)
{
    const auto area = frame.reduced (8.0f);
    g.setColour (Colour (0xff1b1b1b));
    g.fillRoundedRectangle (area, 6.0f);
    g.setColour (DeskStyle::marking.withAlpha (0.15f));
    for (int i = 1; i < 4; ++i)
        g.fillRect (area.getX() + area.getWidth() * (float) i / 4.0f, area.getY(), 1.0f, area.getHeight());
    g.fillRect (area.getX(), area.getCentreY(), area.getWidth(), 1.0f);
    // Live lifts the lows and the highs, speech the middle, playback the lows, user a mix.
    const float lows[] = { 0.0f, 0.55f, -0.35f, 0.65f, 0.3f };
    const float mids[] = { 0.0f, -0.2f, 0.55f, 0.0f, -0.4f };
    const float highs[] = { 0.0f, 0.45f, 0.2f, 0.15f, 0.5f };
    Path curve;
    for (int x = 0; x <= 100; ++x)
    {
        const float t = (float) x / 100.0f;
        const float gain = lows[preset] * std::exp (-t * t * 30.0f) + mids[preset] * std::exp (-(t - 0.5f) * (t - 0.5f) * 40.0f)
                           + highs[preset] * std::exp (-(t - 1.0f) * (t - 1.0f) * 30.0f);
        const Point<float> p (area.getX() + 6.0f + (area.getWidth() - 12.0f) * t, area.getCentreY() - gain * area.getHeight() * 0.4f);
        if (x == 0)
            curve.startNewSubPath (p);
        else
            curve.lineTo (p);
    }
    g.setColour (DeskStyle::accent);
    g.strokePath (curve, PathStrokeType (3.0f, PathStrokeType::curved, PathStrokeType::rounded));
}
} // namespace

std::vector<Picture> routingPictures()
{
    std::vector<Picture> pictures;
    pictures.push_back ({ ImageNames::routingPolarity, 48, 48, 1, FrameLayout::across,
                          [] (Graphics& g, Rectangle<float> f, int) { polarityMark (g, f); } });
    for (const auto& tab : tabs)
        for (bool lit : { false, true })
            pictures.push_back ({ ImageNames::routingTabName (tab.name, lit), iconSize, iconSize, 1, FrameLayout::across,
                                  [&tab, lit] (Graphics& g, Rectangle<float> f, int) { tabIcon (g, f, tab, lit); } });
    for (int n = 1; n <= 12; ++n)
        pictures.push_back ({ ImageNames::aes50DevicePicture (-n), 320, 120, 1, FrameLayout::across,
                              [n] (Graphics& g, Rectangle<float> f, int) { aes50Device (g, f, false, n); } });
    for (int n = 1; n <= 10; ++n)
        pictures.push_back ({ ImageNames::aes50DevicePicture (n), 320, 260, 1, FrameLayout::across,
                              [n] (Graphics& g, Rectangle<float> f, int) { aes50Device (g, f, true, n); } });
    for (int type = 1; type <= 13; ++type)
        if (type != 10 && type != 11) // they show the pictures of 12 and 13
            pictures.push_back ({ ImageNames::cardPicture (type), 400, 74, 1, FrameLayout::across,
                                  [type] (Graphics& g, Rectangle<float> f, int) { expansionCard (g, f, type); } });
    pictures.push_back ({ ImageNames::sonexLogoTop, 242, 65, 1, FrameLayout::across,
                          [] (Graphics& g, Rectangle<float> f, int) { logo (g, f, "SONEX", "speaker control"); } });
    pictures.push_back ({ ImageNames::sonexLogoBottom, 242, 65, 1, FrameLayout::across,
                          [] (Graphics& g, Rectangle<float> f, int) { logo (g, f, "VELOXA", "monitor network"); } });
    for (int type = 1; type <= 6; ++type)
        for (int model = 0; model < SpeakerModelCounts[type]; ++model)
            pictures.push_back ({ ImageNames::sonexSpeaker (type, model), 220, 300, 1, FrameLayout::across,
                                  [type, model] (Graphics& g, Rectangle<float> f, int) { loudspeaker (g, f, type, model); } });
    for (int preset = 1; preset <= 4; ++preset)
        pictures.push_back ({ ImageNames::sonexEqCurve (preset), 180, 120, 1, FrameLayout::across,
                              [preset] (Graphics& g, Rectangle<float> f, int) { eqPresetCurve (g, f, preset); } });
    return pictures;
}
