#include "app/windows/EmptyPage.h"

#include "controls/look/Palette.h"

namespace
{
constexpr juce::uint32 moduleBackground = Palette::panel;
constexpr juce::uint32 moduleOutline = Palette::windowFrame;
constexpr float outlineThickness = 2.0f;
} // namespace

EmptyPage::EmptyPage (int width, int height, bool keeps)
    : pageWidth (width), pageHeight (height), keepsOwnSize (keeps)
{
    setOpaque (true);
    setSize (width, height);
}

void EmptyPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (moduleBackground));
    g.setColour (juce::Colour (moduleOutline));
    g.drawRect (getLocalBounds().toFloat(), outlineThickness);
}

void EmptyPage::resized()
{
    // A section sets its own size when it is laid out, whatever its window gave it.
    if (keepsOwnSize)
        setSize (pageWidth, pageHeight);
}
