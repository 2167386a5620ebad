// A meter of one or two bars with its own scale (see gMeter.h).
#include "controls/meters/gMeter.h"

#include "controls/look/Palette.h"
#include "controls/meters/MeterLaw.h"
#include "model/seams/ConsoleConnection.h"

namespace
{
// A light meter draws its ticks and its labels in two palette colours; any other meter draws both
// in the one panel colour.
const juce::Colour lightTicks (Palette::buttonOff);
const juce::Colour lightLabels (Palette::caption);
const juce::Colour darkMarks (Palette::panel);
} // namespace

// An out-of-range type reads as type 1 for its row and floor, while the three flags come from the
// number as given; the owner may set them again afterwards.
gMeter::gMeter (int t)
    : light (t == 1),
      labelsLevel (t == 0),
      labelsReduction (t != 1),
      type (t >= 0 && t < meterTypeCount ? t : 1),
      floorDb (meterFloorDb (t)),
      levels { floorDb, floorDb },
      bar0 (meterType (t).barKind),
      bar1 (meterType (t).barKind)
{
    // Both bars are set up even for a mono meter; layoutBars hides bar1 unless the meter is a
    // stereo level type. With no height yet, setLevel here only records the floor, which the bar's
    // own resized turns into pixels once laid out.
    for (auto* bar : { &bar0, &bar1 })
    {
        bar->setColour (juce::Colour (meterType (type).barColour));
        bar->setRange (floorDb, 0.0f);
        bar->setEnabled (false);
        addAndMakeVisible (*bar);
        bar->setLevel (floorDb);
    }
}

// Bar numbers fold to 0 or 1. levels keeps the step's result in dB, not the display value, so the
// next step compares dB with dB. Example on type 1 (floor -70): shown -20, a word of -30 dB falls
// to -23, which is stored and drawn at meterLevelDisplay (-23). A reduction type shows its step as
// it is: a gain of 0.5 (about -6 dB) on type 4 (floor -12) shows about -6.
void gMeter::setLevel (float v, int bar)
{
    bar &= 1;
    // Offline the bars rest at the floor whatever they are fed.
    if (! isConsoleLinkConnected())
        return reset();
    const float db = MeterLaw::levelToDb (v);
    const auto next = meterType (type).isLevel() ? MeterLaw::meterLevelStep (levels[bar], db, floorDb)
                                                 : MeterLaw::reductionStep (levels[bar], db, floorDb);
    if (! next)
        return;
    levels[bar] = *next;
    show (bar, meterType (type).isLevel() ? MeterLaw::meterLevelDisplay (*next) : *next);
}

void gMeter::setLevelFromSample (int16_t s)
{
    setLevel (MeterLaw::sampleToLevel (s), 0);
}

// Each word is shown at once, with no ballistics, on the 12 dB scale whatever the type's floor:
// low 16 bits of -768 give -12 - (-3) = -9. The value is stored even offline, where the bar rests
// at floorDb instead.
void gMeter::setGainReduction (int32_t word)
{
    const float g = MeterLaw::gainReductionDb (word);
    if (g == levels[0])
        return;
    levels[0] = g;
    // Offline the bar rests empty at its own floor, whatever the type.
    bar0.setLevel (isConsoleLinkConnected() ? g : floorDb);
}

void gMeter::reset()
{
    levels[0] = levels[1] = floorDb;
    bar0.setLevel (floorDb);
    bar1.setLevel (floorDb);
}

void gMeter::setStereo (bool two)
{
    barCount = two ? 2 : 1;
    resized();
}

void gMeter::show (int bar, float value)
{
    getBar (bar).setLevel (value);
}

// Every relayout, setStereo's included, empties the bars until the next words arrive.
void gMeter::resized()
{
    layoutBars();
    reset();
}

// d and e place a level bar between the top margin line and the bottom line at height - 1, clear
// of both. Level ticks are half a division apart and reduction ticks a whole one: height 145,
// margin 5 and 7 divisions give 140 / 14 = 10 pixels.
void gMeter::layoutBars()
{
    const auto& t = meterType (type);
    const int d = t.topMargin + 1;
    const int e = getHeight() - t.topMargin - 2;
    const bool two = barCount == 2;
    bar1.setVisible (two && t.isLevel());
    switch (t.family)
    {
        case MeterFamily::MainLevel:
            bar0.setBounds (two ? 12 : 15, d, two ? 8 : 12, e);
            bar1.setBounds (22, d, 8, e);
            step = (float) (getHeight() - t.topMargin) / (2.0f * (float) t.divisions);
            break;
        case MeterFamily::Level:
            // With labels and two bars the bars overlap, as the layout has always had them.
            bar0.setBounds (two ? (labelsLevel ? 14 : 3) : (labelsLevel ? 15 : 5), d, two ? 8 : 12, e);
            bar1.setBounds (labelsLevel ? 16 : 13, d, 8, e);
            step = (float) (getHeight() - t.topMargin) / (2.0f * (float) t.divisions);
            break;
        case MeterFamily::Reduction:
            bar0.setBounds (10, 1, 10, e);
            step = (float) (getHeight() - t.topMargin) / (float) t.divisions;
            break;
        case MeterFamily::ReductionBar:
            bar0.setBounds (1, d, 3, e);
            break;
    }
}

