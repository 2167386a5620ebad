// What xFader and xRotary share: a slider bound to one parameter over its indexes 0 to
// stepCount - 1, that writes the parameter when the user moves it, shows the text of the value
// under the mouse in a bubble while hovered or dragged, and ignores the wheel while the
// editor's mousewheeloff preference is set. Showing a value, in the slider or the bubble,
// never writes it.
#pragma once

#include "controls/sliders/PopupDisplayComponent.h"
#include "controls/binding/BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class ParamSlider : public juce::Slider, public BoundControl, private juce::Slider::Listener
{
public:
    ~ParamSlider() override;

    /** Binds p (null unbinds), sets the range to its indexes and shows its value. */
    void attachParam (Cparam* p) override;
    /** Shows the bound parameter's value again. */
    void update();
    /** Shows index v without writing anything. */
    void setValue (int v);
    using juce::Slider::setValue;

    ParamBinding& getBinding() noexcept override { return binding; }
    Cparam* getParam() const noexcept { return binding.getParam(); }
    /** The value bubble, made on first use (a desk has thousands of sliders, most never
        hovered). Only for a slider that has one. */
    PopupDisplayComponent& getBubble() { return *bubble(); }

    /** Runs after the bound parameter's value is shown (a bind or a refresh): what draws the
        value besides the slider itself follows from here. */
    std::function<void()> onShown;

    /** For a slider that jumps to the pointer at a press and returns to a value at a double
        click (a pan bar): a plain click shows its value at once but writes it only once the
        double-click time has passed, so that a double click writes its return value alone
        (not the first click's value, then the return value). A drag writes as it goes. */
    void setClickWaitsForDoubleClick (bool shouldWait) noexcept { clickWaits = shouldWait; }
    /** A double click (or an Alt-click) returns the slider to the middle of the steps of
        whichever parameter it is bound to at the time (a pan to its centre). */
    void setDoubleClickReturnsToMiddle (bool shouldReturn);

    /** The bound parameter's text at slider position v, with its unit; pure. */
    juce::String getTextFromValue (double v) override;

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

protected:
    /** writesEffect: every edit is also noted as the user's effect edit (noteFxUserEdit). */
    ParamSlider (const juce::String& name, bool writesEffect);
    enum class Bubble
    {
        none,
        beside,    // PopupDisplayComponent
        frontmost, // FaderPopupDisplayComponent: also comes to the front
    };
    void setBubble (Bubble kind) noexcept { bubbleKind = kind; }
    /** attachParam with a parameter makes the slider visible. */
    void setShownOnAttach (bool shouldShow) noexcept { shownOnAttach = shouldShow; }

private:
    void show (const Cparam& p);
    void returnToMiddleOf (const Cparam& p);
    void updateBubble();
    PopupDisplayComponent* bubble();
    void sliderValueChanged (juce::Slider*) override;
    /** Writes slider position v to the bound parameter. */
    void writePosition (int v);
    /** The same, unless the parameter already holds it. */
    void writeIfMoved (int v);
    /** A click whose value waits (setClickWaitsForDoubleClick): written when the timer ends. */
    void holdClick (int position);
    void dropHeldClick();
    void sliderDragStarted (juce::Slider*) override { binding.beginGesture(); }
    void sliderDragEnded (juce::Slider*) override { binding.endGesture(); }

    ParamBinding binding { [this] (const Cparam& p) { show (p); } };
    std::unique_ptr<PopupDisplayComponent> popup; // made by bubble()
    Bubble bubbleKind = Bubble::none;
    bool bubbleTookThePointer = false; // the bubble came up under the pointer: not again until it leaves
    const bool writesEffect;
    bool shownOnAttach = false;
    bool clickWaits = false;
    bool returnsToMiddle = false;
    bool pressHeld = false; // a plain press shows where it went; nothing is written yet
    struct HeldClick;
    std::unique_ptr<HeldClick> heldClick; // made by the first click that waits
};
