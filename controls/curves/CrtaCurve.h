// The console's real-time analyser drawn over its owner's picture: 100 bands from 20 Hz to
// 20 kHz on a logarithmic axis, as bars with a held peak per band or as a spectrograph that
// scrolls one row per frame, with the analysed source as its caption and an optional display
// gain that follows the signal (auto gain). It paints no background of its own.
//
// Any owner (the equaliser page, the graphic equaliser, the analyser window) keeps its own
// buffer of 100 levels, hands the display a function that returns it, copies each analyser
// frame into it and calls frameArrived(). Displays share nothing: each has its own peaks,
// gain and pauses.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cstdint>
#include <functional>

class Croot;

class CrtaCurve : public juce::Component
{
public:
    static constexpr int bandCount = 100;
    /** Levels are in 1/256 dB; this one is -200 dB, below anything the console sends. */
    static constexpr int silence = -51200;
    static constexpr int paletteSize = 250;

    /** The owner's band buffer: 100 levels in 1/256 dB, or null while it has none. */
    using DataSource = std::function<const int16_t*()>;

    /** Reads the analysed source (/-stat/rtasource) and the peak hold (/-prefs/rta/peakhold)
        of `console` and writes the auto gain to /-prefs/rta/gain and gain30; the tree must
        outlive the display. */
    explicit CrtaCurve (Croot& console);
    ~CrtaCurve() override;

    void setDataSource (DataSource source);
    /** Bars (false) or spectrograph (true); the display lays itself out again. */
    void setSpectrographMode (bool spectrograph);
    bool isSpectrographMode() const noexcept { return spectrographMode; }
    /** The caption of a switch that turns the spectrograph on: the console's own name for
        that view (the second of its analyser modes), in the pages' letter case. */
    static const char* spectrographCaption();
    /** The alpha factor of bars, marks and spectrograph pixels. */
    void setOpacity (float alpha) { opacity = alpha; }

    /** Spreads the bands over the width and the range over the height. A fixed gain follows
        `gainDb`; switching auto gain on keeps the gain it has; while it stays on the call
        leaves the gain alone. Call again after a change of size. */
    void setRange (int rangeDb, bool autoGainOn, int gainDb, bool grid);

    /** The spectrograph picture becomes transparent. */
    void clearSpectrogram();
    /** No bars or marks are drawn until the next frame (the owner's buffer was cleared). */
    void clearBars();

    /** The owner's buffer holds a new frame: the bars and marks (or the spectrograph's new
        row) are worked out from it now, the auto gain takes its step, and the display
        repaints. Painting again without a frame draws the same picture. */
    void frameArrived();

    // What the display shows, for its owners' and tests' checks.
    int getGain() const noexcept { return gain; }
    bool hasAutoGain() const noexcept { return autoGain; }
    int getLevelScale() const noexcept { return levelScale; }
    int bandEdge (int k) const { return bandX[(size_t) k]; }
    /** Height of band i's bar over the bottom edge (0: none). */
    int barHeight (int band) const { return bars[(size_t) band]; }
    /** The row of band i's peak mark as it is drawn (-1: none). */
    int markRow (int band) const { return marks[(size_t) band]; }
    const juce::Image& getSpectrogram() const noexcept { return spectrogram; }
    juce::uint32 paletteEntry (int i) const { return palette[(size_t) i]; }
    /** The caption's lines for a /-stat/rtasource value: "Monitor" alone, or a name and
        "Pre"/"Post". */
    static juce::StringArray captionFor (int source);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void barFrame (const int16_t* values);
    void spectrographFrame (const int16_t* values);
    void barAutoGain (int max, int sum);
    void spectrographAutoGain (int max, int sum);
    void writeGain();
    int heightOf (int level) const;
    juce::uint8 scaledAlpha (juce::uint8 alpha) const;
    void paintGrid (juce::Graphics& g);
    void paintCaption (juce::Graphics& g);

    Croot& console;
    DataSource dataSource;
    juce::Colour gridColour { 0xff555555 };
    juce::Colour barColour { 0xff00a0ff };
    juce::Colour markColour { 0xff80ffff };
    juce::Image spectrogram;
    std::array<int, bandCount + 1> bandX {};
    std::array<int, bandCount> peakLevel {};
    std::array<int, bandCount> holdMarkY {};
    std::array<int, bandCount> holdCount {};
    std::array<int, bandCount> bars {};
    std::array<int, bandCount> marks {};
    std::array<juce::uint32, paletteSize> palette {};
    int rangeDb = 0;
    int levelScale = 0;
    int gain = 18 * 256;
    int gainHoldCount = 0;
    int maxGain = 60;
    float opacity = 1.0f;
    bool autoGain = false;
    bool autoGainLow = false; // the direction of the last bar-mode step, this display's own
    bool spectrographMode = false;
    bool showGrid = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CrtaCurve)
};
