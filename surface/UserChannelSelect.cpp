// The user fader bank editor (see UserChannelSelect.h).
#include "surface/UserChannelSelect.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowPlacement.h"
#include "model/console/Cchannel.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/UserBankEdit.h"

#include <algorithm>

namespace
{
// 64 channels fill four lines of sixteen plates; the remaining 16 strips fill two lines of eight.
constexpr int allStrips = 80;
constexpr int dcaCount = 8;
constexpr uint32_t blankTextOn = Palette::buttonText;

// Every plate row has the id "plate", and resized picks the k-th one for strip k.
std::vector<ControlRow> makeRows()
{
    using K = ControlKind;
    // The plates: channels 1-64 in four lines of sixteen, the other strips in two lines of eight.
    constexpr int lineTops[] = { 3, 38, 73, 108, 143, 178 };
    std::vector<ControlRow> rows;
    for (int s = 0; s < allStrips; ++s)
    {
        const int line = s < 64 ? s / 16 : 4 + (s - 64) / 8;
        const int column = s < 64 ? s % 16 : (s - 64) % 8;
        const juce::Rectangle<int> bounds { 2 + 45 * column, lineTops[line], UserChannelSelect::plateWidth, UserChannelSelect::plateHeight };
        rows.push_back ({ K::component, "plate", nullptr, bounds });
    }
    // clang-format off
    rows.insert (rows.end(), {
        // Banks 1-8 only: the bank's name, and Blank, Init Bank (or Init Name) and Clear All.
        // kind          id             text          bounds
        { K::caption,   "nameCaption", "Bank Name:", { 542, 148, 88, 20 } },
        { K::component, "name",        nullptr,      { 632, 148, 88, 20 } },
        { K::component, "blank",       nullptr,      { 407, 178, 88, 32 } },
        { K::component, "init",        nullptr,      { 542, 178, 88, 32 } },
        { K::component, "clear",       nullptr,      { 632, 178, 88, 32 } },
    });
    // clang-format on
    return rows;
}
} // namespace

