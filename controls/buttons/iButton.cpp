// A picture button bound to one on/off parameter.
#include "controls/buttons/iButton.h"

using namespace juce;

void setButtonPictures (ImageButton& button, const Image& normal, const Image& pressed)
{
    const Colour none;
    // The button resizes to the picture, rescales with later bounds and keeps proportions; a zero
    // alpha threshold makes the whole area take clicks.
    button.setImages (true, true, true, normal, 1.0f, none, normal, 0.8f, none, pressed, 1.0f, none, 0.0f);
}

iButton::iButton() : SwitchButton ("iButton") {}

void iButton::setImages (const Image& normal, const Image& pressed)
{
    // Stored here so imageSize() still reports the picture's size after the owner lays the button
    // out.
    imageSizeValue = { normal.getWidth(), normal.getHeight() };
    setButtonPictures (*this, normal, pressed);
}
