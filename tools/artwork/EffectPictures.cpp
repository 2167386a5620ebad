// The effect windows' and effect-slot pages' pictures: one rack unit per effect type (its code
// on a small screen, its long name, as many knobs as it has controls up to six, and a stripe
// in the colour of its family), the info box's Save, Load and A/B-Link buttons, drawn at twice
// the size they are shown, and the effect-return lamp. Names and families come from the
// model's effect catalogue.
#include "controls/images/ImageNames.h"
#include "model/fx/FxCatalogue.h"
#include "tools/artwork/DeskStyle.h"
#include "tools/artwork/Glyph.h"
#include "tools/artwork/Picture.h"

using namespace juce;

namespace
{
// One colour per family of the catalogue (1 reverbs .. 12 compressors).
const Colour familyColours[] = {
    Colour (0xff808080), Colour (0xff5b7cff), Colour (0xff8f6bff), Colour (0xff3fc1c9), Colour (0xffff9f43),
    Colour (0xff36c6a0), Colour (0xff5fd068), Colour (0xff9bd14b), Colour (0xff63a9ff), Colour (0xffe8c547),
    Colour (0xffff7a59), Colour (0xffd46bd0), Colour (0xffff5d6c),
};

Colour familyColour (int type)
{
    const int family = gFxTypes[type].category;
    return familyColours[family >= 0 && family < (int) std::size (familyColours) ? family : 0];
}

void screw (Graphics& g, Point<float> c)
{
    g.setColour (Colours::black.withAlpha (0.85f));
    g.fillEllipse (c.x - 2.5f, c.y - 2.5f, 5.0f, 5.0f);
    g.setColour (Colours::white.withAlpha (0.25f));
    g.drawLine (c.x - 1.5f, c.y, c.x + 1.5f, c.y, 1.0f);
}

void knob (Graphics& g, Point<float> c, float radius, float turn)
{
    g.setColour (Colours::black.withAlpha (0.6f));
    g.fillEllipse (c.x - radius, c.y - radius + 1.0f, radius * 2.0f, radius * 2.0f);
    g.setGradientFill (ColourGradient::vertical (Colour (0xff5a5a5a), c.y - radius, Colour (0xff262626), c.y + radius));
    g.fillEllipse (c.x - radius, c.y - radius, radius * 2.0f, radius * 2.0f);
    const float angle = MathConstants<float>::pi * (-0.75f + 1.5f * turn);
    g.setColour (DeskStyle::marking);
    g.drawLine (c.x, c.y, c.x + std::sin (angle) * radius * 0.8f, c.y - std::cos (angle) * radius * 0.8f, 1.6f);
}

// A one-unit rack device: ears with screws, a tinted face, the code on a screen, the name under
// it, a row of knobs and the family's stripe along the bottom.
void rackTile (Graphics& g, Rectangle<float> frame, int type)
{
    const auto colour = familyColour (type);
    auto body = frame.reduced (0.0f, 1.0f);
    for (auto ear : { body.withWidth (12.0f), body.withLeft (body.getRight() - 12.0f) })
    {
        g.setColour (Colour (0xff3a3a3a));
        g.fillRoundedRectangle (ear, 2.0f);
        screw (g, { ear.getCentreX(), ear.getY() + 12.0f });
        screw (g, { ear.getCentreX(), ear.getBottom() - 12.0f });
    }
    const auto face = body.reduced (12.0f, 0.0f);
    DeskStyle::litBody (g, face, 3.0f, colour.interpolatedWith (Colour (0xff2c2c2c), 0.82f), Colour (0xff151515));

    const Rectangle<float> screenArea (face.getX() + 8.0f, face.getY() + 8.0f, 58.0f, 22.0f);
    g.setGradientFill (ColourGradient::vertical (Colour (0xff1c3d60), screenArea.getY(), Colour (0xff0b1a2a), screenArea.getBottom()));
    g.fillRoundedRectangle (screenArea, 2.0f);
    g.setColour (Colours::black.withAlpha (0.8f));
    g.drawRoundedRectangle (screenArea, 2.0f, 1.0f);
    g.setColour (DeskStyle::accent.brighter (0.3f));
    g.setFont (Font ("Arial", 13.0f, Font::bold));
    g.drawText (gFxTypes[type].shortName, screenArea, Justification::centred, false);

    const bool dual = (gFxTypes[type].flags & FxTwoChannel) != 0;
    g.setColour (DeskStyle::marking);
    g.setFont (Font ("Arial", 12.0f, Font::bold));
    g.drawText (FxLongNames[type], Rectangle<float> (face.getX() + 8.0f, face.getY() + 33.0f, face.getWidth() - (dual ? 40.0f : 16.0f), 16.0f),
                Justification::centredLeft, true);

    const int knobs = jlimit (1, 6, gFxTypes[type].paramCount);
    const Rectangle<float> knobArea (face.getX() + 72.0f, face.getY() + 6.0f, face.getRight() - face.getX() - 78.0f, 26.0f);
    const float step = knobArea.getWidth() / 6.0f;
    for (int i = 0; i < knobs; ++i)
        knob (g, { knobArea.getRight() - step * ((float) i + 0.5f), knobArea.getCentreY() }, 8.0f, (float) ((i * 3 + type) % 7) / 6.0f);

    g.setColour (colour);
    g.fillRect (face.getX() + 8.0f, face.getBottom() - 9.0f, face.getWidth() - 16.0f, 3.0f);
    if (dual)
    {
        // A dual effect: two halves, two lamps.
        g.setColour (DeskStyle::accent);
        for (float dx : { 0.0f, 10.0f })
            g.fillEllipse (face.getRight() - 26.0f + dx, face.getY() + 38.0f, 6.0f, 6.0f);
    }
}

void button (Graphics& g, Rectangle<float> frame, bool pressed, const Glyph& glyph)
{
    const auto body = frame.reduced (3.0f);
    DeskStyle::litBody (g, body, 8.0f, Colour (pressed ? 0xff2a4a6e : 0xff3c3c3c), Colour (pressed ? 0xff16283c : 0xff1a1a1a));
    glyph.fill (g, body.reduced (10.0f), pressed ? DeskStyle::accent : DeskStyle::marking);
    if (pressed)
    {
        g.setColour (DeskStyle::accent.withAlpha (0.8f));
        g.drawRoundedRectangle (body.reduced (1.5f), 7.0f, 2.0f);
    }
}

// Save: an arrow down into a tray.
Glyph saveGlyph()
{
    Glyph glyph;
    glyph.line (12.0f, 3.0f, 12.0f, 14.0f, 2.2f).polygon ({ 6.5f, 11.0f, 17.5f, 11.0f, 12.0f, 17.0f });
    glyph.polyline ({ 3.0f, 15.0f, 3.0f, 21.0f, 21.0f, 21.0f, 21.0f, 15.0f }, 2.2f);
    return glyph;
}

// Load: an arrow up out of a tray.
Glyph loadGlyph()
{
    Glyph glyph;
    glyph.line (12.0f, 17.0f, 12.0f, 7.0f, 2.2f).polygon ({ 6.5f, 9.0f, 17.5f, 9.0f, 12.0f, 3.0f });
    glyph.polyline ({ 3.0f, 15.0f, 3.0f, 21.0f, 21.0f, 21.0f, 21.0f, 15.0f }, 2.2f);
    return glyph;
}

// A/B-Link: two chain links.
Glyph linkGlyph()
{
    Glyph glyph;
    glyph.frame (2.5f, 8.0f, 11.0f, 8.0f, 4.0f, 2.2f).frame (10.5f, 8.0f, 11.0f, 8.0f, 4.0f, 2.2f);
    return glyph;
}

// The effect return's lamp: a round lamp, lit green while the return is on.
void returnLamp (Graphics& g, Rectangle<float> frame, bool lit)
{
    const auto body = frame.reduced (3.0f);
    DeskStyle::softShadow (g, body, body.getWidth() * 0.5f, 2.0f);
    g.setGradientFill (ColourGradient::vertical (Colour (0xff4a4a4a), body.getY(), Colour (0xff1a1a1a), body.getBottom()));
    g.fillEllipse (body);
    const auto lamp = body.reduced (6.0f);
    const Colour on (0xff5fd068);
    if (lit)
    {
        g.setColour (on.withAlpha (0.35f));
        g.fillEllipse (lamp.expanded (3.0f));
    }
    g.setGradientFill (ColourGradient (lit ? on.brighter (0.6f) : Colour (0xff3a4a3a), lamp.getCentreX(), lamp.getY(),
                                       lit ? on.darker (0.3f) : Colour (0xff1a221a), lamp.getCentreX(), lamp.getBottom(), false));
    g.fillEllipse (lamp);
    g.setColour (Colours::black.withAlpha (0.8f));
    g.drawEllipse (lamp, 1.0f);
}

Picture buttonPicture (const char* name, bool pressed, Glyph (*glyph)())
{
    return { name, 72, 72, 1, FrameLayout::across, [pressed, glyph] (Graphics& g, Rectangle<float> f, int) { button (g, f, pressed, glyph()); } };
}
} // namespace

std::vector<Picture> effectPictures()
{
    return {
        { ImageNames::effectRack, ImageNames::effectRackTileWidth, ImageNames::effectRackTileHeight, fxTypeCount, FrameLayout::down,
          [] (Graphics& g, Rectangle<float> f, int type) { rackTile (g, f, type); } },
        buttonPicture (ImageNames::effectSave, false, saveGlyph),
        buttonPicture (ImageNames::effectSaveDown, true, saveGlyph),
        buttonPicture (ImageNames::effectLoad, false, loadGlyph),
        buttonPicture (ImageNames::effectLoadDown, true, loadGlyph),
        buttonPicture (ImageNames::effectLink, false, linkGlyph),
        buttonPicture (ImageNames::effectLinkDown, true, linkGlyph),
        { ImageNames::effectReturnLamp, 36, 36, 1, FrameLayout::across,
          [] (Graphics& g, Rectangle<float> f, int) { returnLamp (g, f, false); } },
        { ImageNames::effectReturnLampDown, 36, 36, 1, FrameLayout::across,
          [] (Graphics& g, Rectangle<float> f, int) { returnLamp (g, f, true); } },
    };
}
