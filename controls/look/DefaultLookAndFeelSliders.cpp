// The look and feel's sliders: level and pan bars, tracks, the fader cap, knob and bar thumbs
// chosen by the slider's name, and the pie-shaped rotary.
#include "controls/look/DefaultLookAndFeel.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"

using namespace juce;

namespace
{
// A slider with one of these three names draws only its thumb and never its track
// (drawLinearSlider), and drawVerticalThumb picks the thumb's look by the same names.
constexpr const char* mainName = "main";
constexpr const char* knobName = "knob";
constexpr const char* lcrName = "lcr";

// The comparison is exact, so a slider named "Main" or "knob " counts as unnamed and draws its
// track.
bool isThumbNamed (const Slider& s)
{
    const auto& name = s.getName();
    return name == mainName || name == knobName || name == lcrName;
}

// A disabled slider is never active, even under the mouse or while a button is held on it.
bool isActive (const Slider& s)
{
    return s.isEnabled() && (s.isMouseOverOrDragging() || s.isMouseButtonDown());
}

// Both gradient points sit at x 0, so the fill changes along y only, and the rectangle may reach
// above topY or below bottomY.
void fillVertical (Graphics& g, Rectangle<float> area, Colour top, float topY, Colour bottom, float bottomY)
{
    g.setGradientFill (ColourGradient (top, 0.0f, topY, bottom, 0.0f, bottomY, false));
    g.fillRect (area);
}

// A name with no valid built-in image draws nothing; otherwise the whole image is stretched into
// the w by h box.
void drawImageScaled (Graphics& g, const char* name, int x, int y, int w, int h)
{
    const auto image = getBuiltinImage (name);
    if (image.isValid())
        g.drawImage (image, x, y, w, h, 0, 0, image.getWidth(), image.getHeight());
}
} // namespace

