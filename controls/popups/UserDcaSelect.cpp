// The spill bank's DCA choice (see UserDcaSelect.h).
#include "controls/popups/UserDcaSelect.h"

#include "controls/look/Palette.h"
#include "controls/pages/RowPlacement.h"
#include "controls/popups/ScribbleTextColours.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"

namespace
{
// The spill bank is the last of the user banks.
constexpr int spillBank = userBankCount - 1;

using K = ControlKind;
// clang-format off
const ControlRow rowTable[] = {
    // kind          id     text     bounds
    { K::component, "dca", nullptr, { 2, 3, 43, 32 } },
    { K::component, "dca", nullptr, { 47, 3, 43, 32 } },
    { K::component, "dca", nullptr, { 92, 3, 43, 32 } },
    { K::component, "dca", nullptr, { 137, 3, 43, 32 } },
    { K::component, "dca", nullptr, { 182, 3, 43, 32 } },
    { K::component, "dca", nullptr, { 227, 3, 43, 32 } },
    { K::component, "dca", nullptr, { 272, 3, 43, 32 } },
    { K::component, "dca", nullptr, { 317, 3, 43, 32 } },
};
// clang-format on

int dcaColour (const Croot& console, int dca)
{
    // Gives colour 0 when the DCA group, its config or its colour is missing.
    const auto* group = console.dcas[dca];
    return group != nullptr && group->config != nullptr && group->config->color != nullptr ? group->config->color->getValue() : 0;
}
} // namespace

std::span<const ControlRow> UserDcaSelect::rows() { return rowTable; }

UserDcaSelect::UserDcaSelect (Croot& consoleRoot, bool switchToSpillBank)
    : console (consoleRoot), switchToSpill (switchToSpillBank)
{
    for (int d = 0; d < dcaButtons; ++d)
    {
        // The choice is written first; dismiss comes last, as PopupPanel requires.
        auto& button = addButton (buttons, std::make_unique<xButton> ("DCA " + juce::String (d + 1), juce::Colour (Palette::accent)), [this, d] {
            activate (d);
            dismiss();
        });
        // The text takes the DCA's scribble colour mod 8, so colour 9 draws as colour 1. The same
        // colour is used lit and unlit.
        const juce::Colour text (scribbleTextColour (dcaColour (console, d)));
        button.setColour (juce::TextButton::textColourOnId, text);
        button.setColour (juce::TextButton::textColourOffId, text);
        // A click toggles the button at once; the next layout resets every button from
        // "activedca".
        button.setClickingTogglesState (true);
    }
    setSize (width, height);
}

void UserDcaSelect::resized()
{
    // With no prefs, active is -1, so no button is lit.
    const int active = console.guiprefs != nullptr ? console.guiprefs->activedca->getValue() : -1;
    for (int d = 0; d < dcaButtons; ++d)
    {
        placeParts (rowTable, { { "dca", buttons[(size_t) d].get(), d } });
        buttons[(size_t) d]->setToggleState (d == active, juce::dontSendNotification);
    }
}

void UserDcaSelect::activate (int dca)
{
    auto* prefs = console.guiprefs;
    if (prefs == nullptr)
        return;
    // The DCA is set in every case; the bank switches only when the box was opened for it.
    prefs->activedca->setValue (dca);
    if (! switchToSpill)
        return;
    // The bank left is remembered only when it lies below the spill bank. From bank 2, lastbank
    // becomes 2. A second pick made while already on the spill bank keeps the earlier way back.
    if (prefs->activebank->getValue() < spillBank)
        prefs->lastbank->setValue (prefs->activebank->getValue());
    prefs->activebank->setValue (spillBank);
}