void gMeter::paint (juce::Graphics& g)
{
    const auto& t = meterType (type);
    switch (t.family)
    {
        case MeterFamily::MainLevel: paintMainLevel (g, t); break;
        case MeterFamily::Level: paintLevel (g, t); break;
        case MeterFamily::Reduction: paintReduction (g, t); break;
        case MeterFamily::ReductionBar: g.fillAll (juce::Colour (0xff000000)); break;
    }
}

// Example: a 13-pixel-wide text in the 11-pixel room is drawn at 11/13 of its horizontal scale;
// the font is restored afterwards so the next label measures from the unscaled font.
void gMeter::label (juce::Graphics& g, const char* text, float y, int x, juce::Justification justification)
{
    // A label's box is as wide as the room beside the bars, and "-10" is a little wider in this
    // face: drawn at its own width it would run under the bar beside it and past the meter's
    // edge. The text keeps inside its box, clear of its last pixel, narrowed when it must be.
    constexpr int boxWidth = 12, boxHeight = 11;
    const juce::Rectangle<int> room (x, (int) y, boxWidth - 1, boxHeight);
    const auto font = g.getCurrentFont();
    const float width = font.getStringWidthFloat (text);
    if (width > (float) room.getWidth())
        g.setFont (font.withHorizontalScale (font.getHorizontalScale() * (float) room.getWidth() / width));
    g.setColour (light ? lightLabels : darkMarks);
    g.drawText (text, room, justification, false);
    g.setFont (font);
}

// Long ticks at each division and shorter ones between them. Labels start at division 1 through
// labels[l - firstLabel], so the top is unlabelled; each 11-pixel box is raised 5 pixels to sit
// about its tick.
void gMeter::paintMainLevel (juce::Graphics& g, const MeterType& t)
{
    const int w = getWidth();
    const float top = (float) t.topMargin;
    g.setColour (light ? lightTicks : darkMarks);
    for (int i = 0; i < t.divisions; ++i)
    {
        g.fillRect (13.0f, top + 2.0f * step * (float) i, (float) (w - 23), 1.0f);
        g.fillRect (13.0f, top + step * (float) (2 * i + 1), (float) (w - 25), 1.0f);
    }
    g.fillRect (5, t.topMargin, w - 10, 1);
    g.fillRect (5, getHeight() - 1, w - 10, 1);
    if (! labelsLevel)
        return;
    g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
    for (int l = 1; l <= 6; ++l)
        label (g, t.labels[l - t.firstLabel], top + 2.0f * step * (float) l - 5.0f, 0, juce::Justification::centredRight);
}

void gMeter::paintLevel (juce::Graphics& g, const MeterType& t)
{
    const int w = getWidth();
    const float top = (float) t.topMargin;
    const bool two = barCount == 2;
    g.setColour (light ? lightTicks : darkMarks);
    if (labelsLevel)
    {
        for (int i = 0; i < t.divisions; ++i)
            g.fillRect (13.0f, top + 2.0f * step * (float) i, (float) (w - (two ? 2 : 4) - 13), 1.0f);
        g.fillRect (14, t.topMargin, w - 14, 1);
        g.fillRect (8, getHeight() - 1, w - 8, 1);
        g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
        for (int l = 0; l <= 6; ++l)
            label (g, t.labels[l], top + 2.0f * step * (float) l - 5.0f, 0, juce::Justification::centredRight);
        return;
    }
    for (int i = 0; i < t.divisions; ++i)
        g.fillRect (2.0f, top + 2.0f * step * (float) i, two ? 20.0f : 18.0f, 1.0f);
    g.fillRect (0, t.topMargin, w, 1);
    g.fillRect (0, getHeight() - 1, w, 1);
}

// Reduction ticks mark the bottom of each division; label i sits at tick i + 1, right of the bar,
// raised 6 pixels.
void gMeter::paintReduction (juce::Graphics& g, const MeterType& t)
{
    const int w = getWidth();
    g.setColour (light ? lightTicks : darkMarks);
    for (int i = 1; i <= t.divisions; ++i)
        g.fillRect (6.0f, step * (float) i, (float) (w - 20), 1.0f);
    g.fillRect (0, 0, w, 1);
    if (! labelsReduction)
        return;
    g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
    for (int i = 0; i < t.divisions; ++i)
        label (g, t.labels[i], step * (float) (i + 1) - 6.0f, w - 14, juce::Justification::centredLeft);
}
