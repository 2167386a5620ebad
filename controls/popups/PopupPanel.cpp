// The shared frame of the selection pop-ups (see PopupPanel.h).
#include "controls/popups/PopupPanel.h"

#include "controls/look/Palette.h"

PopupPanel::PopupPanel() { setAlwaysOnTop (true); }

void PopupPanel::paint (juce::Graphics& g) { g.fillAll (juce::Colour (Palette::panel)); }

void PopupPanel::dismiss()
{
    if (auto* box = getParentComponent())
        box->exitModalState (0);
}

void launchPopup (std::unique_ptr<juce::Component> panel, juce::Component& clicked)
{
    juce::CallOutBox::launchAsynchronously (std::move (panel), clicked.getScreenBounds(), nullptr);
}
