// The Mixer tab's page (see ChannelMixer.h).
#include "surface/ChannelMixer.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/pages/ChannelPageMakers.h"
#include "model/console/Croot.h"
#include "model/console/StripLabels.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "store/LibraryFiles.h"

#include <algorithm>

namespace
{
using K = ControlKind;

// clang-format off
const ControlRow mixerRows[] = {
    // kind       id       text     bounds                   parameter  look
    { K::panel,   nullptr, nullptr, { 0, 0, 43, 306 },       {},        { .colour = 0xff2f2f2f } },
    { K::panel,   nullptr, nullptr, { 42, 0, 2, 306 },       {},        { .colour = Palette::buttonOff } },
    { K::caption, nullptr, "Bank",  { 3, 132, 36, 16 },      {},        { .bold = true, .justification = juce::Justification::centred } },
    { K::caption, nullptr, "Save",  { 3, 184, 36, 16 },      {},        { .fontSize = 12.0f, .justification = juce::Justification::centred } },
    { K::caption, nullptr, "Load",  { 3, 236, 36, 16 },      {},        { .fontSize = 12.0f, .justification = juce::Justification::centred } },
    { K::caption, nullptr, "Move",  { 3, 288, 36, 16 },      {},        { .fontSize = 12.0f, .justification = juce::Justification::centred } },
    // The selected strip's label under its name plate (the page gives it).
    { K::caption, "stripLabel", nullptr, { 0, 30, 43, 20 },  {},        { .typeface = uiTypefaceName, .fontSize = 12.0f, .ellipsis = true,
                                                                          .justification = juce::Justification::centred } },
    // The selected strip's name plate and level, the bank's buttons above their captions.
    { K::component, "name",  nullptr, { 0, 1, 43, 30 } },
    { K::component, "save",  nullptr, { 2, 150, 36, 36 } },
    { K::component, "load",  nullptr, { 2, 202, 36, 36 } },
    { K::component, "move",  nullptr, { 2, 254, 36, 36 } },
    { K::component, "meter", nullptr, { 1, 44, 43, 80 } },
};
// clang-format on

void setPictures (iButton& button, const char* normal, const char* pressed)
{
    // The normal picture first, then the one shown while pressed.
    button.setImages (getBuiltinImage (normal), getBuiltinImage (pressed));
}
} // namespace

// The same table the page is built from.
std::span<const ControlRow> channelMixerRows() { return mixerRows; }

ChannelMixer::ChannelMixer (const ChannelPageContext& context)
    : ChannelPage (context, mixerRows), nameField (context.console, 0, false, false)
{
    setName ("Mixer");
    // Read each time the caption is drawn, so it follows the selection without being stored.
    setCaptionText ("stripLabel", [this] { return juce::String (stripLabel (console().selectedStrip())); });
    nameField.setActions (&actions());
    placeComponent ("name", nameField);
    // Without a selection index the name plate keeps channel 0 until selectedStripChanged.
    if (console().selidx != nullptr)
        nameField.setChannel (console().selectedStrip());

    setPictures (moveButton, ImageNames::bankMove, ImageNames::bankMoveDown);
    setPictures (saveButton, ImageNames::bankSave, ImageNames::bankSaveDown);
    setPictures (loadButton, ImageNames::bankLoad, ImageNames::bankLoadDown);
    // The toggle state is the mode switch that moveClicked reads.
    moveButton.setClickingTogglesState (true);
    placeComponent ("save", saveButton);
    placeComponent ("load", loadButton);
    placeComponent ("move", moveButton);
    moveButton.onClick = [this] { moveClicked(); };
    // Ends move mode first, then saves the active bank's list under the bank's own name.
    saveButton.onClick = [this] {
        endMoveMode();
        const int bank = activeBank();
        if (auto* store = actions().showFileStore())
            saveBankPreset (*store, console(), bank, juce::String (console().guiprefs->banks[bank]->name->textCopy()));
    };
    // The spill bank is never loaded; only a successful load reposts activebank.
    loadButton.onClick = [this] {
        endMoveMode();
        // The preset is in the model already: the desk lays out the loaded list now.
        auto* store = actions().showFileStore();
        if (const int bank = activeBank(); store != nullptr && bank < spillBank && loadBankPreset (*store, console(), bank))
            console().guiprefs->activebank->repostValue();
    };

    meter.setStereo (true);
    placeComponent ("meter", meter);
    // The left and right levels come from words 0 and 3 of bank 6.
    onMeters ({ selectedStripBank }, [this] {
        meter.setLevel (meterWords().level (selectedStripBank, 0), 0);
        meter.setLevel (meterWords().level (selectedStripBank, 3), 1);
    });
}

ChannelMixer::~ChannelMixer() = default;

// Clamps into 0..spillBank: a stored 12 reads as 8, the spill bank, which Move refuses. Missing
// prefs read as bank 0.
int ChannelMixer::activeBank() const
{
    auto* prefs = console().guiprefs;
    return prefs != nullptr ? std::clamp (prefs->activebank->getValue(), 0, spillBank) : 0;
}

void ChannelMixer::selectedStripChanged (int strip)
{
    nameField.setChannel (strip);
    repaint();
}


// ---- the bank's buttons -----------------------------------------------------------------

void ChannelMixer::endMoveMode()
{
    // Releasing the pointer deletes the mover, and a deleted JUCE component leaves its parent, so
    // the desk is uncovered. No notification is sent, so onClick does not run again.
    mover = nullptr;
    moveButton.setToggleState (false, juce::dontSendNotification);
}

void ChannelMixer::startMoveMode (int bank)
{
    // Any earlier mover is dropped before a new one is made. Without a desk or prefs the button is
    // released and no mode starts.
    mover = nullptr;
    auto* desk = actions().desk();
    auto* prefs = console().guiprefs;
    if (desk == nullptr || prefs == nullptr)
    {
        moveButton.setToggleState (false, juce::dontSendNotification);
        return;
    }
    auto& edited = *prefs->banks[bank];
    mover = std::make_unique<MousePad> (edited, *local().activechannelsort);
    desk->addAndMakeVisible (*mover);
    // One column per bank entry, with the count clamped to 0..userBankEntryCount; for example 5
    // entries give five column widths.
    mover->setBounds (0, 0, MousePad::columnWidth * std::clamp (edited.count->getValue(), 0, userBankEntryCount), moverHeight);
    // Raised above the desk's strips so drags reach the mover.
    mover->toFront (true);
    // Set after the mover exists; the mover is built on activechannelsort.
    local().activechannelsort->setValue (1);
}

// Runs after the click has already toggled the button: on the spill bank the toggle is undone,
// otherwise the new state starts or ends the mode.
void ChannelMixer::moveClicked()
{
    const int bank = activeBank();
    if (bank == spillBank)
        moveButton.setToggleState (false, juce::dontSendNotification);
    else if (moveButton.getToggleState())
        startMoveMode (bank);
    else
        endMoveMode();
}

std::unique_ptr<ChannelPage> makeChannelMixer (const ChannelPageContext& context)
{
    return std::make_unique<ChannelMixer> (context);
}
