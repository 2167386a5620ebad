// A picture button bound to one on/off parameter (see SwitchButton): the pressed picture shows
// while it is held or lit (value 1); a click toggles the parameter once bound.
#pragma once

#include "controls/buttons/SwitchButton.h"

class iButton : public SwitchButton<juce::ImageButton>
{
public:
    iButton();

    /** Normal picture, the same at 0.8 opacity under the mouse, pressed picture while down or
        lit. The button takes the normal picture's size; the pictures scale with later bounds,
        keeping their proportions. */
    void setImages (const juce::Image& normal, const juce::Image& pressed);

    juce::Point<int> imageSize() const noexcept { return imageSizeValue; }

private:
    juce::Point<int> imageSizeValue;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iButton)
};

/** The picture set every picture button uses (iButton, holdButton). */
void setButtonPictures (juce::ImageButton& button, const juce::Image& normal, const juce::Image& pressed);
