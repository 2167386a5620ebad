// A meter of one or two bars with its own scale, fed with the console's words: level meters
// (types 0, 1) and gain-reduction meters (types 2-6), each type with its floor, ballistics and
// display mapping. Offline its bars rest at the floor.
#pragma once

#include "controls/meters/MeterTypes.h"
#include "controls/meters/xMeter.h"

#include <cstdint>

class gMeter : public juce::Component
{
public:
    explicit gMeter (int type);

    /** v: a linear level, 1.0 full scale (anything else, NaN included, is read safely). */
    void setLevel (float v, int bar);
    /** A 16-bit sample word on bar 0 (s / 32767). */
    void setLevelFromSample (int16_t s);
    /** A reduction word in 1/256 dB (its low 16 bits, signed), shown on bar 0 as -12 - r/256. */
    void setGainReduction (int32_t word);
    /** Every bar back to its floor (empty). */
    void reset();
    void setStereo (bool two);

    void resized() override;
    void paint (juce::Graphics& g) override;

    int getType() const noexcept { return type; }
    float getLevel (int bar) const noexcept { return levels[bar & 1]; }
    xMeter& getBar (int bar) noexcept { return bar == 1 ? bar1 : bar0; }

    // The owner sets these after construction and lays the meter out again.
    bool light;
    bool labelsLevel;
    bool labelsReduction;

private:
    void show (int bar, float value);
    void layoutBars();
    void paintMainLevel (juce::Graphics& g, const MeterType& t);
    void paintLevel (juce::Graphics& g, const MeterType& t);
    void paintReduction (juce::Graphics& g, const MeterType& t);
    void label (juce::Graphics& g, const char* text, float y, int x, juce::Justification justification);

    const int type;
    const float floorDb;
    float levels[2];
    int barCount = 1;
    float step = 0.0f;
    xMeter bar0, bar1;
};
