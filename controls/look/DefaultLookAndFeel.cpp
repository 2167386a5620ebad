// The look and feel's colour table, scroll bars and buttons (text buttons choose their
// background style by their text colours; see DefaultLookAndFeel.h).
#include "controls/look/DefaultLookAndFeel.h"

#include "controls/look/DefaultColours.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"

using namespace juce;

namespace
{
// This is an exact ARGB match against Palette::Marker::none; a colour that differs only in alpha
// does not match. It is used both on the text colours, to pick a drawing style, and on the
// background.
bool isTransparentBlack (Colour c) { return c.getARGB() == Palette::Marker::none; }

// The shade a button body is filled with: darker when lit, livelier with focus, brighter
// under the mouse and when pressed.
Colour bodyShade (const Button& button, bool over, bool down)
{
    // hasKeyboardFocus(true) also counts focus held by a child. With focus, saturation is
    // multiplied by 20, otherwise by 0.9. Lit and disabled buttons are drawn at half alpha.
    // Pressed (0.2 contrast) is tested before hover (0.05).
    const bool on = button.getToggleState();
    auto shade = Colour (on ? Palette::panel : 0xff515050)
                     .withMultipliedSaturation (button.hasKeyboardFocus (true) ? 20.0f : 0.9f);
    if (on || ! button.isEnabled())
        shade = shade.withMultipliedAlpha (0.5f);
    if (down)
        return shade.contrasting (0.2f);
    return over ? shade.contrasting (0.05f) : shade;
}

void outlineWhole (Graphics& g, int w, int h, Colour c)
{
    g.setColour (c);
    g.drawRect (0, 0, w, h, 1);
}

void fillTriangle (Graphics& g, float x1, float y1, float x2, float y2, float x3, float y3)
{
    Path p;
    p.addTriangle (x1, y1, x2, y2, x3, y3);
    g.fillPath (p);
}

void drawBody (Graphics& g, int w, int h, Colour background, Colour shade, Colour outline)
{
    // When the background is the marker colour, the body is filled with it instead of the shade.
    // Buttons 10 pixels wide or narrower get no rounded fill and only a square one-pixel outline.
    g.setColour (isTransparentBlack (background) ? background : shade);
    if (w > 10)
        g.fillRoundedRectangle (1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f, 3.0f);
    g.setColour (Colours::white.withMultipliedAlpha (0.03f));
    // A faint white band covers the top half. At h = 30 it spans rows 1 to 14, and it is drawn at
    // every width.
    g.fillRect (1, 1, w - 2, h / 2 - 1);

    g.setColour (outline);
    if (w > 10)
        g.drawRoundedRectangle (1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f, 3.0f, 2.0f);
    else
        g.drawRect (0, 0, w, h, 1);
}
} // namespace

DefaultLookAndFeel::DefaultLookAndFeel()
{
    // Applied in table order, so a later duplicate id overrides an earlier one.
    for (int i = 0; i < defaultColourCount; ++i)
        setColour (defaultColours[i].id, Colour (defaultColours[i].argb));
}

void DefaultLookAndFeel::drawScrollbar (Graphics& g, ScrollBar& bar, int x, int y, int width, int height,
                                        bool vertical, int thumbStart, int thumbSize, bool over, bool down)
{
    if (thumbSize <= 0)
        return;

    // The inset is 15% of the bar's thickness. A vertical bar 10 wide gets a 1.5 indent and a
    // thumb 7 wide with radius 3.5, giving fully round ends. A horizontal thumb is shortened by a
    // fixed 2 pixels at each end.
    const float indent = 0.15f * (float) (vertical ? width : height);
    Path thumb;
    if (vertical)
        thumb.addRoundedRectangle ((float) x + indent, (float) thumbStart + indent, (float) width - 2 * indent,
                                   (float) thumbSize - 2 * indent, ((float) width - 2 * indent) / 2);
    else
        thumb.addRoundedRectangle ((float) thumbStart + 2, (float) y + indent, (float) thumbSize - 4,
                                   (float) height - 2 * indent, ((float) height - 2 * indent) / 2);

    auto colour = bar.findColour (ScrollBar::thumbColourId, true);
    if (over || down)
        colour = colour.withMultipliedAlpha (2.0f);
    g.setColour (colour);
    g.fillPath (thumb);
    g.setColour (colour.contrasting (over || down ? 0.2f : 0.1f));
    g.strokePath (thumb, PathStrokeType (1.0f));
}

