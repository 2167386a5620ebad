// Draws the cascade of the strip's sections as one or two filled curves, places the band
// handles where their bands stand and turns handle gestures into parameter steps.
#include "controls/curves/CeqCurve.h"

#include "controls/curves/CurveStyle.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/dsp/BiquadDesign.h"
#include "model/dsp/CascadeResponse.h"
#include "model/dsp/EqBandType.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace
{
constexpr int thumbnailWidth = 43; // at this width and below: no grid, a frame instead
constexpr int gridMinWidth = 200;
constexpr int lowCutFirst = 4;     // sections 4 and 5 hold an input channel's low cut
constexpr float lowCutScale = 1.15f; // the preamp's low-cut axis is shorter than the bands'
constexpr float bandFrequencyPoints = 201.0f;
const juce::Colour offStroke (0xff808080);
const juce::Colour offFill (0x80808080);
const juce::Colour crossColour (0xfffffaf8);
const juce::Colour frameColour (Palette::outline);
const juce::Colour litColour (Palette::accent);

// The part of a drag that did not yet make a whole frequency step, per band; shared by all
// curves so that switching pages mid-drag loses nothing. Message thread only.
float frequencyRemainder[CeqCurve::sectionCount] {};

// The label over a handle: the low cut's, or band 1-6's.
juce::Image labelImage (bool lowCut, int band)
{
    if (lowCut)
        return getBuiltinImage (ImageNames::eqLabelLowCut);
    // The name is the band prefix followed by the band number 1 to 6; snprintf cuts it to 23
    // characters if the prefix is long.
    char name[24];
    std::snprintf (name, sizeof (name), "%s%d", ImageNames::eqLabelBandPrefix, band);
    return getBuiltinImage (name);
}

// Strips below firstAuxin are input channels, and a negative strip never is one.
bool isInputChannel (int strip) { return strip >= 0 && strip < StripIndex::firstAuxin; }
// On an input channel, handles 4 and 5 stand for the preamp's low cut rather than equaliser bands,
// so dragBand and wheelBand treat them apart.
bool isLowCutHandle (int strip, int band) { return isInputChannel (strip) && band >= lowCutFirst; }

Cpeqband* bandOf (const Cchannel* strip, int band)
{
    // Null for a missing strip, a strip without an equaliser, or a band past the equaliser's own
    // count, so callers test a single pointer.
    if (strip == nullptr || strip->eq == nullptr || band < 0 || band >= strip->eq->bandCount)
        return nullptr;
    return strip->eq->bands[band];
}
} // namespace

CeqCurve::CeqCurve (Croot& consoleRoot, Clocal& localRoot)
    : console (consoleRoot), local (localRoot)
{
    // Each section gets its handle hidden (addChildComponent does not show it); setBandCount
    // decides which ones become visible.
    for (int i = 0; i < sectionCount; ++i)
    {
        handles[(size_t) i] = std::make_unique<FilterDrag> (*this, i);
        addChildComponent (*handles[(size_t) i]);
    }
}

CeqCurve::~CeqCurve() = default;

Cchannel* CeqCurve::stripAt (int strip) const
{
    // Null outside 0 .. stripCount - 1, so bandOf can take the result unchecked.
    return strip >= 0 && strip < Croot::stripCount ? console.strips[strip] : nullptr;
}

bool CeqCurve::crossoverOwnsSection (int section) const
{
    // A crossover pair fills sections 0 and 1 (set by band 0) or 4 and 5 (set by band 5), so only
    // sections 1 and 4 can be the pair's second half; band 0's type decides section 1 and band 5's
    // decides section 4.
    if (section != 1 && section != lowCutFirst)
        return false;
    auto* band = bandOf (stripAt (channel), section == 1 ? 0 : 5);
    return band != nullptr && isCrossoverBandType (band->type->getValue());
}

