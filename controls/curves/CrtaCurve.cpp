/*
 * Turns each frame of 100 levels in 1/256 dB from the owner's buffer into either bar heights with
 * held peak marks or one new row of a scrolling picture. frameArrived reads the buffer and,
 * depending on the mode, hands it to barFrame or spectrographFrame. Each of those then runs its
 * own auto gain step, which writes the gain back to the console's preferences. setRange must run
 * before the first frame and after each resize, because it fixes the band edges and the level
 * scale that both modes read. paint only draws what the last frame worked out.
 */
#include "controls/curves/CrtaCurve.h"

#include "controls/look/Palette.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/settings/RtaSourceNames.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// A source at or above this value is the post-fader tap of source minus 98.
constexpr int postOffset = 98; // /-stat/rtasource counts the post-fader taps after the pre-fader ones
constexpr int quantum = 64;    // the auto gain's step: a quarter dB per frame
constexpr int barPause = 20, spectrographPause = 10;
constexpr juce::uint8 paletteAlpha = 0xb0;

// The index runs through five ramps of 50 entries: black to blue, blue to cyan, cyan to green,
// green to yellow, and yellow to red. Index 75, for example, gives g = 128 and b = 255, packed as
// 0xb00080ff with the fixed alpha.
juce::uint32 paletteColour (int i)
{
    int r = 0, g = 0, b = 0;
    if (i < 50)
        b = 256 * i / 50;
    else if (i < 100)
        g = 256 * (i - 50) / 50, b = 255;
    else if (i < 150)
        g = 255, b = 256 * (149 - i) / 50;
    else if (i < 200)
        r = 256 * (i - 150) / 50, g = 255;
    else
        r = 255, g = 256 * (249 - i) / 50;
    return (juce::uint32) paletteAlpha << 24 | (juce::uint32) r << 16 | (juce::uint32) g << 8 | (juce::uint32) b;
}

/** Level plus gain over the spectrograph's 30 dB colour scale: 0 transparent .. 249 red. */
int paletteIndex (int level)
{
    // 30 dB (7680 units) spans about 250 indices: level 0 gives 249, -15 dB (-3840) gives 249 -
    // 125 = 124, and -30 dB clamps to 0. Anything above 0 dB stays at 249.
    const auto scaled = ((long long) level * 32000 / 30) >> 15;
    return (int) std::clamp<long long> (scaled + 249, 0, CrtaCurve::paletteSize - 1);
}

/** The loudest band plus gain lies above 0 dB (by more than 30/256 dB). */
bool overloaded (int gain, int max) { return (long long) (gain + max) * 32000 / 30 >= 32768; }

float frequencyX (float hz, int width) { return (std::log (hz) - 2.995732274f) * 0.144764827f * (float) width; }
} // namespace

CrtaCurve::CrtaCurve (Croot& consoleRoot)
    : console (consoleRoot), spectrogram (juce::Image::ARGB, 200, 100, true)
{
    // Mouse events pass through to the owner underneath.
    setInterceptsMouseClicks (false, false);
    setOpaque (false);
    // Peaks start at silence, so the first real level becomes the peak.
    peakLevel.fill (silence);
    marks.fill (-1);
    for (int i = 0; i < paletteSize; ++i)
        palette[(size_t) i] = paletteColour (i);
    // Entry 0 is fully transparent, so the quietest levels leave the picture clear.
    palette[0] = 0;
}

CrtaCurve::~CrtaCurve() = default;

void CrtaCurve::setDataSource (DataSource source)
{
    dataSource = std::move (source);
    clearBars();
}

const char* CrtaCurve::spectrographCaption()
{
    // Built once on first use; the static String keeps the returned pointer valid for the
    // program's run.
    static const juce::String caption = [] {
        const juce::String mode (gRtaModeItems[1]);
        return mode.substring (0, 1) + mode.substring (1).toLowerCase();
    }();
    return caption.toRawUTF8();
}

void CrtaCurve::setSpectrographMode (bool spectrograph)
{
    spectrographMode = spectrograph;
    resized();
    repaint();
}

void CrtaCurve::setRange (int range, bool autoGainOn, int gainDb, bool grid)
{
    const int width = getWidth();
    // Band k starts at k * width / 100, so with a width of 350 band 1 spans x 3 .. 6.
    for (int k = 0; k <= bandCount; ++k)
        bandX[(size_t) k] = k * width / bandCount;

    // An empty range would divide by zero: the display then spans one dB.
    const bool rangeChanged = range != rangeDb;
    rangeDb = range;
    // The scale gives height per dB as height / range: height 300 and range 60 give 640. maxGain
    // is in dB: a range of 60 allows 30 dB of gain.
    levelScale = getHeight() * 128 / std::max (1, range);
    maxGain = std::max (0, 90 - range);

    const bool switched = autoGainOn != autoGain;
    if (! autoGainOn || switched)
    {
        autoGain = autoGainOn;
        if (! autoGainOn)
            gain = gainDb * 256;
        gain = std::clamp (gain, 0, maxGain * 256);
    }
    // The auto gain writes the gain preferences, and owners call this again when they change:
    // that echo must not end the pause the auto gain set itself.
    if (rangeChanged || switched)
        gainHoldCount = 0;
    showGrid = grid;
    repaint();
}

