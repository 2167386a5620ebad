// The effect-editor fader: an invisible xFader (mode 2) that takes the mouse, over a track and
// a thumb drawn from built-in pictures by scale type.
#pragma once

#include "controls/sliders/FxFaderTypes.h"
#include "controls/sliders/xFader.h"

class FxFader : public juce::Component,
                public BoundControl
{
public:
    /** The second argument is kept for the editors that pass it; it changes nothing. */
    FxFader (int scaleType, int unused, int top);

    void attachParam (Cparam* p) override;
    void update();
    /** The index at the top of the scale; the thumb moves pixelsPerStep per index. */
    void setScaleRange (int top);

    /** The thumb's offset from the top of its travel for the value shown. */
    int thumbOffset();
    float getPixelsPerStep() const noexcept { return pixelsPerStep; }
    xFader& getFader() noexcept { return fader; }
    ParamBinding& getBinding() noexcept override { return fader.getBinding(); }

    void paint (juce::Graphics& g) override;

private:
    int innerWidth = 0, innerHeight = 0, innerY = 0;
    const int scaleType;
    int top = 0;
    const int bottom = 0;
    float pixelsPerStep = 0.0f;
    int lastDrawn = 0;
    xFader fader { 2 };
};
