#include "setup/MidiSetup.h"

#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/xButton.h"
#include "link/midi/MidiSurface.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cprefs.h"
#include "setup/SetupTables.h"

namespace
{
constexpr int userBankOne = 6; // "User 1" of the bank box; "User 2" is the next bank
constexpr int allStripsTop = 72;
constexpr int surfaceStrips = 8;

void storeName (Cparam& param, const juce::String& name)
{
    const auto bytes = name.toStdString();
    param.parseText (bytes.c_str(), (int) bytes.size());
}
} // namespace

MidiSetup::MidiSetup (const PageContext& context) : TablePage (context, SetupTables::midiRows())
{
    setName ("MidiSetup");
    setBackground (SetupTables::pageColour);

    // Each switch wrote its bit of the mask as it was at the click; the mask goes as a whole.
    auto* ioenable = console().prefs->ioenable;
    for (const auto& row : getRows())
        if (row.kind == ControlKind::maskTick)
            if (auto* flag = get<juce::Button> (row.id))
                flag->onClick = [this, ioenable] { actions().sendNodeNow (*ioenable); };

    if (auto* enable = get<xButton> ("enable"))
        enable->onClick = [this] { enableClicked(); };

    auto& prefs = *console().guiprefs;
    if (auto* bank = get<xCombobox> ("bank"))
        bank->onChange = [this] { applyRemoteSetting(); };
    watch ({ ParamLocator (prefs.midibank), ParamLocator (prefs.banks[userBankOne]->count),
             ParamLocator (prefs.banks[userBankOne + 1]->count) },
           [this] { bankRangeChanged(); });
    // Switched off, the surface lets go of nothing but the lists are read again.
    watch ({ ParamLocator (console().remoteEnable) }, [this] {
        if (! console().remoteOn())
            refreshDeviceLists();
    });

    for (auto* box : { &getInputCombo(), &getOutputCombo() })
        box->setTextWhenNothingSelected ("select...");
    onAction ("midiIn", [this] { deviceChosen (true); });
    onAction ("midiOut", [this] { deviceChosen (false); });
    refreshDeviceLists();
}

xCombobox& MidiSetup::getInputCombo() const { return *get<xCombobox> ("midiIn"); }
xCombobox& MidiSetup::getOutputCombo() const { return *get<xCombobox> ("midiOut"); }

void MidiSetup::refreshDeviceLists()
{
    auto* surface = actions().getMidiSurface();
    const auto& prefs = *console().guiprefs;
    fillBox (getInputCombo(), inputNames, surface != nullptr ? surface->midi().inputDeviceNames() : juce::StringArray(),
             prefs.midiin->textCopy(), true);
    fillBox (getOutputCombo(), outputNames, surface != nullptr ? surface->midi().outputDeviceNames() : juce::StringArray(),
             prefs.midiout->textCopy(), false);
}

bool MidiSetup::openDevice (bool input, const juce::String& name)
{
    auto* surface = actions().getMidiSurface();
    return surface != nullptr && (input ? surface->openInput (name) : surface->openOutput (name));
}

void MidiSetup::fillBox (xCombobox& box, juce::StringArray& itemNames, const juce::StringArray& devices, const juce::String& stored, bool input)
{
    // Item k names itemNames[k - 1]: a device without a name gets no item, so the box's item
    // and the list's index may differ; the choice is read back by the item, never the index.
    // The stored device is opened and shown chosen only when it did open: a box that shows a
    // device means the surface has it, and choosing one that failed is a new choice that
    // tries it again.
    box.clear (juce::dontSendNotification);
    itemNames.clear();
    for (const auto& name : devices)
    {
        if (name.isEmpty())
            continue;
        itemNames.add (name);
        box.addItem (name, itemNames.size());
        if (name == stored && openDevice (input, name))
            box.setSelectedId (itemNames.size(), juce::dontSendNotification);
    }
}

void MidiSetup::deviceChosen (bool input)
{
    auto& box = input ? getInputCombo() : getOutputCombo();
    const auto& names = input ? inputNames : outputNames;
    const int id = box.getSelectedId();
    if (id < 1 || id > names.size())
        return;
    // A new device switches the surface off; the user switches it on again with "Enable". The
    // device is opened now, also when it is the stored one (a retry after it failed); one that
    // does not open leaves the box at "select...", so that choosing it again tries again.
    console().remoteEnable->setValue (0);
    auto& prefs = *console().guiprefs;
    const auto name = names[id - 1];
    storeName (input ? *prefs.midiin : *prefs.midiout, name);
    if (! openDevice (input, name))
        box.setSelectedId (0, juce::dontSendNotification);
}

void MidiSetup::enableClicked()
{
    // The click has toggled the switch. A surface with neither device open cannot run: it is
    // switched off again at once.
    auto* surface = actions().getMidiSurface();
    if (! console().remoteOn() || surface == nullptr)
        return;
    if (! surface->midi().isMidiInputOpen() && ! surface->midi().isMidiOutputOpen())
        console().remoteEnable->setValue (0);
}

void MidiSetup::bankRangeChanged()
{
    // The surface steps through the strips of its bank: all 72, or a user bank's strips less
    // the eight it shows at once.
    auto& prefs = *console().guiprefs;
    auto* channel = local().midi != nullptr ? local().midi->channel : nullptr;
    if (channel == nullptr)
        return;
    const int bank = prefs.midibank->getValue();
    const int top = bank <= 0 ? allStripsTop
                              : juce::jmax (0, prefs.banks[userBankOne + juce::jmin (bank, 2) - 1]->count->getValue() - surfaceStrips);
    channel->initFloat (0.0f, (float) top, top, "#i", 0);
    applyRemoteSetting();
}

void MidiSetup::applyRemoteSetting()
{
    actions().followRemoteSetting();
}
