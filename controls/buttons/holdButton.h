// A picture key for momentary functions (transport): each press posts one click at once.
#pragma once

#include "controls/buttons/PressClick.h"

class holdButton : public PressClick<juce::ImageButton>
{
public:
    holdButton (const juce::Image& normal, const juce::Image& pressed);

    juce::Point<int> imageSize() const noexcept { return size; }

private:
    juce::Point<int> size;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (holdButton)
};
