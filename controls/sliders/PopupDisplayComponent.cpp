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
    // The framework's bubble window reaches past its arrow's tip by the distance less the arrow,
    // so pointed at the slider it would lie over the slider's edge; a window there takes the
    // mouse from the slider under it (a thin send bar lost its middle to its own bubble).
    // Pointed at the slider widened by that much, it stops at the slider's edge.
    constexpr int distance = 15, arrow = 10;
    const auto target = getParentComponent() != nullptr
                            ? getParentComponent()->getLocalArea (&owner, owner.getLocalBounds())
                            : owner.getScreenBounds().transformedBy (getTransform().inverted());
    text = newText;
    setPosition (target.expanded (distance - arrow), distance, arrow);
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
