// The strips' shared switches (see StripSwitches.h).
#include "surface/StripSwitches.h"

#include "controls/buttons/iButton.h"
#include "controls/look/Palette.h"
#include "controls/pages/PageActions.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"

std::unique_ptr<xFader> makeBarSlider (bool centreDetent)
{
    // Dragging the bar never scrolls the desk viewport.
    auto bar = std::make_unique<xFader> (0);
    bar->setViewportIgnoreDragFlag (true); // a drag on a control never scrolls the desk
    bar->setSliderStyle (juce::Slider::LinearBar);
    bar->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    bar->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (Palette::accent));
    bar->setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (Palette::outline));
    bar->setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (Palette::outline));
    // With a centre detent the background colour is set fully transparent.
    if (centreDetent)
        bar->setColour (juce::Slider::backgroundColourId, juce::Colour (0x00000000));
    return bar;
}

std::unique_ptr<xButton> makeThumbnailSwitch()
{
    auto b = std::make_unique<xButton>();
    // All colours but the lit text are transparent, so only the thumbnail underneath shows.
    for (auto id : { juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId, juce::TextButton::textColourOffId })
        b->setColour (id, juce::Colour (0x00000000));
    b->setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::accent));
    // Acts on mouse down rather than on release.
    b->setTriggeredOnMouseDown (true);
    return b;
}

void clickStripSwitch (juce::Button& button, ChannelTab::Tab tab, int strip, Croot& console, PageActions* actions)
{
    const auto mods = juce::ModifierKeys::getCurrentModifiers();
    // With Ctrl or the popup-menu button, only the parameter is toggled; a button of any other
    // type does nothing, and neither tab nor selection changes.
    if (mods.isCtrlDown() || mods.isPopupMenu())
    {
        if (auto* picture = dynamic_cast<iButton*> (&button))
            picture->toggleParam();
        else if (auto* text = dynamic_cast<xButton*> (&button))
            text->toggleParam();
        return;
    }
    // Without actions the tab is not shown, but the strip is still selected when the selection
    // node exists.
    if (actions != nullptr)
        actions->showChannelTab (tab);
    if (console.selidx != nullptr)
        console.selidx->setValue (strip);
}
