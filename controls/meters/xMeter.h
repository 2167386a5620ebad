// One meter bar: a dark part from the top and a lit part below it (level kinds 0 and 2), or a
// lit part growing down from the top (reduction kinds 1 and 3). Its owner decodes the console's
// words; the bar only turns a display value into pixels.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class xMeter : public juce::Component
{
public:
    explicit xMeter (int kind);

    /** Shows a display value: empty at or below the floor, full at 0. Repaints only when
        the dark part changes. */
    void setLevel (float db);
    void setRange (float floorDb, float topDb);
    void setColour (juce::Colour colour);

    float getUnlit() const noexcept { return unlit; }
    float getFloor() const noexcept { return floorDb; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void paintLevel (juce::Graphics& g, float w, float h) const;
    void paintReduction (juce::Graphics& g, float w, float h) const;

    int kind;
    juce::Colour barColour { 0xff00ec27 };
    float unlit = 0.0f; // a full bar until the first level arrives
    float floorDb = -80.0f;
    float topDb = 0.0f;
    float shownDb = 0.0f;
};
