#include "setup/GuiScaleSelect.h"

#include "controls/look/Palette.h"
#include "model/core/Cparam.h"
#include "model/local/Clocalprefs.h"

namespace
{
const char* const buttonTexts[] = { "Standard", "Medium", "High", "Ultra", "Window Width", "Window Height" };
constexpr float smallestScale = 0.5f;
} // namespace

GuiScaleSelect::GuiScaleSelect (Clocalprefs& preferences, juce::Component& ownerComponent, std::function<void()> toDesignSize)
    : prefs (preferences), owner (&ownerComponent), returnToDesignSize (std::move (toDesignSize))
{
    for (size_t i = 0; i < std::size (buttonTexts); ++i)
        addButton (buttons, std::make_unique<xButton>(), [this, i] { choose (i); }).setButtonText (juce::translate (buttonTexts[i]));
    setSize (width, height);
}

GuiScaleSelect::~GuiScaleSelect() = default;

float GuiScaleSelect::fitScale (float pixels, bool byWidth)
{
    // A window about half the design or smaller takes the smallest scale.
    const float threshold = byWidth ? 577.0f : 356.0f;
    return pixels > threshold ? pixels / (float) (byWidth ? designWidth : designHeight) : smallestScale;
}

void GuiScaleSelect::chooseFixed (float factor)
{
    // The same scale again is applied again: the window goes back to the design size anyway.
    auto* scale = prefs.guiscale;
    const int before = scale->getValue();
    scale->setFromFloat (factor);
    if (scale->getValue() == before)
        scale->repostValue();
    if (returnToDesignSize)
        returnToDesignSize();
}

void GuiScaleSelect::choose (size_t button)
{
    if (button < factors.size())
        chooseFixed (factors[button]);
    if (owner != nullptr && (button == 4 || button == 5))
    {
        const bool byWidth = button == 4;
        const float desktop = juce::Desktop::getInstance().getGlobalScaleFactor();
        const float pixels = (float) (byWidth ? owner->getWidth() : owner->getHeight()) * desktop;
        prefs.guiscale->setFromFloat (fitScale (pixels, byWidth));
    }
    dismiss();
}

void GuiScaleSelect::resized()
{
    const int w = juce::jmax (0, getWidth() - 4);
    for (int i = 0; i < 4; ++i)
        buttons[(size_t) i]->setBounds (2, 3 + 30 * i, w, 26);
    buttons[4]->setBounds (2, 134, w, 32);
    buttons[5]->setBounds (2, 170, w, 32);
}

void GuiScaleSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
    g.drawText ("Fit current:", 2, 118, juce::jmax (0, getWidth() - 4), 18, juce::Justification::centred);
}
