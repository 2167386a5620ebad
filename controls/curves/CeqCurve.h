// The response curve of one strip's equaliser (and on input channels its low cut) on the
// 20 Hz .. 20 kHz axis. On the equaliser page it carries a draggable handle per band that
// writes the band's frequency, gain and Q; in the strips and sections it is a passive
// thumbnail. Its owner feeds it the band values from the model and repaints it.
#pragma once

#include "controls/curves/FilterDrag.h"
#include "model/dsp/BiquadCoeffs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class Cchannel;
class Clocal;
class Cparam;
class Croot;

class CeqCurve : public juce::Component
{
public:
    static constexpr int sectionCount = 6;
    static constexpr int handleSize = 40;

    /** The trees the handles write: the console's selected strip and the Local tree's
        selected equaliser band. Both must outlive the curve. */
    CeqCurve (Croot& console, Clocal& local);
    ~CeqCurve() override;

    /** Designs one section from a band's values (an EqBandType and the engineering values)
        and places its handle; does not repaint. */
    void setBand (int channel, int section, int bandType, float freqHz, float gainDb, float q);
    /** Sections 4 and 5 become the 24 dB per octave low cut the curve always shows. */
    void setLowCut (float freqHz);
    /** The section passes everything and its handle sits at 0 dB. */
    void clearSection (int section);

    /** Shows handles 0 .. count - 1 (up to 6); a larger count changes nothing. */
    void setBandCount (int count);
    /** 4 or 6: with 4 bands handle 4 is the low cut's. */
    void setEqBandCount (int count) { eqBandCount = count; }
    /** Bit 0: the equaliser is on; 2: the low cut is on and drawn alone; 3: both on. */
    void setCurveMode (int mode) { curveMode = mode; }
    int getCurveMode() const noexcept { return curveMode; }

    void setStrokeColour (int curve, juce::Colour colour);
    void setFillColour (int curve, juce::Colour colour);
    void setBandColour (int band, juce::Colour colour);
    juce::Colour getBandColour (int band) const;
    void setFillOnly() { fillMode = 1; }
    /** The look of a mixer-strip or section thumbnail: both curves filled in the lit colour. */
    void setThumbnailLook();

    /** Shows a band as selected (its handle in front) without writing anything: for the
        owner's refresh from the model. */
    void showSelectedBand (int band);
    /** Selects a band here and in the Local tree's selected equaliser band. */
    void selectBand (int band);
    int getSelectedBand() const noexcept { return selectedBand; }

    /** The response of the main curve's run of sections at a frequency, in half decibels. */
    float magnitudeDb (float freqHz) const;

    /** Applies a handle gesture to the selected strip: kind 1 moves the frequency by `amount`
        pixels, kind 2 the gain by half a dB per step, kind 3 the Q index. */
    void dragBand (int band, int kind, int amount);
    /** Forgets the parts of frequency steps that drags left over (they are shared by all
        curves for the program's run): for a fresh start. */
    static void clearDragRemainders();
    /** A wheel step over a handle: the band's Q index, unless the wheel is switched off. */
    void wheelBand (int band, int step);

    int getChannel() const noexcept { return channel; }
    const BiquadCoeffs& getSection (int section) const { return sections[(size_t) section]; }
    /** Where handle `band`'s centre stands, in the curve's coordinates. */
    juce::Point<int> handleCentre (int band) const;
    FilterDrag& getHandle (int band) { return *handles[(size_t) band]; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Run
    {
        int first = 0;
        int count = 0;
    };

    Run mainRun() const;
    void paintGrid (juce::Graphics&);
    void paintCurve (juce::Graphics&, Run run, juce::Colour stroke, juce::Colour fill);
    void paintHandleMarks (juce::Graphics&);
    void placeHandles();
    Cchannel* stripAt (int strip) const;
    bool crossoverOwnsSection (int section) const;
    void moveFrequency (Cparam* frequency, int band, int amount, float factor);

    Croot& console;
    Clocal& local;

    std::array<BiquadCoeffs, sectionCount> sections {};
    std::array<float, sectionCount> sectionFreq {};
    std::array<float, sectionCount> sectionGain {};
    int channel = 0;
    int curveMode = 1;
    int eqBandCount = 4;
    int selectedBand = 0;
    int handleCount = 0;
    int firstHandle = 0;
    float range = 40.0f;        // half-dB units over the height: +-20 dB
    float zeroPosition = 0.5f;  // the 0 dB line lies at (1 - zeroPosition) of the height
    float frequencyStep = 0.0f; // frequency parameter steps per pixel
    int fillMode = 2;           // 0 stroke, 1 fill, 2 both
    float lineThickness = 1.8f;

    juce::Colour background { 0x00000000 };
    juce::Colour gridColour { 0xff555555 };
    std::array<juce::Colour, 2> strokeColour { juce::Colour (0xff2e79ff), juce::Colour (0x00000000) };
    std::array<juce::Colour, 2> fillColour { juce::Colour (0x802e79ff), juce::Colour (0x00000000) };
    std::array<juce::Colour, sectionCount> bandColour {};

    std::array<std::unique_ptr<FilterDrag>, sectionCount> handles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CeqCurve)
};
