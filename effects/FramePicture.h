// A picture on an effect panel that shows one frame of a built-in picture: always the first, or
// the frame of its parameter's value (nothing for a value beyond its frames). A mode picture
// steps its parameter at a click, after the last value back to the first; the frame moves when
// the change comes back, like every bound control's.
#pragma once

#include "controls/binding/BoundControl.h"
#include "controls/images/FrameLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

class FramePicture : public juce::Component,
                     public BoundControl
{
public:
    FramePicture (const juce::Image& strip, int frames, FrameLayout layout, bool cyclesOnClick);

    /** Shows the frame of p's value from now on; null: the first frame. */
    void attachParam (Cparam* p) override;
    void update() { binding.refresh(); }
    ParamBinding& getBinding() noexcept override { return binding; }
    Cparam* getParam() const noexcept { return binding.getParam(); }

    /** The frame shown, -1 for none. */
    int getShownFrame() const noexcept { return shownFrame; }
    juce::Point<int> frameSize() const noexcept { return { frameWidth, frameHeight }; }

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    void showFrame (int frame);

    juce::Image strip;
    const int frames;
    const FrameLayout layout;
    const bool cycles;
    int frameWidth = 0, frameHeight = 0;
    int shownFrame = 0;
    ParamBinding binding { [this] (const Cparam& p) { showFrame (p.getValue() - p.getMinValue()); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FramePicture)
};
