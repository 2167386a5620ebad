// A picture key for momentary functions.
#include "controls/buttons/holdButton.h"

#include "controls/buttons/iButton.h"

holdButton::holdButton (const juce::Image& normal, const juce::Image& pressed)
    : size (normal.getWidth(), normal.getHeight())
{
    setButtonPictures (*this, normal, pressed);
}
