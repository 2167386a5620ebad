// One band's round handle on the equaliser curve: dragging it sideways moves the band's
// frequency, up and down its gain (or with Ctrl or the right button its Q); the wheel
// steps its Q. It only turns mouse movement into steps; the curve writes the model.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class CeqCurve;

class FilterDrag : public juce::Component
{
public:
    FilterDrag (CeqCurve& owner, int band);
    ~FilterDrag() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    int getBand() const noexcept { return band; }

private:
    CeqCurve& curve;
    int band;
    // The last position a step was taken from, in screen pixels.
    int lastX = 0;
    int lastY = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterDrag)
};