std::span<const ControlRow> UserChannelSelect::rows()
{
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

UserChannelSelect::UserChannelSelect (Croot& consoleRoot, Clocal& localRoot, int index)
    : console (consoleRoot), local (localRoot), bankIndex (std::clamp (index, 0, spillBank))
{
    addPlates();
    if (bankIndex != spillBank)
        addBankButtons();
    setSize (width, bankIndex == spillBank ? spillHeight : height);
}

void UserChannelSelect::popupClosing()
{
    // Only an editor that was used sorted anything; one closed untouched leaves no change.
    if (local.activechannelsort->getValue() != 0)
        local.activechannelsort->setValue (0);
}

// bank() dereferences console.guiprefs without a check, so guiprefs must exist whenever a bank is
// read or edited.
Cuserbank& UserChannelSelect::bank() const { return *console.guiprefs->banks[bankIndex]; }

void UserChannelSelect::addPlates()
{
    // The spill bank shows Croot::stripCount plates, and every other bank shows allStrips plates.
    const int count = bankIndex == spillBank ? Croot::stripCount : allStrips;
    for (int s = 0; s < count; ++s)
    {
        auto plate = std::make_unique<NameField> (console, s, false, true);
        addAndMakeVisible (*plate);
        plate->setChannel (s);
        // Every plate click runs through edit, so the sorting flag is set and the plates are
        // redrawn from the bank afterwards.
        plate->getButton()->onClick = [this, s] { edit ([this, s] { plateClicked (s); }); };
        plates.push_back (std::move (plate));
    }
}

void UserChannelSelect::addBankButtons()
{
    blankButton = &addButton (bankButtons, std::make_unique<xButton> ("Blank", juce::Colour (blankTextOn)),
                              [this] { edit ([this] { UserBankEdit::appendBlank (bank()); }); });
    blankButton->setToggleState (true, juce::dontSendNotification);
    // Banks below builtInUserBankCount get "Init Bank"; the rest get "Init Name". restoreBank
    // makes the same split.
    const bool builtIn = bankIndex < builtInUserBankCount;
    initButton = &addButton (bankButtons, std::make_unique<xButton> (builtIn ? "Init Bank" : "Init Name", juce::Colour (Palette::accent)),
                             [this] { edit ([this] { restoreBank(); }); });
    clearButton = &addButton (bankButtons, std::make_unique<xButton> ("Clear All", juce::Colour (Palette::accent)),
                              [this] { edit ([this] { UserBankEdit::clear (bank()); }); });
    clearButton->setToggleState (true, juce::dontSendNotification);

    nameBox = std::make_unique<xTextbox>();
    addAndMakeVisible (*nameBox);
    // The name box edits the bank's name parameter directly, limited to 12 characters.
    nameBox->attachParam (bank().name);
    nameBox->setInputRestrictions (12);
}

void UserChannelSelect::showBank()
{
    // Each plate is lit exactly when UserBankEdit::contains finds its strip in the bank.
    for (int s = 0; s < plateCount(); ++s)
        getPlate (s).setToggleState (UserBankEdit::contains (bank(), s), juce::dontSendNotification);
}

void UserChannelSelect::resized()
{
    for (int s = 0; s < plateCount(); ++s)
        placeParts (rows(), { { "plate", plates[(size_t) s].get(), s } });
    showBank();
    placeParts (rows(), { { "name", nameBox.get() }, { "blank", blankButton }, { "init", initButton }, { "clear", clearButton } });
}

void UserChannelSelect::paint (juce::Graphics& g)
{
    PopupPanel::paint (g);
    if (bankIndex == spillBank)
        return;
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (uiFont (14.0f));
    const auto& caption = findRow (rows(), "nameCaption");
    g.drawText (caption.text, caption.bounds, juce::Justification::centredRight, false);
}

void UserChannelSelect::assignToActiveDca (int strip, bool member)
{
    auto* prefs = console.guiprefs;
    auto* channel = console.strips[strip];
    if (channel == nullptr || channel->grp == nullptr)
        return;
    // The active DCA is clamped to 0..7 and picks one bit. With active DCA 2 the bit is 4: a mask
    // of 1 becomes 5 when adding, and 5 goes back to 1 when removing.
    const int bit = 1 << std::clamp (prefs->activedca->getValue(), 0, dcaCount - 1);
    const int mask = channel->grp->dca->getValue();
    channel->grp->dca->setValue (member ? mask | bit : mask & ~bit);

    // The console moves a linked partner along; its plate shows that at once.
    if (isSwitchOn (channel->link))
        if (const int partner = strip % 2 == 0 ? strip + 1 : strip - 1; partner < plateCount())
            getPlate (partner).setToggleState (member, juce::dontSendNotification);

    // The fader section rebuilds the spill bank from the masks when the active DCA is posted.
    prefs->activedca->repostValue();
}

void UserChannelSelect::restoreBank()
{
    // Built-in banks are emptied and refilled with their built-in contents. Every bank gets its
    // default name, and committing the text writes it to the bank's name parameter.
    if (bankIndex < builtInUserBankCount)
    {
        bank().count->setValue (0);
        initUserBank (*console.guiprefs, bankIndex);
    }
    nameBox->setText (gUserBankDefaultNames[bankIndex], true);
    nameBox->commitText();
}

void UserChannelSelect::plateClicked (int strip)
{
    // lit is the plate's state as the click left it, so lit means "add" and unlit means "remove".
    const bool lit = getPlate (strip).getToggleState();
    if (bankIndex == spillBank)
        return assignToActiveDca (strip, lit);
    if (lit)
    {
        // When the bank will not take the strip, the plate goes dark again.
        if (! UserBankEdit::appendStrip (bank(), strip))
            getPlate (strip).setToggleState (false, juce::dontSendNotification);
    }
    else
        UserBankEdit::removeStrip (bank(), strip);
}

void UserChannelSelect::edit (const std::function<void()>& change)
{
    // The sorting flag is set before the change, and popupClosing clears it again when the editor
    // closes.
    local.activechannelsort->setValue (1);
    change();

    // A bank read from a file may name a strip twice: after any edit the plates show the list.
    if (bankIndex != spillBank)
        showBank();
}
