/*
 * Builds the scale pop-up's six buttons and places them from a fixed row table that also carries
 * the caption paint draws. A click on one of the first four writes its fixed factor to the
 * guiscale preference and asks the owner to return to the design size. The two fit buttons instead
 * compute a scale from the owner's current size. Every click then dismisses the pop-up.
 */
#include "setup/GuiScaleSelect.h"

#include "controls/look/Palette.h"
#include "controls/pages/RowPlacement.h"
#include "model/core/Cparam.h"
#include "model/local/Clocalprefs.h"

namespace
{
const char* const buttonTexts[] = { "Standard", "Medium", "High", "Ultra", "Window Width", "Window Height" };
constexpr float smallestScale = 0.5f;

using K = ControlKind;
// Leaves a 2-pixel margin on each side, matching the x of 2 in every row.
constexpr int across = GuiScaleSelect::width - 4;
// clang-format off
const ControlRow rowTable[] = {
    // kind          id            text            bounds
    { K::component, "scale",      nullptr,        { 2, 3, across, 26 } },
    { K::component, "scale",      nullptr,        { 2, 33, across, 26 } },
    { K::component, "scale",      nullptr,        { 2, 63, across, 26 } },
    { K::component, "scale",      nullptr,        { 2, 93, across, 26 } },
    { K::caption,   "fitCaption", "Fit current:", { 2, 118, across, 18 } },
    { K::component, "fitWidth",   nullptr,        { 2, 134, across, 32 } },
    { K::component, "fitHeight",  nullptr,        { 2, 170, across, 32 } },
};
// clang-format on
} // namespace

std::span<const ControlRow> GuiScaleSelect::rows() { return rowTable; }

GuiScaleSelect::GuiScaleSelect (Clocalprefs& preferences, juce::Component& ownerComponent, std::function<void()> toDesignSize)
    : prefs (preferences), owner (&ownerComponent), returnToDesignSize (std::move (toDesignSize))
{
    // Each callback captures its own index: 0 to 3 are the fixed factors, 4 fits by width and 5 by
    // height.
    for (size_t i = 0; i < std::size (buttonTexts); ++i)
        addButton (buttons, std::make_unique<xButton>(), [this, i] { choose (i); }).setButtonText (juce::translate (buttonTexts[i]));
    setSize (width, height);
}

GuiScaleSelect::~GuiScaleSelect() = default;

float GuiScaleSelect::fitScale (float pixels, bool byWidth)
{
    // A window about half the design or smaller takes the smallest scale.
    const float threshold = byWidth ? 577.0f : 356.0f;
    // A 1758-pixel width gives 1758 / 1172 = 1.5. A 300-pixel height is under 356, so it gives
    // 0.5.
    return pixels > threshold ? pixels / (float) (byWidth ? designWidth : designHeight) : smallestScale;
}

void GuiScaleSelect::chooseFixed (float factor)
{
    // The same scale again is applied again: the window goes back to the design size anyway.
    auto* scale = prefs.guiscale;
    // When the new factor stores the same value as before, the value is posted again. Listeners
    // then still react, and the window is resized back.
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
    // The owner is read through a safe pointer, so a deleted owner skips the fit and only
    // dismisses.
    if (owner != nullptr && (button == 4 || button == 5))
    {
        const bool byWidth = button == 4;
        const float desktop = juce::Desktop::getInstance().getGlobalScaleFactor();
        // The owner's logical size times the desktop scale gives the real pixels that fitScale
        // expects.
        const float pixels = (float) (byWidth ? owner->getWidth() : owner->getHeight()) * desktop;
        prefs.guiscale->setFromFloat (fitScale (pixels, byWidth));
    }
    dismiss();
}

void GuiScaleSelect::resized()
{
    // The third element picks which "scale" row of the table the button takes, in table order.
    for (int i = 0; i < (int) factors.size(); ++i)
        placeParts (rowTable, { { "scale", buttons[(size_t) i].get(), i } });
    placeParts (rowTable, { { "fitWidth", buttons[4].get() }, { "fitHeight", buttons[5].get() } });
}

void GuiScaleSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
    const auto& caption = findRow (rowTable, "fitCaption");
    g.drawText (caption.text, caption.bounds, juce::Justification::centred);
}
