// The effect-editor knob: frames of a filmstrip picture (side by side) chosen by the value,
// with an invisible xRotary on top that takes the mouse.
#pragma once

#include "controls/sliders/xRotary.h"

class FxRotary : public juce::Component
{
public:
    /** range: frames per value step when an offset is given; offset: the frame of value 0. */
    FxRotary (const juce::Image& filmstrip, int frameCount, int range = 1, int offset = 0);

    void attachParam (Cparam* p);
    void update();
    void setVerticalDrag();
    void hideKnob();

    /** The frame for index v of the bound parameter (frame 0 when there is none). */
    int frameFor (int v) const;
    int getFrameIndex() const noexcept { return frameIndex; }
    xRotary& getRotary() noexcept { return rotary; }

    void paint (juce::Graphics& g) override;

private:
    int frameWidth = 0, frameHeight = 0;
    const int frameCount, range, offset;
    int frameIndex = 0;
    juce::Image filmstrip;
    xRotary rotary;
};
