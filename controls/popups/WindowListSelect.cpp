// The column of window buttons (see WindowListSelect.h).
#include "controls/popups/WindowListSelect.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "controls/look/Palette.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/seams/ConsoleConnection.h"

#include <algorithm>

namespace
{
bool windowIsOpen (const Croot& console, int slot)
{
    if (console.guiprefs == nullptr || slot < 0 || slot >= windowSlotCount)
        return false;
    return console.guiprefs->windows[slot]->actpage->getValue() == 1;
}
} // namespace

WindowListSelect::WindowListSelect (PageActions& pageActions, Croot& consoleRoot, std::span<const WindowChoice> list,
                                    int height)
    : actions (pageActions), console (consoleRoot), choices (list)
{
    for (size_t k = 0; k < choices.size(); ++k)
    {
        const auto& choice = choices[k];
        auto& button = addButton (buttons, std::make_unique<xButton> (choice.label, juce::Colour (Palette::accent)),
                                  [this, k] { choose (k); });
        button.setClickingTogglesState (true);
        button.setToggleState (windowIsOpen (console, choice.windowSlot), juce::dontSendNotification);
    }
    setSize (72, height);
}

void WindowListSelect::resized()
{
    for (size_t k = 0; k < buttons.size(); ++k)
        buttons[k]->setBounds (2, 3 + 32 * (int) k, std::max (0, getWidth() - 4), 26);
}

void WindowListSelect::choose (size_t k)
{
    // Opening a window may ask a question first (the analyser offline), whose message
    // loop can delete the box: the box closes first, and nothing of it is used after.
    const auto window = choices[k].window;
    const bool refused = choices[k].needsConsole && ! isConsoleLinkConnected();
    auto& windowActions = actions;
    dismiss();
    if (refused)
        showInfoBox ("RTA not available!", "Go online...");
    else
        windowActions.showWindow (window);
}