void DefaultLookAndFeel::drawButtonBackground (Graphics& g, Button& button, const Colour& background,
                                               bool over, bool down)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    if (w <= 0 || h <= 0)
        return;

    const bool on = button.getToggleState();
    const auto textOn = button.findColour (TextButton::textColourOnId);
    const auto textOff = button.findColour (TextButton::textColourOffId);
    const auto shade = bodyShade (button, over, down);
    const Colour markerOutline (0xff606060);
    g.setColour (background);

    // The branches are tested in this order, so a marker in the on text colour beats every later
    // rule. Here a lit button draws nothing, and an unlit one is filled inside a one-pixel border
    // with the background set just above.
    if (isTransparentBlack (textOn))
    {
        if (! on)
        {
            g.fillRect (1, 1, w - 2, h - 2);
            outlineWhole (g, w, h, Colour (Palette::buttonOff));
        }
    }
    else if (textOff.getARGB() == Palette::Marker::redOff)
    {
        if (on)
            return outlineWhole (g, w, h, markerOutline);
        // The unlit red-marker button fills a top-right triangle with legs of h/2 in the
        // background colour. For w = 60 and h = 20 its corners are (50,0), (60,0) and (60,10).
        fillTriangle (g, (float) (w - h / 2), 0.0f, (float) w, 0.0f, (float) w, (float) (h / 2));
        outlineWhole (g, w, h, textOff);
    }
    else if (textOn.getARGB() == Palette::Marker::yellowOn || textOn.getARGB() == Palette::Marker::greenOn)
    {
        if (! on)
            return outlineWhole (g, w, h, markerOutline);
        // The lit yellow or green marker button fills a bottom-left triangle. Writing h - h/2
        // keeps the legs even on odd heights: for h = 21 it runs from y = 11 to 21 and from x = 0
        // to 10.
        fillTriangle (g, 0.0f, (float) (h - h / 2), 0.0f, (float) h, (float) (h / 2), (float) h);
        outlineWhole (g, w, h, button.findColour (TextButton::buttonOnColourId));
    }
    else if (h < 10)
    {
        // Buttons under 10 pixels high skip the body and get only a background-coloured rectangle
        // one pixel short of the full height.
        g.drawRect (0, 0, w, h - 1, 1);
    }
    else if (isTransparentBlack (textOff))
    {
        drawBody (g, w, h, background, shade,
                  on ? Colour (Palette::accent).withMultipliedAlpha (0.7f) : Colour (Palette::outline));
    }
    else
    {
        drawBody (g, w, h, background, shade, on ? textOn : Colour (Palette::buttonOff));
    }
}

Font DefaultLookAndFeel::getTextButtonFont (TextButton&, int buttonHeight)
{
    // Only 54-pixel buttons may reach 20; others stop at 14. So h = 12 gives 10.8, h = 30 gives 14
    // and h = 54 gives 20.
    const float largest = buttonHeight == 54 ? 20.0f : 14.0f;
    return uiFont (jmin (0.9f * (float) buttonHeight, largest), Font::bold);
}