void CeqCurve::setBand (int ch, int section, int bandType, float freqHz, float gainDb, float q)
{
    // The channel is stored before any check, so even a call that is turned away changes which
    // strip mainRun and the ownership test consult.
    channel = ch;
    if (section < 0 || section >= sectionCount)
        return;
    // The second section of a crossover pair is not a band of its own while the pair is set.
    if (ch >= StripIndex::firstAuxin && crossoverOwnsSection (section))
        return;

    const int code = eqBandTypeCode (bandType);
    // Only the end sections can start a pair: section 0 writes sections 0 and 1, section 5 writes
    // 4 and 5.
    const bool pairFits = section == 0 || section == sectionCount - 1;
    if (ch >= StripIndex::firstAuxin && isCrossoverBandType (bandType) && pairFits)
    {
        const int first = section == 0 ? 0 : lowCutFirst;
        // The design gets a pointer to the first of the two sections; the last argument is true
        // when the pair comes from section 5.
        designCrossoverPair (&sections[(size_t) first], code, freqHz, section != 0);
        sectionFreq[(size_t) first] = sectionFreq[(size_t) first + 1] = freqHz;
        sectionGain[(size_t) first] = gainDb;
    }
    else
    {
        // A crossover type where no pair can stand draws flat (code below the designs).
        designBiquad (sections[(size_t) section], isCrossoverBandType (bandType) ? DesignUnity : code, freqHz,
                      gainDb, q);
        sectionFreq[(size_t) section] = freqHz;
        sectionGain[(size_t) section] = gainDb;
    }
    // Handles move at once, but nothing repaints here; the owner repaints after feeding all bands.
    placeHandles();
}

void CeqCurve::setLowCut (float freqHz)
{
    // Whatever slope the preamp uses, the curve shows a 24 dB per octave Butterworth.
    designBiquad (sections[lowCutFirst], DesignHighPassQ, freqHz, 0.0f, 0.5411961f);
    // Both sections share the frequency and differ only in Q, so their cascade gives the fixed
    // slope.
    designBiquad (sections[lowCutFirst + 1], DesignHighPassQ, freqHz, 0.0f, 1.306563f);
    sectionFreq[lowCutFirst] = freqHz;
    // A gain of 0 keeps the low cut's handle on the zero line; only section 4's frequency is
    // stored, because only handle 4 shows the low cut.
    sectionGain[lowCutFirst] = 0.0f;
    placeHandles();
}

void CeqCurve::clearSection (int section)
{
    if (section < 0 || section >= sectionCount)
        return;
    // The stored frequency is kept, so the handle stays in its column and drops to 0 dB.
    sections[(size_t) section] = BiquadCoeffs::unity();
    sectionGain[(size_t) section] = 0.0f;
    placeHandles();
}

void CeqCurve::setBandCount (int count)
{
    if (count < 0 || count > sectionCount)
        return;
    // Showing and moving child components must happen under the message thread's lock; this blocks
    // until it has it, so callers on other threads can use the method.
    const juce::MessageManagerLock lock;
    handleCount = count;
    // Every handle placement starts again from the first handle.
    firstHandle = 0;
    for (int i = 0; i < sectionCount; ++i)
        handles[(size_t) i]->setVisible (i < count);
    placeHandles();
}

void CeqCurve::setStrokeColour (int curve, juce::Colour colour)
{
    // Curve 0 is the low cut drawn alone (curve mode 2) and curve 1 is the main run; other indices
    // are ignored.
    if (curve == 0 || curve == 1)
        strokeColour[(size_t) curve] = colour;
}

void CeqCurve::setFillColour (int curve, juce::Colour colour)
{
    if (curve == 0 || curve == 1)
        fillColour[(size_t) curve] = colour;
}

void CeqCurve::setBandColour (int band, juce::Colour colour)
{
    if (band < 0 || band >= sectionCount)
        return;
    bandColour[(size_t) band] = colour;
    handles[(size_t) band]->repaint();
}

juce::Colour CeqCurve::getBandColour (int band) const
{
    // A default Colour, which is transparent black, for a band out of range.
    return band >= 0 && band < sectionCount ? bandColour[(size_t) band] : juce::Colour();
}

void CeqCurve::setThumbnailLook()
{
    for (int curve = 0; curve < 2; ++curve)
    {
        setStrokeColour (curve, litColour);
        setFillColour (curve, litColour);
    }
    setFillOnly();
}

void CeqCurve::showSelectedBand (int band)
{
    selectedBand = band;
    // The band is stored even when its handle is hidden, and placeHandles brings it forward again
    // after each move.
    if (band >= 0 && band < handleCount)
        handles[(size_t) band]->toFront (false);
}

void CeqCurve::selectBand (int band)
{
    showSelectedBand (band);
    if (local.chan != nullptr && local.chan->eqband != nullptr)
        local.chan->eqband->setValue (std::clamp (band, 0, sectionCount - 1));
}

