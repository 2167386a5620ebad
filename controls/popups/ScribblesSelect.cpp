// The scribble-icon pop-up (see ScribblesSelect.h).
#include "controls/popups/ScribblesSelect.h"

#include "controls/images/ScribbleIcons.h"
#include "controls/look/Palette.h"
#include "controls/pages/RowPlacement.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Croot.h"

namespace
{
/** How far cell i lies from the first: the cells go in lines of eleven. */
juce::Point<int> cellOffset (int i)
{
    return { ScribblesSelect::cellStep * (i % ScribblesSelect::columns), ScribblesSelect::cellStep * (i / ScribblesSelect::columns) };
}

// The icon rows go in button order, so the i-th "icon" row is button i's; the one frame row
// follows them all.
std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows;
    // Each icon's button in the middle of its cell.
    for (int i = 0; i < ScribblesSelect::buttonCount; ++i)
        rows.push_back ({ ControlKind::component, "icon", nullptr, juce::Rectangle<int> (14, 13, 36, 36) + cellOffset (i) });
    // Painted around the cell of the strip's current icon.
    rows.push_back ({ ControlKind::frame, "selection", nullptr, { 2, 2, ScribblesSelect::cellStep, ScribblesSelect::cellStep } });
    return rows;
}
} // namespace

std::span<const ControlRow> ScribblesSelect::rows()
{
    // Built once, on the first call; the returned span points into this lasting table.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

ScribblesSelect::ScribblesSelect (Croot& consoleRoot) : console (consoleRoot)
{
    for (int i = 0; i < buttonCount; ++i)
    {
        // Each button is made with its own index, and that same index picks its image, so button i
        // shows icon i.
        auto& button = addButton (buttons, std::make_unique<iButton>(), [this, i] { iconClicked (i); });
        const auto icon = getScribbleIcon (i);
        button.setImages (icon, icon);
    }
    setSize (width, height);
}

Cparam* ScribblesSelect::selectedIcon() const
{
    // With no valid strip, or a strip without a config, there is no icon: nothing is lit, and a
    // click writes nothing.
    const int strip = console.selectedStrip();
    if (strip < 0 || strip >= Croot::stripCount || console.strips[strip] == nullptr)
        return nullptr;
    const auto* config = console.strips[strip]->config;
    return config != nullptr ? config->icon : nullptr;
}

int ScribblesSelect::selectedCell() const
{
    const auto* icon = selectedIcon();
    // Icon values count from 1, so value 1 is cell 0 and value 75 is cell 74; 0 or anything above
    // 75 gives -1.
    const int cell = icon != nullptr ? icon->getValue() - 1 : -1;
    return cell >= 0 && cell < buttonCount ? cell : -1;
}

void ScribblesSelect::resized()
{
    // Reads the model on each layout and lights only the current icon's button.
    const int selected = selectedCell();
    for (int i = 0; i < buttonCount; ++i)
    {
        placeParts (rows(), { { "icon", buttons[(size_t) i].get(), i } });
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
    // The frame is moved to the selected cell: for cell 12, (2, 2, 58, 58) becomes (60, 60, 58,
    // 58).
    g.drawRect (findRow (rows(), "selection").bounds + cellOffset (selected), 2);
}

void ScribblesSelect::iconClicked (int i)
{
    // Writes i + 1, so cell 0 stores value 1; the box closes even when no strip took the value.
    if (auto* icon = selectedIcon())
        icon->setValue (i + 1);
    resized();
    repaint();
    dismiss();
}