void DefaultLookAndFeel::drawButtonText (Graphics& g, TextButton& button, bool, bool)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    g.setFont (getTextButtonFont (button, h));
    g.setColour (button.findColour (button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    // For h = 6, yIndent is roundToInt(1.8) = 2.
    const int yIndent = jmin (3, roundToInt (0.3f * (float) h));
    const int corner = jmin (w, h) / 4;
    // The corner is a quarter of the shorter side, and a side joined to a neighbour gets a quarter
    // of it instead of half, capped at 5. For an 80 x 24 button the corner is 6, so the margin is
    // 5, or 3 when connected.
    const int left = jmin (5, 2 + corner / (button.isConnectedOnLeft() ? 4 : 2));
    const int right = jmin (5, 2 + corner / (button.isConnectedOnRight() ? 4 : 2));
    g.drawFittedText (button.getButtonText(), left, yIndent, w - left - right, h - 2 * yIndent,
                      Justification::centred, 2);
}

void DefaultLookAndFeel::drawComboBoxTextWhenNothingSelected (Graphics& g, ComboBox& box, Label& label)
{
    g.setColour (box.findColour (ComboBox::textColourId).withMultipliedAlpha (0.5f));
    const auto font = label.getLookAndFeel().getLabelFont (label);
    g.setFont (font);
    const auto area = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
    // Allows as many lines as whole font heights fit in the label area, with at least one.
    g.drawFittedText (box.getTextWhenNothingSelected(), area, label.getJustificationType(),
                      jmax (1, (int) ((float) area.getHeight() / font.getHeight())), label.getMinimumHorizontalScale());
}

void DefaultLookAndFeel::drawToggleButton (Graphics& g, ToggleButton& button, bool over, bool down)
{
    // The box is 75% of the height, capped at 15 pixels, and centred vertically; h = 16 gives 12.
    const float f = jmin (15.0f, 0.75f * (float) button.getHeight());
    const float x = 1.0f;
    const float y = ((float) button.getHeight() - f) / 2.0f;
    const bool enabled = button.isEnabled();
    const float boxAlpha = ! enabled ? 0.3f : (over || down) ? 1.0f : 0.8f;
    const Colour accent (Palette::accent);
    const auto box = accent.withAlpha (boxAlpha);
    const auto text = button.findColour (ToggleButton::textColourId);
    const bool on = button.getToggleState();

    // A nonzero radio group id draws a circle; otherwise a square box with a tick.
    if (button.getRadioGroupId() != 0)
    {
        if (on)
        {
            g.setColour (box);
            g.drawEllipse (x, y, f, f, 1.0f);
            g.setColour (accent.withAlpha (0.3f));
            g.fillEllipse (x, y, f, f);
            g.setColour (enabled ? accent : accent.withAlpha (0.3f));
            // The inner dot is inset by 3 pixels on each side, so f = 15 gives a 9-pixel dot.
            g.fillEllipse (x + 3, y + 3, f - 6, f - 6);
        }
        else
        {
            g.setColour (text.withAlpha (boxAlpha));
            g.drawEllipse (x, y, f, f, 1.0f);
        }
    }
    else
    {
        const int bx = (int) x, by = (int) y, size = (int) f;
        if (on)
        {
            g.setColour (box);
            g.drawRect (bx, by, size, size, 1);
            g.setColour (accent.withAlpha (0.25f));
            g.fillRect (bx, by, size, size);
            Path tick;
            tick.startNewSubPath (2.5f, 3.0f);
            tick.lineTo (4.0f, 6.0f);
            tick.lineTo (7.0f, 0.0f);
            // The tick is laid out on a 9-unit grid and scaled by f/9 onto the box. At f = 15 the
            // point (2.5, 3) becomes about (4.17, 5) before the box offset is added.
            tick.applyTransform (AffineTransform::scale (f / 9.0f).translated ((float) bx, (float) by));
            g.setColour (enabled ? accent : accent.withAlpha (0.25f));
            g.strokePath (tick, PathStrokeType (2.5f));
        }
        else
        {
            g.setColour (text.withAlpha (boxAlpha));
            g.drawRect (bx, by, size, size, 1);
        }
    }

    const int left = (int) f + 5;
    const int width = button.getWidth() - left - 2;
    // The label starts 5 pixels past the box and keeps a 2-pixel right margin; it is skipped when
    // no width is left.
    if (width <= 0)
        return;
    g.setColour (text.withMultipliedAlpha (enabled ? 1.0f : 0.5f));
    g.setFont (uiFont (f));
    g.drawFittedText (button.getButtonText(), left, 0, width, button.getHeight(), Justification::centredLeft, 10);
}
