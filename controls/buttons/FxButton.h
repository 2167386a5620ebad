// An effect editor's picture switch bound to one parameter: lit while the value is above 0; a
// click (on release) toggles the parameter and notes the edit as the user's (noteFxUserEdit).
// Its frames come from built-in pictures: one picture with the off frame left of the on frame,
// one with the off frame above the on frame, or two pictures. The button keeps the size its
// owner gives it; frameSize() is the natural size of one frame.
#pragma once

#include "controls/binding/BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

class FxButton : public juce::ImageButton,
                 public BoundControl,
                 public juce::Button::Listener
{
public:
    enum class Frames
    {
        sideBySide, // off | on
        stacked,    // off over on
    };

    FxButton (const juce::Image& strip, Frames frames);
    FxButton (const juce::Image& off, const juce::Image& on);

    /** Binds, shows the state, takes its own clicks from now on and becomes visible. */
    void attachParam (Cparam* p) override;
    /** Binds and shows the state only; the visibility is left as it is. */
    void showParam (Cparam* p) override;
    void update();
    /** Shows a state without notification. */
    void setState (int v);
    /** Lit only while the value equals `value` (a lamp of a row that picks one value);
        -1, the default: lit while the value is above 0. */
    void setLitValue (int value);

    void buttonClicked (juce::Button*) override;

    Cparam* getParam() const noexcept { return binding.getParam(); }
    ParamBinding& getBinding() noexcept override { return binding; }
    juce::Point<int> frameSize() const noexcept { return frameSizeValue; }

private:
    void usePictures (const juce::Image& off, const juce::Image& on);

    ParamBinding binding { [this] (const Cparam& p) { setState (p.getValue()); } };
    juce::Point<int> frameSizeValue;
    int litValue = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxButton)
};
