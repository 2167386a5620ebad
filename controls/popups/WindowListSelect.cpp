// The column of window buttons (see WindowListSelect.h).
#include "controls/popups/WindowListSelect.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "controls/look/Palette.h"
#include "controls/pages/RowPlacement.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/seams/ConsoleConnection.h"

namespace
{
using K = ControlKind;
constexpr int across = WindowListSelect::width - 4;
// clang-format off
const ControlRow rowTable[] = {
    // kind          id        text     bounds
    { K::component, "window", nullptr, { 2, 3, across, 26 } },
    { K::component, "window", nullptr, { 2, 35, across, 26 } },
    { K::component, "window", nullptr, { 2, 67, across, 26 } },
    { K::component, "window", nullptr, { 2, 99, across, 26 } },
    { K::component, "window", nullptr, { 2, 131, across, 26 } },
    { K::component, "window", nullptr, { 2, 163, across, 26 } },
    { K::component, "window", nullptr, { 2, 195, across, 26 } },
    { K::component, "window", nullptr, { 2, 227, across, 26 } },
    { K::component, "window", nullptr, { 2, 259, across, 26 } },
};
// clang-format on

bool windowIsOpen (const Croot& console, int slot)
{
    if (console.guiprefs == nullptr || slot < 0 || slot >= windowSlotCount)
        return false;
    return console.guiprefs->windows[slot]->actpage->getValue() == 1;
}
} // namespace

std::span<const ControlRow> WindowListSelect::rows() { return rowTable; }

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
        button.setToggleState (windowIsOpen (console, actions.windowSlot (choice.window)), juce::dontSendNotification);
        const int bank = choice.bankName ? actions.windowUserBank (choice.window) : -1;
        if (console.guiprefs != nullptr && bank >= 0 && bank < userBankCount)
            button.setButtonText (console.guiprefs->banks[bank]->name->textCopy());
    }
    setSize (width, height);
}

void WindowListSelect::resized()
{
    for (size_t k = 0; k < buttons.size(); ++k)
        placeParts (rowTable, { { "window", buttons[k].get(), (int) k } });
}

void WindowListSelect::choose (size_t k)
{
    // A window the console's data alone fills is refused offline with a word, asked once the
    // box is gone (a box over a pop-up's box would take the keyboard from it).
    if (choices[k].needsConsole && ! isConsoleLinkConnected())
    {
        dismissThen ([] { showInfoBox ("RTA not available!", "Go online..."); });
        return;
    }
    // The box closes before the window opens and takes the keyboard, and nothing of the panel
    // is used after: whatever runs while the window opens may delete it.
    const auto window = choices[k].window;
    auto& windowActions = actions;
    dismiss();
    windowActions.showWindow (window);
}
