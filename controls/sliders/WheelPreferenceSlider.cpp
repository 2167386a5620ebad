// A plain slider whose wheel obeys the preference (see WheelPreferenceSlider.h).
#include "controls/sliders/WheelPreferenceSlider.h"

#include "controls/sliders/EditorPreferences.h"

void WheelPreferenceSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (EditorPreferences::mouseWheelOff (preferenceNode != nullptr ? preferenceNode() : nullptr))
        juce::Component::mouseWheelMove (e, wheel);
    else
        juce::Slider::mouseWheelMove (e, wheel);
}