void CrtaCurve::clearSpectrogram()
{
    spectrogram.clear (spectrogram.getBounds(), juce::Colour (0x00000000));
    repaint();
}

void CrtaCurve::clearBars()
{
    bars.fill (0);
    marks.fill (-1);
    repaint();
}

void CrtaCurve::frameArrived()
{
    const int16_t* values = dataSource ? dataSource() : nullptr;
    if (values != nullptr)
    {
        if (spectrographMode)
            spectrographFrame (values);
        else
            barFrame (values);
    }
    repaint();
}

int CrtaCurve::heightOf (int level) const
{
    // Height 300, scale 640, level -7680 (-30 dB): 640 * -7680 >> 15 = -150, so the result is 150.
    // A level of 0 dB reaches the top.
    return getHeight() + (int) (((long long) levelScale * level) >> 15);
}

juce::uint8 CrtaCurve::scaledAlpha (juce::uint8 alpha) const
{
    // An opacity above 1 saturates at 255.
    return (juce::uint8) std::clamp<long> (std::lrint ((float) alpha * opacity), 0, 255);
}

void CrtaCurve::barFrame (const int16_t* values)
{
    const int h = getHeight();
    const auto* peakhold = console.prefs != nullptr && console.prefs->rta != nullptr ? console.prefs->rta->peakhold : nullptr;
    const int holdSeconds = peakhold != nullptr ? std::max (0, peakhold->getValue()) : 0;
    int max = -32768, sum = 0;
    for (int i = 0; i < bandCount; ++i)
    {
        const int v = values[i];
        const int a = gain + v;
        auto& peak = peakLevel[(size_t) i];
        auto& count = holdCount[(size_t) i];
        int held = silence;
        // With peak hold off, the peak simply follows the level and no mark is kept.
        if (holdSeconds == 0)
            peak = a;
        else if (a > peak)
        {
            peak = a;
            count = 0;
            held = a;
        }
        else
        {
            if (count < INT_MAX)
                ++count;
            held = peak;
            // Held for the chosen seconds of frames, then falling by 50 units per second.
            if (count >= holdSeconds * 20 && peak > silence)
                held = peak -= 50 / holdSeconds;
        }
        max = std::max (max, v);
        sum += v;

        // Peak hold off draws no mark, whatever the range makes of the silence level.
        const int newMark = holdSeconds == 0 ? -1 : std::clamp (heightOf (held), -1, h);
        int bar = heightOf (a);
        bar = bar > 0 ? std::min (bar, h) : 0;
        bars[(size_t) i] = bar;
        // Each frame draws the mark the one before worked out, only where it is not inside the
        // bar; a mark at height 0 would lie below the bottom edge.
        const int mark = holdMarkY[(size_t) i];
        // Height 300, last frame's mark at 200 and a bar of 150 give row 100; a bar of 250 covers
        // the mark, so it gets -1.
        marks[(size_t) i] = mark > 0 && (bar < mark || bar == 0) ? h - mark : -1;
        holdMarkY[(size_t) i] = newMark;
    }
    if (autoGain)
        barAutoGain (max, sum);
}

void CrtaCurve::spectrographFrame (const int16_t* values)
{
    const int w = std::min (getWidth(), spectrogram.getWidth());
    const int ih = spectrogram.getHeight();
    if (ih > 1 && w > 0)
        spectrogram.moveImageSection (0, 0, 0, 1, w, ih - 1);

    int max = -32768, sum = 0;
    {
        juce::Image::BitmapData row (spectrogram, 0, ih - 1, spectrogram.getWidth(), 1, juce::Image::BitmapData::writeOnly);
        for (int i = 0; i < bandCount; ++i)
        {
            const int v = values[i];
            max = std::max (max, v);
            sum += v;
            // Each band's colour comes from its level plus gain, and its alpha is scaled by the
            // opacity.
            const auto entry = juce::Colour (palette[(size_t) paletteIndex (gain + v)]);
            const auto colour = entry.withAlpha (scaledAlpha (entry.getAlpha()));
            // Band edges are clipped to the narrower of the component and the image.
            const int to = std::min (bandX[(size_t) i + 1], w);
            for (int x = std::max (0, bandX[(size_t) i]); x < to; ++x)
                row.setPixelColour (x, 0, colour);
        }
    }
    if (autoGain)
        spectrographAutoGain (max, sum);
}

