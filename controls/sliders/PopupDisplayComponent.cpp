// The value bubble of a slider (see PopupDisplayComponent.h).
#include "controls/sliders/PopupDisplayComponent.h"

PopupDisplayComponent::PopupDisplayComponent (juce::Slider& s, bool toFront)
    : owner (s), font (s.getLookAndFeel().getSliderPopupFont (s)), comesToFront (toFront)
{
    setOpaque (false);
    setAlwaysOnTop (true);
    setAllowedPlacement (owner.getLookAndFeel().getSliderPopupPlacement (owner));
}

void PopupDisplayComponent::updatePosition (const juce::String& newText)
{
    text = newText;
    setPosition (&owner);
    if (comesToFront)
        toFront (false);
    repaint();
}

void PopupDisplayComponent::getContentSize (int& width, int& height)
{
    width = (int) std::ceil (font.getStringWidthFloat (text)) + 18;
    height = (int) (font.getHeight() * 1.6f);
}

void PopupDisplayComponent::paintContent (juce::Graphics& g, int width, int height)
{
    g.setFont (font);
    g.setColour (owner.findColour (juce::TooltipWindow::textColourId, true));
    g.drawFittedText (text, juce::Rectangle<int> (width, height), juce::Justification::centred, 1);
}
