// A slider bound to one parameter (see ParamSlider.h).
#include "controls/sliders/ParamSlider.h"

#include "controls/sliders/EditorPreferences.h"
#include "controls/buttons/FxUserEdit.h"
#include "controls/binding/ParamIndexRange.h"

ParamSlider::ParamSlider (const juce::String& name, bool marksEffect) : juce::Slider (name), writesEffect (marksEffect)
{
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    addListener (this);
}

ParamSlider::~ParamSlider()
{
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
    if (onShown)
        onShown();
}

void ParamSlider::sliderValueChanged (juce::Slider*)
{
    auto* p = binding.getParam();
    if (p == nullptr)
        return;
    if (binding.write (ParamIndexRange::valueAt (*p, (int) getValue())) && writesEffect)
        noteFxUserEdit (*p);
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

void ParamSlider::mouseDrag (const juce::MouseEvent& e)
{
    if (isEnabled() && (getParentComponent() == nullptr || getParentComponent()->isEnabled()))
        juce::Slider::mouseDrag (e);
    updateBubble();
}

void ParamSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (EditorPreferences::mouseWheelOff (binding.getParam()))
        return;
    juce::Slider::mouseWheelMove (e, wheel);
    updateBubble();
}
