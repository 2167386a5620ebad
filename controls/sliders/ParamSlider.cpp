// A slider bound to one parameter (see ParamSlider.h).
#include "controls/sliders/ParamSlider.h"

#include "controls/sliders/EditorPreferences.h"
#include "controls/buttons/FxUserEdit.h"
#include "controls/binding/ParamIndexRange.h"

#include <utility>

// A click's position waiting out the double-click time, for the parameter it was made on.
struct ParamSlider::HeldClick : juce::Timer
{
    explicit HeldClick (ParamSlider& s) : slider (s) {}

    void hold (int at, Cparam* onParam)
    {
        position = at;
        param = onParam;
        startTimer (juce::MouseEvent::getDoubleClickTimeout());
    }

    void timerCallback() override
    {
        stopTimer();
        // A slider bound elsewhere meanwhile does not write the old click's meaning there.
        if (param != nullptr && slider.binding.getParam() == param)
            slider.writeIfMoved (position);
    }

    ParamSlider& slider;
    int position = 0;
    Cparam* param = nullptr;
};

ParamSlider::ParamSlider (const juce::String& name, bool marksEffect) : juce::Slider (name), writesEffect (marksEffect)
{
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    addListener (this);
}

ParamSlider::~ParamSlider()
{
    heldClick = nullptr;
    removeListener (this);
}

PopupDisplayComponent* ParamSlider::bubble()
{
    if (popup == nullptr && bubbleKind == Bubble::beside)
        popup = std::make_unique<PopupDisplayComponent> (*this);
    else if (popup == nullptr && bubbleKind == Bubble::frontmost)
        popup = std::make_unique<FaderPopupDisplayComponent> (*this);
    return popup.get();
}

void ParamSlider::attachParam (Cparam* p)
{
    binding.bind (p);
    if (p != nullptr && shownOnAttach)
        setVisible (true);
}

void ParamSlider::update()
{
    binding.refresh();
}

void ParamSlider::setValue (int v)
{
    juce::Slider::setValue ((double) v, juce::dontSendNotification);
}

void ParamSlider::show (const Cparam& p)
{
    setRange (0.0, (double) ParamIndexRange::topIndex (p), 1.0);
    juce::Slider::setValue ((double) ParamIndexRange::indexOf (p), juce::dontSendNotification);
    if (returnsToMiddle)
        returnToMiddleOf (p);
    if (onShown)
        onShown();
}

void ParamSlider::setDoubleClickReturnsToMiddle (bool shouldReturn)
{
    returnsToMiddle = shouldReturn;
    if (! shouldReturn)
        setDoubleClickReturnValue (false, 0.0);
    else if (auto* p = binding.getParam())
        returnToMiddleOf (*p);
}

void ParamSlider::returnToMiddleOf (const Cparam& p)
{
    setDoubleClickReturnValue (true, (double) (p.stepCount() / 2));
}

void ParamSlider::sliderValueChanged (juce::Slider*)
{
    if (! pressHeld)
        writePosition ((int) getValue());
}

void ParamSlider::writePosition (int v)
{
    auto* p = binding.getParam();
    if (p == nullptr)
        return;
    if (binding.write (ParamIndexRange::valueAt (*p, v)) && writesEffect)
        noteFxUserEdit (*p);
}

void ParamSlider::writeIfMoved (int v)
{
    if (auto* p = binding.getParam(); p != nullptr && ParamIndexRange::indexOf (*p) != v)
        writePosition (v);
}

void ParamSlider::holdClick (int position)
{
    if (heldClick == nullptr)
        heldClick = std::make_unique<HeldClick> (*this);
    heldClick->hold (position, binding.getParam());
}

void ParamSlider::dropHeldClick()
{
    if (heldClick != nullptr)
        heldClick->stopTimer();
}

juce::String ParamSlider::getTextFromValue (double v)
{
    const auto* p = binding.getParam();
    if (p == nullptr)
        return juce::Slider::getTextFromValue (v);

    // The text of the position, formatted as the parameter would show it; nothing is written.
    char text[32];
    p->formatValueAt (ParamIndexRange::valueAt (*p, (int) v), text, sizeof (text));
    const int unit = p->getUnit();
    return juce::String (text) + gUnitSuffixes[unit >= 0 && unit < 9 ? unit : 0];
}

void ParamSlider::updateBubble()
{
    if (popup != nullptr && popup->isOnDesktop())
        popup->updatePosition (getTextFromValue (getValue()));
}

void ParamSlider::mouseEnter (const juce::MouseEvent&)
{
    if (bubbleTookThePointer || bubble() == nullptr)
        return;
    popup->addToDesktop (juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresMouseClicks
                         | juce::ComponentPeer::windowIgnoresKeyPresses | juce::ComponentPeer::windowHasDropShadow);
    popup->setVisible (true);
    updateBubble();
}

void ParamSlider::mouseExit (const juce::MouseEvent& e)
{
    if (popup == nullptr)
        return;
    // A bubble that comes up under the pointer (a slider at the screen's edge, a window that
    // opens under a still pointer) takes the pointer from the slider although it never moved.
    // Shown again on the enter that follows its going, it would take it again, window after
    // window for ever; so it stays away until the pointer really leaves the slider.
    bubbleTookThePointer = popup->isOnDesktop() && getScreenBounds().contains (e.getScreenPosition());
    popup->setVisible (false);
    popup->removeFromDesktop();
}

void ParamSlider::mouseDown (const juce::MouseEvent& e)
{
    if (clickWaits)
    {
        // A second press drops the first click's value: a double click has begun, or the
        // press goes somewhere else.
        dropHeldClick();
        pressHeld = isEnabled() && ! e.mods.isAnyModifierKeyDown() && ! e.mods.isPopupMenu();
    }
    juce::Slider::mouseDown (e);
}

void ParamSlider::mouseDrag (const juce::MouseEvent& e)
{
    // A drag is no click: what the press showed is written, and the drag writes as it goes.
    if (pressHeld && e.mouseWasDraggedSinceMouseDown())
    {
        pressHeld = false;
        writeIfMoved ((int) getValue());
    }
    if (isEnabled() && (getParentComponent() == nullptr || getParentComponent()->isEnabled()))
        juce::Slider::mouseDrag (e);
    updateBubble();
}

void ParamSlider::mouseUp (const juce::MouseEvent& e)
{
    // Taken before the press ends: its end shows a console change that waited for it.
    const int shown = (int) getValue();
    const bool held = std::exchange (pressHeld, false);
    juce::Slider::mouseUp (e);
    if (held)
        holdClick (shown);
}

void ParamSlider::mouseDoubleClick (const juce::MouseEvent& e)
{
    dropHeldClick();
    pressHeld = false;
    juce::Slider::mouseDoubleClick (e);
    // The return value, also when the second press already showed it.
    if (clickWaits && isEnabled() && isDoubleClickReturnEnabled())
        writeIfMoved ((int) getValue());
}

void ParamSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (EditorPreferences::mouseWheelOff (binding.getParam()))
        return;
    juce::Slider::mouseWheelMove (e, wheel);
    updateBubble();
}