void DefaultLookAndFeel::drawLinearSlider (Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float minSliderPos, float maxSliderPos, Slider::SliderStyle style,
                                           Slider& slider)
{
    // The bar styles are handled first, so a transparent thumb colour hides only the other styles.
    if (style == Slider::LinearBarVertical)
        return drawLevelBar (g, x, y, width, height, sliderPos, slider);
    if (style == Slider::LinearBar)
        return drawPanBar (g, x, y, width, height, sliderPos, slider);
    if (slider.findColour (Slider::thumbColourId).isTransparent())
        return;

    // Named sliders skip the track here; unnamed ones draw the track, then the thumb over it.
    if (! isThumbNamed (slider))
        drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
    drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

// Measured from the top of the slider's own area (the framework insets bar sliders by a pixel),
// so a hanging bar is one pixel long at its minimum and the area's height plus one at its maximum.
void DefaultLookAndFeel::drawLevelBar (Graphics& g, int x, int y, int width, int height, float sliderPos,
                                       Slider& slider)
{
    const auto thumb = slider.findColour (Slider::thumbColourId);
    const auto top = (float) y;
    const auto h = (float) height;
    // Worked example: with y 10, height 100 and sliderPos 60, the bar is 10 + 100 + 1 - 60 = 51
    // pixels tall.
    const Rectangle<float> fromTop ((float) x, top, (float) width, top + h + 1.0f - sliderPos);

    // The red gradient starts fully transparent a whole height above the bar, so at the bar's top
    // it is already half faded in and reaches the full thumb colour only at the bottom.
    if (thumb.getARGB() == Palette::BarThumb::hangingRed)
        return fillVertical (g, fromTop, Colours::transparentBlack, top - h, thumb, top + h);
    // Blue runs from the thumb colour at the top to the accent colour at the bottom.
    if (thumb.getARGB() == Palette::BarThumb::hangingBlue)
        return fillVertical (g, fromTop, thumb, top, Colour (Palette::accent), top + h);

    // A standing level bar turns from the thumb colour through yellow to red in its top tenth.
    const Colour yellow (0xffffff00), red (0xffff0000);
    // tenth is a y coordinate, not a length: with top 0 and h 100 it is 10, and a sliderPos of 5
    // reaches into the top tenth.
    const float tenth = top + 0.1f * h;
    if (sliderPos < tenth)
    {
        // The red-to-yellow part covers only the stretch from the value down to the tenth line.
        fillVertical (g, { (float) x, sliderPos, (float) width, tenth - sliderPos }, red, top, yellow, tenth);
        // With top 0 and h 100, this piece runs from 10 to 101; below y 90 the gradient stays at
        // the thumb colour.
        fillVertical (g, { (float) x, tenth, (float) width, 0.9f * h + 1.0f }, yellow, tenth, thumb, top + 0.9f * h);
    }
    else
    {
        // Below the tenth line the bar uses the same yellow-to-thumb gradient, so its top edge
        // only looks yellow when the value comes near the tenth line.
        fillVertical (g, { (float) x, sliderPos, (float) width, top + h + 1.0f - sliderPos }, yellow, tenth, thumb,
                      top + 0.9f * h);
    }
}

void DefaultLookAndFeel::drawPanBar (Graphics& g, int x, int y, int width, int height, float sliderPos, Slider& slider)
{
    const auto background = slider.findColour (Slider::backgroundColourId);
    g.fillAll (background);
    // A disabled pan bar keeps its hue and halves the fill's saturation.
    auto fill = slider.findColour (Slider::rotarySliderFillColourId);
    if (! slider.isEnabled())
        fill = fill.withMultipliedSaturation (0.5f);

    // An opaque background makes this a plain bar, filled from the left edge to the value with a
    // pixel spare above and below, then outlined.
    if (! background.isTransparent())
    {
        // A value at or left of x draws no fill.
        if (sliderPos > (float) x)
        {
            g.setColour (fill);
            g.fillRect ((float) x, (float) y + 1.0f, sliderPos - (float) x, (float) height - 2.0f);
        }
        g.setColour (slider.findColour (Slider::rotarySliderOutlineColourId));
        g.drawRect (slider.getLocalBounds(), 1);
        return;
    }

    // A centre-detent pan: two side triangles, the lit one in the outline colour, and a
    // wedge from the centre to the value.
    const float cx = (float) (width / 2) + 0.5f;
    // The integer halving then 0.5 puts the centre mid-pixel: width 41 gives cx 20.5.
    const float cy = (float) (height / 2) + 0.5f;
    Path left, right, wedge;
    left.addTriangle (1.0f, 1.0f, 1.0f, (float) height + 1.0f, cx, cy);
    right.addTriangle ((float) width + 1.0f, 1.0f, (float) width + 1.0f, (float) height + 1.0f, cx, cy);
    const Colour dark (0xff212121);
    const auto lit = slider.findColour (Slider::rotarySliderOutlineColourId);
    // A value from cx to cx + 1 counts as centred: neither triangle is lit and no wedge is drawn.
    const bool toLeft = sliderPos < cx;
    const bool toRight = sliderPos > cx + 1.0f;

    g.setColour (toLeft ? lit : dark);
    g.fillPath (left);
    g.setColour (toRight ? lit : dark);
    g.fillPath (right);

    if (toLeft || toRight)
    {
        // The wedge's half-height grows with the distance from the centre and reaches cy at the
        // edge. With cy 7.5, cx 20.5 and sliderPos 10.25, t is 7.5 × 10.25 / 20.5 = 3.75.
        const float t = cy * std::abs (sliderPos - cx) / cx;
        wedge.addTriangle (sliderPos, cy - t + 0.5f, sliderPos, cy + t, cx, cy);
        g.setColour (fill);
        g.fillPath (wedge);
    }

    // The value line is drawn only when enabled. Off centre it is two pixels wide, and the extra
    // pixel lies on the side away from the centre.
    if (slider.isEnabled())
    {
        const int at = (int) sliderPos;
        g.setColour (Colour (0xff5e5e5e));
        g.fillRect (at, y, 1, height);
        if (toLeft)
            g.fillRect (at - 1, y, 1, height);
        else if (toRight)
            g.fillRect (at + 1, y, 1, height);
    }
}

// The fill length comes from the slider's own value, not from sliderPos. A three-value vertical
// slider gets no track.
void DefaultLookAndFeel::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height, float,
                                                     float, float, Slider::SliderStyle style, Slider& slider)
{
    if (style == Slider::ThreeValueVertical)
        return;

    const auto fill = slider.findColour (Slider::rotarySliderFillColourId);
    const auto track = slider.findColour (Slider::trackColourId);
    const auto background = slider.findColour (Slider::backgroundColourId);
    const auto p = (float) slider.valueToProportionOfLength (slider.getValue());

    if (style == Slider::LinearHorizontal || style == Slider::LinearBar || style == Slider::TwoValueHorizontal
        || style == Slider::ThreeValueHorizontal)
    {
        // The track is 70% of the height and centred: height 20 gives t 14 and ty = y + 3.
        const float t = 0.7f * (float) height;
        const float ty = (float) y + ((float) height - t) / 2.0f;
        const float length = jmin ((float) width, p * (float) width);
        g.setColour (fill);
        g.fillRect ((float) x, ty, length, t);
        g.setColour (track);
        g.fillRect ((float) x + length, ty, (float) width - length, t);
        g.setColour (background);
        // Only the unfilled part of the track is outlined.
        g.drawRect ((float) x + length, ty, (float) width - length, t, 1.0f);

        // The track's left end carries a disc with the slider's name in it.
        g.setColour (Colour (Palette::panel));
        // The disc is centred on the track's left edge, so half of it lies left of x.
        g.fillEllipse ((float) x - t / 2.0f, ty, t, t);
        g.setColour (background);
        g.drawEllipse ((float) x - t / 2.0f, ty, t, t, 1.0f);
        g.setColour (fill);
        g.setFont (uiFont (t - 2.0f));
        g.drawText (slider.getName(), x - (int) (t / 2) + 1, (int) ty + 1, (int) t - 1, (int) t - 1,
                    Justification::centred, false);
        return;
    }

    // A vertical track fills upward from the bottom.
    const float t = 0.7f * (float) width;
    const float tx = (float) x + ((float) width - t) / 2.0f;
    const float length = jmin ((float) height, p * (float) height);
    g.setColour (fill);
    g.fillRect (tx, (float) (y + height) - length, t, length);
    g.setColour (track);
    g.fillRect (tx, (float) y, t, (float) height - length);
}

