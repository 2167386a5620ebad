// A round button with a short bold caption.
#include "controls/buttons/gButton.h"

#include "controls/look/UiFont.h"

using namespace juce;

gButton::gButton() : Button ("gButton") { setTriggeredOnMouseDown (true); }

void gButton::paintButton (Graphics& g, bool, bool) { circle (g); }

void gButton::circle (Graphics& g)
{
    // The disc's size comes from the height alone, leaving a pixel on each side; a height of 2 or
    // less draws nothing.
    const float d = (float) getHeight() - 2.0f;
    if (d <= 0.0f)
        return;
    const bool on = getToggleState();
    g.setColour (findColour (on ? TextButton::buttonOnColourId : TextButton::buttonColourId));
    g.fillEllipse (1.0f, 1.0f, d, d);
    g.setColour (findColour (on ? TextButton::textColourOnId : TextButton::textColourOffId));
    g.drawEllipse (1.0f, 1.0f, d, d, 1.0f);
    // The caption size follows the disc but stops at 14: a 12-pixel disc gets 11.2, a 20-pixel
    // disc 14.
    g.setFont (uiFont (jmin (d - 0.8f, 14.0f), Font::bold));
    g.drawText (getButtonText(), Rectangle<float> (1.0f, 1.0f, d, d), Justification::centred, false);
}