void CrtaCurve::spectrographAutoGain (int max, int sum)
{
    // For an overload, gain 0 and a loudest band of 31 units give 31 * 32000 / 30 = 33066, which
    // exceeds 32768; 30 units gives 32000, which does not.
    if (overloaded (gain, max))
    {
        // The gain jumps so the loudest band sits at 0 dB, then waits 10 frames. This branch
        // returns before writing the gain to the preferences.
        gain = -max;
        gainHoldCount = spectrographPause;
        return;
    }
    if (gainHoldCount > 0)
        --gainHoldCount;
    else
    {
        // The average level plus gain is compared with -28 dB (-7168), and the gain moves a
        // quarter dB toward it per frame. This mode still writes the gain during its pause.
        const int level = sum / bandCount + gain;
        if (level < -7168 && gain < maxGain * 256)
            gain += quantum;
        else if (level >= -7168 && gain > 0)
            gain -= quantum;
    }
    writeGain();
}

void CrtaCurve::barAutoGain (int max, int sum)
{
    if (overloaded (gain, max))
    {
        gain = -max;
        gainHoldCount = barPause;
        return;
    }
    if (gainHoldCount > 0)
    {
        --gainHoldCount;
        return;
    }
    // Bars aim at -24 dB (-6144) on average; during a pause the gain is neither stepped nor
    // written.
    const bool low = sum / bandCount + gain < -6144;
    if (low && gain < maxGain * 256)
        gain += quantum;
    else if (! low && gain > 0)
        gain -= quantum;
    // A turn of direction pauses the gain, so it settles instead of hunting.
    if (low != autoGainLow)
    {
        gainHoldCount = barPause;
        autoGainLow = low;
    }
    writeGain();
}

void CrtaCurve::writeGain()
{
    auto* rta = console.prefs != nullptr ? console.prefs->rta : nullptr;
    if (rta == nullptr)
        return;
    // The gain in 1/256 dB is written as dB to both preference parameters.
    const float db = (float) gain / 256.0f;
    if (rta->gain != nullptr)
        rta->gain->setFromFloat (db);
    if (rta->gain30 != nullptr)
        rta->gain30->setFromFloat (db);
}

juce::StringArray CrtaCurve::captionFor (int source)
{
    // Source 100 gives s = 2 and the caption {short name 2, "Post"}. Values out of range give no
    // lines, so paintCaption draws nothing.
    const int s = source >= postOffset ? source - postOffset : source;
    if (s == rtaMonitorSource)
        return { "Monitor" };
    if (s < 0 || s >= rtaSourceCount)
        return {};
    return { RtaSourceShortNames[s], source >= postOffset ? "Post" : "Pre" };
}

void CrtaCurve::paint (juce::Graphics& g)
{
    if (showGrid)
        paintGrid (g);
    paintCaption (g);
    if (! dataSource)
        return;

    if (spectrographMode)
    {
        // The image is drawn unscaled at the origin; resized keeps it at the component's size.
        if (spectrogram.isValid() && ! g.getClipBounds().isEmpty())
            g.drawImageAt (spectrogram, 0, 0);
        return;
    }
    const int h = getHeight();
    const auto alpha = scaledAlpha (255);
    for (int i = 0; i < bandCount; ++i)
    {
        const int x = bandX[(size_t) i], w = bandX[(size_t) i + 1] - x;
        if (w <= 0)
            continue;
        if (const int bar = bars[(size_t) i]; bar > 0)
        {
            g.setColour (barColour.withAlpha (alpha));
            g.fillRect (x, h - bar, w, bar);
        }
        if (const int mark = marks[(size_t) i]; mark >= 0)
        {
            g.setColour (markColour.withAlpha (alpha));
            g.fillRect (x, mark, w, 1);
        }
    }
}

void CrtaCurve::paintGrid (juce::Graphics& g)
{
    g.setColour (gridColour);
    const int w = getWidth(), h = getHeight();
    for (float decade : { 10.0f, 100.0f, 1000.0f })
        for (int n = 1; n <= 9; ++n)
            g.fillRect ((int) frequencyX (decade * (float) n, w), 0, 1, h);
    g.fillRect ((int) frequencyX (10000.0f, w), 0, 1, h);
    // Level lines at sixths of the height are left out in spectrograph mode and on very narrow
    // displays.
    if (spectrographMode || w - 2 <= 2)
        return;
    for (int i = 1; i <= 5; ++i)
        g.fillRect (2, (int) ((float) h / 6.0f * (float) i), w - 4, 1);
}

void CrtaCurve::paintCaption (juce::Graphics& g)
{
    const auto* source = console.stat != nullptr ? console.stat->rtasource : nullptr;
    if (source == nullptr)
        return;
    const auto lines = captionFor (source->getValue());
    g.setColour (juce::Colour (Palette::accent));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // Both lines are right-aligned in a 100-pixel box that ends 4 pixels from the right edge.
    const int x = getWidth() - 104;
    if (lines.size() > 0)
        g.drawText (lines[0], x, 4, 100, 18, juce::Justification::centredRight, false);
    if (lines.size() > 1)
        g.drawText (lines[1], x, 21, 100, 20, juce::Justification::centredRight, false);
}

void CrtaCurve::resized()
{
    if (spectrographMode)
        spectrogram = spectrogram.rescaled (std::max (1, getWidth()), std::max (1, getHeight()));
}