void DefaultLookAndFeel::drawLinearSliderThumb (Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                float minSliderPos, float maxSliderPos, Slider::SliderStyle style,
                                                Slider& slider)
{
    // The thumb colour is 30% more saturated only while it is neither focused nor active. An
    // active thumb is also drawn at 70% alpha.
    const bool active = isActive (slider);
    auto knob = slider.findColour (Slider::thumbColourId)
                    .withMultipliedSaturation (slider.hasKeyboardFocus (false) || active ? 1.0f : 1.3f);
    if (active)
        knob = knob.withMultipliedAlpha (0.7f);

    if (style == Slider::LinearHorizontal)
    {
        // A horizontal slider shows its thumb picture only while active. With height 20 it starts
        // 6 pixels left of sliderPos.
        if (active)
            drawImageScaled (g, ImageNames::sliderThumb, (int) sliderPos - (height / 4 + 1), y, 15, 20);
        return;
    }
    if (style == Slider::LinearVertical)
        return drawVerticalThumb (g, x, width, sliderPos, maxSliderPos, height, knob, active, slider);
    if (style == Slider::ThreeValueVertical)
    {
        // The glass pointer is centred on the value and placed on a whole pixel.
        LookAndFeel_V2::drawGlassPointer (g, (float) x, (float) (int) (sliderPos - (float) width / 2.0f),
                                          (float) width, knob, 1.0f, -1);
        return;
    }
    // Any other style keeps the framework's earlier thumb.
    LookAndFeel_V2::drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos,
                                           style, slider);
}

void DefaultLookAndFeel::drawVerticalThumb (Graphics& g, int x, int width, float sliderPos, float maxSliderPos,
                                            int height, Colour knob, bool active, Slider& slider)
{
    const auto& name = slider.getName();
    if (name == mainName)
    {
        const int cx = x + width / 2;
        // The fader cap's position maps 0 to height onto 0 to height - 18. With height 218 and
        // sliderPos 109 it gives 100; the 40-pixel cap starts 10 above that.
        const int ty = (int) (sliderPos / (float) height * (float) (height - 18));
        drawImageScaled (g, ImageNames::faderCap, cx - 12, ty - 10, 23, 40);
        g.setColour (knob);
        g.fillRect (cx - 2, ty - 4, 3, 9);
        g.fillRect (cx - 2, ty + 14, 3, 9);
        return;
    }

    int ty = (int) sliderPos;
    // At the maximum position the thumb moves up one pixel: a maxSliderPos of 100 draws at 99.
    if (sliderPos == maxSliderPos)
        --ty;
    // The "knob" slider always shows the knob picture, and any other vertical slider shows it only
    // while active. When not active, "lcr" draws a 3-pixel bar and any other name draws nothing.
    if (active || name == knobName)
    {
        drawImageScaled (g, ImageNames::faderKnob, x + 2, ty - (width / 4 - 1), 28, 15);
    }
    else if (name == lcrName)
    {
        g.setColour (knob);
        g.fillRect (x, ty - 1, width, 3);
    }
}

void DefaultLookAndFeel::drawRotarySlider (Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float startAngle, float endAngle, Slider& slider)
{
    // sliderPos is a 0 to 1 proportion here. The radius leaves 2 pixels inside the smaller
    // half-side, so a 4-pixel-wide area gives 0 and draws nothing.
    const float r = (float) (jmin (width / 2, height / 2) - 2);
    const float cx = (float) x + (float) width / 2.0f;
    const float cy = (float) y + (float) height / 2.0f;
    const float angle = startAngle + sliderPos * (endAngle - startAngle);

    if (slider.findColour (Slider::thumbColourId).isTransparent() || r <= 0.0f)
        return;

    const auto colour = ! slider.isEnabled()
                            ? Colour (0x80808080)
                            : slider.findColour (Slider::rotarySliderFillColourId)
                                  .withAlpha (slider.isMouseOverOrDragging() ? 1.0f : 0.7f);
    g.setColour (colour);

    Path value, range;
    // A solid pie is filled from the start angle to the value, then the whole range is outlined
    // over it.
    value.addPieSegment (cx - r, cy - r, 2 * r, 2 * r, startAngle, angle, 0.0f);
    g.fillPath (value);
    range.addPieSegment (cx - r, cy - r, 2 * r, 2 * r, startAngle, endAngle, 0.0f);
    // The outline width is a tenth of 0.45 × the smaller side, capped at 1.5: a 40 by 40 knob gets
    // 18, capped to 15, giving 1.5.
    g.strokePath (range, PathStrokeType (jmin (0.45f * (float) jmin (width, height), 15.0f) * 0.1f));
}
