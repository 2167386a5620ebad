// A printed scale of ticks and labels beside a fader or a curve, drawn from the scale-type
// table; type 10 prints the caller's labels.
#pragma once

#include "controls/meters/FaderScaleTypes.h"

#include <juce_gui_basics/juce_gui_basics.h>

class FaderScale : public juce::Component
{
public:
    explicit FaderScale (int scaleType);

    void setType (int scaleType);
    /** Scale type 10 with `count` labels of the caller (kept, not copied: static texts). */
    void setLabels (int count, const char* const* labels);

    void resized() override;
    void paint (juce::Graphics& g) override;

    int getScaleType() const noexcept { return scaleType; }
    int getDivisions() const noexcept { return divisions; }
    float getDivisionHeight() const noexcept { return divisionHeight; }

    bool light = true;

private:
    float tickY (int division) const;
    void paintLabels (juce::Graphics& g, const FaderScaleType& t);
    void paintTicks (juce::Graphics& g, const FaderScaleType& t);

    int scaleType = 0;
    int divisions = 6;
    float divisionHeight = 0.0f;
    int labelWidth = 15;
    const char* const* callerLabels = nullptr;
};
