// The effect-editor fader (see FxFader.h).
#include "controls/sliders/FxFader.h"

#include "controls/images/BuiltinImages.h"
#include "controls/binding/ParamIndexRange.h"

namespace
{
const FxFaderType* typeRow (int scaleType)
{
    // A scale type outside the table gives null, and each caller then draws or attaches nothing.
    return scaleType >= 0 && scaleType < fxFaderTypeCount ? &gFxFaderTypes[scaleType] : nullptr;
}
} // namespace

FxFader::FxFader (int type, int, int scaleTop) : scaleType (type)
{
    addAndMakeVisible (fader);
    // Until a parameter is attached, the step size follows the constructor's top; attachParam
    // replaces it with the parameter's top index.
    setScaleRange (scaleTop);
}

void FxFader::setScaleRange (int newTop)
{
    top = newTop;
    // With nothing bound, the thumb is drawn at the bottom of the scale.
    lastDrawn = bottom;
    const auto* row = typeRow (scaleType);
    const int span = row != nullptr ? row->span : 0;
    // For example, type 3 spans 102 pixels, so a top of 51 moves the thumb 2 pixels per index. An
    // empty range gives 0 rather than dividing by zero.
    pixelsPerStep = top != bottom ? (float) span / (float) (top - bottom) : 0.0f;
}

void FxFader::attachParam (Cparam* p)
{
    const auto* row = typeRow (scaleType);
    if (p == nullptr || row == nullptr)
        return;
    // Type 0 hides the whole control once a parameter arrives.
    if (scaleType == 0)
    {
        setVisible (false);
        return;
    }
    innerWidth = row->width;
    innerHeight = row->height;
    if (row->y >= 0)
        innerY = row->y;
    // The scale is set before the repaint, so the first drawing already uses the new step size.
    setScaleRange (ParamIndexRange::topIndex (*p));
    repaint();
    fader.attachParam (p);
    fader.setBounds (0, innerY, innerWidth, innerHeight);
}

void FxFader::update()
{
    fader.update();
    repaint();
}

int FxFader::thumbOffset()
{
    if (const auto* p = fader.getParam())
        lastDrawn = ParamIndexRange::indexOf (*p);
    // Clamping between the smaller and larger ends keeps this working even when top is below
    // bottom.
    lastDrawn = std::clamp (lastDrawn, std::min (bottom, top), std::max (bottom, top));
    // The offset grows as the index falls. With top 51, index 20 and 2 pixels per step, (51 - 20)
    // * 2 = 62 pixels down; the 0.5 rounds to the nearest pixel.
    return (int) ((float) (top - lastDrawn) * pixelsPerStep + 0.5f);
}

void FxFader::paint (juce::Graphics& g)
{
    const auto* row = typeRow (scaleType);
    if (row == nullptr)
        return;
    const int t = thumbOffset();
    if (row->track.name != nullptr)
        g.drawImageAt (getBuiltinImage (row->track.name), row->track.x, row->track.y);
    if (row->thumb.name != nullptr)
        g.drawImageAt (getBuiltinImage (row->thumb.name), row->thumb.x, t + row->thumb.y);
}
