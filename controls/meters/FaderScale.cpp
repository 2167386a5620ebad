// A printed scale of ticks and labels (see FaderScale.h).
#include "controls/meters/FaderScale.h"

#include "controls/look/Palette.h"

FaderScale::FaderScale (int type)
{
    // The scale is only printed, so clicks pass through to whatever lies beneath it.
    setInterceptsMouseClicks (false, false);
    setType (type);
}

void FaderScale::setType (int type)
{
    // An out-of-range type falls back to the last type (ticks only), the same row faderScaleType
    // returns.
    scaleType = type >= 0 && type < faderScaleTypeCount ? type : faderScaleTypeCount - 1;
    const auto& t = faderScaleType (scaleType);
    // Type 10 without labels of its own keeps six empty divisions until setLabels.
    divisions = t.divisions > 0 ? t.divisions : 6;
    labelWidth = t.labelWidth;
    resized();
    repaint();
}

void FaderScale::setLabels (int count, const char* const* labels)
{
    // Only the pointer is kept, so the label array must outlive the scale; a count below 1 still
    // gives one division.
    scaleType = callerLabelledScale;
    callerLabels = labels;
    divisions = std::max (1, count);
    labelWidth = faderScaleType (scaleType).labelWidth;
    resized();
    repaint();
}

void FaderScale::resized()
{
    // Ten pixels of the height are left out of the divisions. For example, 130 pixels with 6
    // divisions gives 20 pixels per division.
    divisionHeight = (float) (getHeight() - 10) / (float) divisions;
}

float FaderScale::tickY (int i) const
{
    const auto& t = faderScaleType (scaleType);
    // The division's offset is truncated to whole pixels, less the type's per-division shrink,
    // plus the type's tick offset. Type 1 at 130 pixels high has 5 divisions of 24 pixels, so
    // division 2 gives 48 - 2 + 10 = 56.
    return (float) (int) ((float) i * divisionHeight) - (float) (i * t.shrinkPerDivision) + (float) t.tickY;
}

void FaderScale::paint (juce::Graphics& g)
{
    const auto& t = faderScaleType (scaleType);
    paintLabels (g, t);
    paintTicks (g, t);
}

void FaderScale::paintLabels (juce::Graphics& g, const FaderScaleType& t)
{
    const bool caller = scaleType == callerLabelledScale;
    // Type 10 prints one label per division, and none until setLabels has supplied labels.
    const int count = caller ? (callerLabels != nullptr ? divisions : 0) : t.labelCount;
    if (t.side == ScaleLabelSide::None || count == 0)
        return;

    g.setColour (juce::Colour (light ? Palette::caption : Palette::panel));
    g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
    const int x = t.side == ScaleLabelSide::Left ? 0 : getWidth() - labelWidth;
    const auto justification = t.labelsLeftAligned ? juce::Justification::centredLeft : juce::Justification::centredRight;
    for (int n = 0; n < count; ++n)
    {
        const int i = n + t.firstLabel;
        // A null entry in the label list prints as empty text.
        const char* text = caller ? callerLabels[n] : t.labels[n];
        const int y = (int) ((float) i * divisionHeight) - i * t.shrinkPerDivision + t.labelY;
        g.drawText (text != nullptr ? text : "", x, y, labelWidth, 11, justification, false);
    }
}

void FaderScale::paintTicks (juce::Graphics& g, const FaderScaleType& t)
{
    const int w = getWidth();
    g.setColour (juce::Colour (light ? Palette::buttonOff : Palette::panel));
    // Ticks run inclusively from firstTick to divisions - lastTickBefore. For example, type 10
    // with 4 caller labels ticks divisions 0 to 3.
    const int last = divisions - t.lastTickBefore;
    for (int i = t.firstTick; i <= last; ++i)
        g.fillRect (t.tickFrom, (int) tickY (i), w - t.tickInset - t.tickFrom, 1);

    if (t.longDivision < 0)
        return;
    // longAtLastDivision resolves to the current division count, so type 10's long line moves with
    // the caller's label count.
    const int d = t.longDivision == longAtLastDivision ? divisions : t.longDivision;
    g.fillRect (t.longFrom, (int) tickY (d), w - t.longInset - t.longFrom, 1);
}
