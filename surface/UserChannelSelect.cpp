// The user fader bank editor (see UserChannelSelect.h).
#include "surface/UserChannelSelect.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "model/console/Cchannel.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/UserBankEdit.h"

#include <algorithm>

namespace
{
constexpr int allStrips = 80;
constexpr int dcaCount = 8;
constexpr uint32_t blankTextOn = Palette::buttonText;
} // namespace

UserChannelSelect::UserChannelSelect (Croot& consoleRoot, Clocal& localRoot, int index)
    : console (consoleRoot), local (localRoot), bankIndex (std::clamp (index, 0, spillBank))
{
    addPlates();
    if (bankIndex != spillBank)
        addBankButtons();
    setSize (722, bankIndex == spillBank ? 176 : 212);
}

void UserChannelSelect::popupClosing()
{
    // Only an editor that was used sorted anything; one closed untouched leaves no change.
    if (local.activechannelsort->getValue() != 0)
        local.activechannelsort->setValue (0);
}

Cuserbank& UserChannelSelect::bank() const { return *console.guiprefs->banks[bankIndex]; }

void UserChannelSelect::addPlates()
{
    const int count = bankIndex == spillBank ? Croot::stripCount : allStrips;
    for (int s = 0; s < count; ++s)
    {
        auto plate = std::make_unique<NameField> (console, s, false, true);
        addAndMakeVisible (*plate);
        plate->setChannel (s);
        plate->getButton()->onClick = [this, s] { edit ([this, s] { plateClicked (s); }); };
        plates.push_back (std::move (plate));
    }
}

void UserChannelSelect::addBankButtons()
{
    blankButton = &addButton (bankButtons, std::make_unique<xButton> ("Blank", juce::Colour (blankTextOn)),
                              [this] { edit ([this] { UserBankEdit::appendBlank (bank()); }); });
    blankButton->setToggleState (true, juce::dontSendNotification);
    const bool builtIn = bankIndex < builtInUserBankCount;
    initButton = &addButton (bankButtons, std::make_unique<xButton> (builtIn ? "Init Bank" : "Init Name", juce::Colour (Palette::accent)),
                             [this] { edit ([this] { restoreBank(); }); });
    clearButton = &addButton (bankButtons, std::make_unique<xButton> ("Clear All", juce::Colour (Palette::accent)),
                              [this] { edit ([this] { UserBankEdit::clear (bank()); }); });
    clearButton->setToggleState (true, juce::dontSendNotification);

    nameBox = std::make_unique<xTextbox>();
    addAndMakeVisible (*nameBox);
    nameBox->attachParam (bank().name);
    nameBox->setInputRestrictions (12);
}

juce::Rectangle<int> UserChannelSelect::plateBounds (int s)
{
    static constexpr int rowTops[] = { 3, 38, 73, 108, 143, 178 };
    const int row = s < 64 ? s / 16 : 4 + (s - 64) / 8;
    const int column = s < 64 ? s % 16 : (s - 64) % 8;
    return { 2 + 45 * column, rowTops[std::clamp (row, 0, 5)], plateWidth, plateHeight };
}

void UserChannelSelect::showBank()
{
    for (int s = 0; s < plateCount(); ++s)
        getPlate (s).setToggleState (UserBankEdit::contains (bank(), s), juce::dontSendNotification);
}

void UserChannelSelect::resized()
{
    for (int s = 0; s < plateCount(); ++s)
        plates[(size_t) s]->setBounds (plateBounds (s));
    showBank();
    if (bankIndex == spillBank)
        return;
    blankButton->setBounds (407, 178, 88, 32);
    initButton->setBounds (542, 178, 88, 32);
    clearButton->setBounds (632, 178, 88, 32);
    nameBox->setBounds (632, 148, 88, 20);
}

void UserChannelSelect::paint (juce::Graphics& g)
{
    PopupPanel::paint (g);
    if (bankIndex == spillBank)
        return;
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (uiFont (14.0f));
    g.drawText ("Bank Name:", 542, 148, 88, 20, juce::Justification::centredRight, false);
}

void UserChannelSelect::assignToActiveDca (int strip, bool member)
{
    auto* prefs = console.guiprefs;
    auto* channel = console.strips[strip];
    if (channel == nullptr || channel->grp == nullptr)
        return;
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
    const bool lit = getPlate (strip).getToggleState();
    if (bankIndex == spillBank)
        return assignToActiveDca (strip, lit);
    if (lit)
    {
        if (! UserBankEdit::appendStrip (bank(), strip))
            getPlate (strip).setToggleState (false, juce::dontSendNotification);
    }
    else
        UserBankEdit::removeStrip (bank(), strip);
}

void UserChannelSelect::edit (const std::function<void()>& change)
{
    local.activechannelsort->setValue (1);
    change();

    // A bank read from a file may name a strip twice: after any edit the plates show the list.
    if (bankIndex != spillBank)
        showBank();
}