CeqCurve::Run CeqCurve::mainRun() const
{
    // On channels below firstBus, any curve mode but 3 keeps sections 4 and 5 out of the main
    // curve: mode 1 gives run {0, 4}, mode 3 gives {0, 6}.
    const bool lowCutApart = channel < StripIndex::firstBus && curveMode < 3;
    return { 0, lowCutApart ? 4 : sectionCount };
}

float CeqCurve::magnitudeDb (float freqHz) const
{
    const auto run = mainRun();
    return cascadeResponse (&sections[(size_t) run.first], run.count, freqHz);
}

void CeqCurve::clearDragRemainders()
{
    std::fill (std::begin (frequencyRemainder), std::end (frequencyRemainder), 0.0f);
}

void CeqCurve::moveFrequency (Cparam* frequency, int band, int amount, float factor)
{
    // Whole steps are taken and the fraction carried: with a step of 0.5 per pixel, 3 pixels make
    // 1.5, giving one step and 0.5 kept; one more pixel makes 1.0 and another step. The cast
    // truncates toward zero, so -1.5 steps back once and keeps -0.5.
    const float total = (float) amount * factor * frequencyStep + frequencyRemainder[band];
    const int steps = (int) total;
    frequencyRemainder[band] = total - (float) steps;
    if (steps != 0 && frequency != nullptr)
        frequency->stepBy (steps);
}

void CeqCurve::dragBand (int band, int kind, int amount)
{
    if (band < 0 || band >= sectionCount)
        return;

    // The gesture goes to the console's selected strip, not to the channel the curve was last fed.
    const int s = console.selectedStrip();
    const auto* strip = stripAt (s);
    if (isLowCutHandle (s, band))
    {
        // Low cut handles take only frequency drags, scaled up by lowCutScale; gain and Q gestures
        // still select the band.
        if (kind == 1 && strip != nullptr && strip->preamp != nullptr)
            moveFrequency (strip->preamp->hpf, band, amount, lowCutScale);
    }
    else if (auto* b = bandOf (strip, band))
    {
        if (kind == 1)
            moveFrequency (b->f, band, amount, 1.0f);
        else if (kind == 2)
            b->g->setFromFloat (b->g->toFloat() - (float) amount * 0.5f);
        else if (kind == 3)
            b->q->stepBy (amount);
    }
    // Any gesture, even an ignored one, selects the band and writes it to the Local tree.
    selectBand (band);
}

void CeqCurve::wheelBand (int band, int step)
{
    if (band < 0 || band >= sectionCount)
        return;
    // With the wheel switched off, the event neither changes Q nor selects.
    if (console.guiprefs != nullptr && isSwitchOn (console.guiprefs->mousewheeloff))
        return;

    const int s = console.selectedStrip();
    if (! isLowCutHandle (s, band))
        if (auto* b = bandOf (stripAt (s), band))
            b->q->stepBy (step);
    selectBand (band);
}

juce::Point<int> CeqCurve::handleCentre (int band) const
{
    // The band is clamped, so any index gives a point. x is the frequency's fraction of the width;
    // y counts gain in range units from the middle: height 200, range 40, gain 10 gives y = 100 -
    // 50 = 50.
    const auto i = (size_t) std::clamp (band, 0, sectionCount - 1);
    const int h = getHeight();
    return { (int) (frequencyToPosition (sectionFreq[i]) * (float) getWidth()),
             (int) ((float) h / 2.0f - (float) h * sectionGain[i] / range) };
}

void CeqCurve::placeHandles()
{
    // Only visible handles, below handleCount, are placed.
    for (int i = firstHandle; i < handleCount; ++i)
    {
        const auto centre = handleCentre (i);
        // The handle's top left is offset by half its size so its centre sits on the point.
        handles[(size_t) i]->setTopLeftPosition (centre.x - handleSize / 2, centre.y - handleSize / 2);
    }
    showSelectedBand (selectedBand);
}

void CeqCurve::resized()
{
    // A width of 402 gives 0.5 parameter steps per pixel; a zero width gives 0, so drags take no
    // steps.
    frequencyStep = getWidth() > 0 ? bandFrequencyPoints / (float) getWidth() : 0.0f;
    placeHandles();
}

