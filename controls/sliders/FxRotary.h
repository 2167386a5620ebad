// The effect-editor knob: frames of a filmstrip picture (side by side) chosen by the value,
// with an invisible xRotary on top that takes the mouse. The frame follows every showing of
// the bound parameter, so a page may file the knob's binding in its BoundControls.
#pragma once

#include "controls/sliders/xRotary.h"

class FxRotary : public juce::Component,
                 public BoundControl
{
public:
    /** range: frames per value step when an offset is given; offset: the frame of value 0. */
    FxRotary (const juce::Image& filmstrip, int frameCount, int range = 1, int offset = 0);

    void attachParam (Cparam* p) override;
    void update();
    void setVerticalDrag();
    void hideKnob();

    /** The frame for index v of the bound parameter (frame 0 when there is none). */
    int frameFor (int v) const;
    int getFrameIndex() const noexcept { return frameIndex; }
    xRotary& getRotary() noexcept { return rotary; }
    ParamBinding& getBinding() noexcept override { return rotary.getBinding(); }
    Cparam* getParam() const noexcept { return rotary.getParam(); }

    void paint (juce::Graphics& g) override;

private:
    void showFrame();

    int frameWidth = 0, frameHeight = 0;
    const int frameCount, range, offset;
    int frameIndex = 0;
    juce::Image filmstrip;
    xRotary rotary;
};
