// The scribble-icon pop-up (see ScribblesSelect.h).
#include "controls/popups/ScribblesSelect.h"

#include "controls/images/ScribbleIcons.h"
#include "controls/look/Palette.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Croot.h"

ScribblesSelect::ScribblesSelect (Croot& consoleRoot) : console (consoleRoot)
{
    for (int i = 0; i < buttonCount; ++i)
    {
        auto& button = addButton (buttons, std::make_unique<iButton>(), [this, i] { iconClicked (i); });
        const auto icon = getScribbleIcon (i);
        button.setImages (icon, icon);
    }
    setSize (642, 408);
}

Cparam* ScribblesSelect::selectedIcon() const
{
    const int strip = console.selectedStrip();
    if (strip < 0 || strip >= Croot::stripCount || console.strips[strip] == nullptr)
        return nullptr;
    const auto* config = console.strips[strip]->config;
    return config != nullptr ? config->icon : nullptr;
}

int ScribblesSelect::selectedCell() const
{
    const auto* icon = selectedIcon();
    const int cell = icon != nullptr ? icon->getValue() - 1 : -1;
    return cell >= 0 && cell < buttonCount ? cell : -1;
}

void ScribblesSelect::resized()
{
    const int selected = selectedCell();
    for (int i = 0; i < buttonCount; ++i)
    {
        buttons[(size_t) i]->setBounds (14 + cellStep * (i % columns), 13 + cellStep * (i / columns), 36, 36);
        buttons[(size_t) i]->setToggleState (i == selected, juce::dontSendNotification);
    }
}

void ScribblesSelect::paint (juce::Graphics& g)
{
    PopupPanel::paint (g);
    const int selected = selectedCell();
    if (selected < 0)
        return;
    g.setColour (juce::Colour (Palette::accent));
    g.drawRect (2 + cellStep * (selected % columns), 2 + cellStep * (selected / columns), cellStep, cellStep, 2);
}

void ScribblesSelect::iconClicked (int i)
{
    if (auto* icon = selectedIcon())
        icon->setValue (i + 1);
    resized();
    repaint();
    dismiss();
}