void CeqCurve::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    if (! background.isTransparent())
        g.fillAll (background);
    if (w > gridMinWidth && gridColour != background)
        paintGrid (g);

    // The low cut alone is painted first, so the main curve lies over it.
    if (curveMode == 2)
        paintCurve (g, { lowCutFirst, 2 }, strokeColour[0], fillColour[0]);
    const bool on = (curveMode & 1) != 0;
    paintCurve (g, mainRun(), on ? strokeColour[1] : offStroke, on ? fillColour[1] : offFill);

    paintHandleMarks (g);

    // Tiny thumbnails get a zero line and a frame in place of the grid.
    if (w <= thumbnailWidth)
    {
        g.setColour (gridColour);
        g.fillRect (0, (int) ((1.0f - zeroPosition) * (float) h), w, 1);
        g.setColour (frameColour);
        g.drawRect (getLocalBounds(), 1);
    }
}

void CeqCurve::paintGrid (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.setColour (gridColour);

    // 20, 30 .. 90 Hz, 100 .. 900 Hz, 1 .. 9 kHz, 10 and 20 kHz.
    for (float decade : { 10.0f, 100.0f, 1000.0f })
        for (int m = decade == 10.0f ? 2 : 1; m <= 9; ++m)
            g.fillRect ((int) (frequencyToPosition (decade * (float) m) * (float) w), 0, 1, h);
    for (float f : { 10000.0f, 20000.0f })
        g.fillRect ((int) (frequencyToPosition (f) * (float) w), 0, 1, h);

    const float zeroY = (1.0f - zeroPosition) * (float) h;
    g.drawLine (2.0f, zeroY, (float) w - 2.0f, zeroY, 2.0f);

    // A range of 40 gives 8 divisions and 7 lines, which are drawn only when the height is at
    // least 24; a range of 120 gives 12.
    const int n = (int) (range >= 100.0f ? range / 10.0f : range / 5.0f);
    if (n >= 2 && h >= 3 * n)
        for (int j = 1; j < n; ++j)
            g.fillRect (2, j * h / n, w - 4, 1);
}

void CeqCurve::paintCurve (juce::Graphics& g, Run run, juce::Colour stroke, juce::Colour fill)
{
    const int w = getWidth(), h = getHeight();
    const auto* first = &sections[(size_t) run.first];
    const auto yAt = [&] (float f)
    {
        // A response of 0 lands at h * (1 - zeroPosition) and one of +range at the top: height
        // 200, response 20, range 40 gives 200 - 1.5 * 100 = 50.
        return (float) h - (cascadeResponse (first, run.count, f) / range + 1.0f) * (float) h * zeroPosition;
    };

    juce::Path curve;
    curve.startNewSubPath (0.0f, yAt (20.0f));
    // The path opens at 20 Hz on x = 0 and resumes at x = 2, skipping column 1.
    for (int x = 2; x < w; ++x)
        curve.lineTo ((float) x, yAt (columnFrequency (x, w)));

    juce::Path area (curve);
    const float zeroY = (float) h / 2.0f;
    // The fill is closed down to the middle line, so boosts fill downward and cuts fill upward;
    // the stroke keeps the open path.
    area.lineTo ((float) w, zeroY);
    area.lineTo (0.0f, zeroY);
    area.closeSubPath();
    CurveStyle { background, stroke, fill, fillMode, lineThickness }.draw (g, area, curve);
}

void CeqCurve::paintHandleMarks (juce::Graphics& g)
{
    const int h = getHeight();
    for (int i = firstHandle; i < handleCount; ++i)
    {
        const auto c = handleCentre (i);
        // Each band's line runs from y = 14 to the bottom, under its label, and is drawn only when
        // the curve is taller than 14.
        if (h > 14)
        {
            g.setColour (bandColour[(size_t) i]);
            g.fillRect (c.x, 14, 1, h - 14);
        }
        // With 4 bands, handle 4 is the low cut: it gets the low cut label and no cross.
        const bool lowCut = i == lowCutFirst && eqBandCount != 6;
        if (! lowCut)
        {
            g.setColour (crossColour);
            g.fillRect (c.x - 4, c.y, 9, 1);
            g.fillRect (c.x, c.y - 4, 1, 9);
        }
        // Labels are 32 by 32 images drawn at 16 by 16, centred over the handle at the top edge.
        g.drawImage (labelImage (lowCut, i + 1), c.x - 8, 0, 16, 16, 0, 0, 32, 32);
    }
}
