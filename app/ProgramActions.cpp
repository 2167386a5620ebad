/*
 * Answers the pages' requests by forwarding each one to a part that the main content component has
 * put into the public fields, or to the process's link and store globals. Most methods first check
 * that their part is set. If it is not, they do nothing or return a neutral value such as false,
 * null, -1, zero or the mixer tab, so pages may call them before the parts are built or after they
 * are gone. Pop-up openers build their selector on the console and local trees and pass it to
 * launchPopup, with the clicked component as the anchor.
 */
#include "app/ProgramActions.h"

#include "app/commands/CommandManager.h"
#include "app/commands/KeymapEditor.h"
#include "app/windows/ToolWindows.h"
#include "controls/dialogs/QuestionBoxes.h"
#include "link/CardRecorder.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "controls/popups/ChannelPresetPopups.h"
#include "link/midi/MidiSurface.h"
#include "link/usercontrol/UserControlEngine.h"
#include "controls/popups/NameColourSelector.h"
#include "model/startup/ConsoleModels.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ModelStartup.h"
#include "setup/GuiScaleSelect.h"
#include "store/ChannelPreset.h"
#include "store/Cfilestore.h"
#include "controls/popups/PopupPanel.h"
#include "controls/popups/ScribblesSelect.h"
#include "controls/strips/NameField.h"
#include "surface/ChannelSection.h"
#include "surface/FaderSection.h"

void ProgramActions::showWindow (ToolWindowId id)
{
    if (windows != nullptr)
        windows->show (id);
}

void ProgramActions::toggleWindow (ToolWindowId id)
{
    // Differs from showWindow only by passing true as the second argument of show.
    if (windows != nullptr)
        windows->show (id, true);
}

void ProgramActions::closeWindow (ToolWindowId id)
{
    if (windows != nullptr)
        windows->close (id);
}

bool ProgramActions::isWindowOpen (ToolWindowId id) { return windows != nullptr && windows->isOpen (id); }

// Only ids below count are looked up in the spec table; count itself or anything past it answers
// -1.
int ProgramActions::windowSlot (ToolWindowId id) { return id < ToolWindowId::count ? toolWindowSpec (id).slot : -1; }

int ProgramActions::windowUserBank (ToolWindowId id) { return id < ToolWindowId::count ? toolWindowSpec (id).userBank : -1; }

void ProgramActions::fitWindowToPage (ToolWindowId id)
{
    if (windows != nullptr)
        windows->fitToPage (id);
}

void ProgramActions::toggleRtaCompact()
{
    if (windows != nullptr)
        windows->toggleRtaCompact();
}

void ProgramActions::cardRecorderTransport (int command)
{
    // With no recorder nothing happens; the box appears only when the transport result says the
    // sample rate was refused.
    if (auto recorder = cardRecorder(); recorder && recorder->transport (command).sampleRateRefused)
        showInfoBox ("Session sample rate does not", "match console sample rate...");
}

void ProgramActions::resetWindowSizes()
{
    if (windows != nullptr)
        windows->resetWindowSizes();
}

void ProgramActions::showChannelTab (ChannelTab::Tab tab)
{
    if (channelSection != nullptr)
        channelSection->selectTab (tab);
}

// Without a channel section, the mixer tab is reported.
ChannelTab::Tab ProgramActions::currentChannelTab() { return channelSection != nullptr ? channelSection->getCurrentTab() : ChannelTab::mixer; }

void ProgramActions::stepSelectedChannel (int step)
{
    if (faderSection != nullptr)
        faderSection->stepSelectedChannel (step);
}

bool ProgramActions::openEffectEditor (int slot, bool rebuild)
{
    // An empty function answers false without being called, so a missing effect host reads as not
    // opened.
    return effectEditors && effectEditors (slot, rebuild);
}

bool ProgramActions::showEffectWindow (int slot, juce::Component& content, const juce::String& title)
{
    // Only slots 0 to 7 get a window here; for example, slot 8 or -1 returns false and shows
    // nothing.
    if (windows == nullptr || slot < 0 || slot > 7)
        return false;
    windows->showHosted (effectWindowId (slot), content, title);
    return true;
}

void ProgramActions::focusMainSectionToggle()
{
    // An unset provider and a null toggle both skip toFront.
    if (auto* toggle = mainSectionToggle ? mainSectionToggle() : nullptr)
        toggle->toFront (true);
}

juce::Component* ProgramActions::desk() { return faderSection; }

void ProgramActions::openNameSelector (juce::Component& anchor, int strip)
{
    // No pop-up opens when there is no console or when configOf finds nothing for the strip.
    auto* config = console != nullptr ? NameField::configOf (*console, strip) : nullptr;
    if (config != nullptr)
        launchPopup (std::make_unique<NameColourSelector> (*config), anchor);
}

void ProgramActions::openIconSelector (juce::Component& anchor, int)
{
    // The icon goes to the selected strip, which the plate's click selects right after this.
    if (console != nullptr)
        launchPopup (std::make_unique<ScribblesSelect> (*console), anchor);
}

void ProgramActions::openKeyMapEditor (juce::Component& anchor)
{
    // The editor works on the mappings of the manager the main window owns, while it exists.
    if (auto* manager = existingCommandManager())
        launchPopup (std::make_unique<KeymapEditor> (*manager->getKeyMappings()), anchor);
}

void ProgramActions::followRemoteSetting()
{
    if (midiSurface != nullptr && console != nullptr)
        midiSurface->applyRemoteSetting (*console);
}

bool ProgramActions::copyFromConsole() { return gOscCom != nullptr && gOscCom->runTransfer(); }

bool ProgramActions::isTransferRunning() { return gOscCom != nullptr && gOscCom->isThreadRunning(); }

UserControlEngine* ProgramActions::userControlEngine (const Croot& c, const Clocal& l)
{
    // Pages of other trees press nothing of these.
    if (userControls == nullptr || &userControls->getConsole() != &c || &userControls->getLocal() != &l)
        return nullptr;
    // Reached only when the engine exists and was built on exactly these trees, compared by
    // address, so trees with equal content still get null.
    return userControls;
}

void ProgramActions::openScaleSelect (juce::Component& anchor)
{
    // All three are needed: the selector takes the GUI preferences, the content it sizes and the
    // return to design size.
    if (console != nullptr && console->guiprefs != nullptr && mainContent != nullptr)
        launchPopup (std::make_unique<GuiScaleSelect> (*console->guiprefs, *mainContent, returnToDesignSize), anchor);
}

void ProgramActions::openChannelPresetSelect (juce::Component& anchor, int mode, int)
{
    // The main section has set the scope for its tab before asking.
    if (console != nullptr && local != nullptr)
        launchPopup (std::make_unique<PresetSelect> (*console, *local, mode, *this), anchor);
}

void ProgramActions::openPasteSelect (juce::Component& anchor, int channel)
{
    if (console == nullptr || local == nullptr)
        return;
    // The paste selector takes the buffer's text as it is at the moment the pop-up opens.
    launchPopup (std::make_unique<PasteSelect> (*console, *local, channel, gChannelPresetBuffer.text()), anchor);
}

// The :: prefix reaches the free functions of the same name; unqualified, these calls would find
// the member itself and recurse.
void ProgramActions::subscribeMeterBank (int bank) { ::subscribeMeterBank (bank); }

void ProgramActions::useMeterBank (int bank) { ::useMeterBank (bank); }

void ProgramActions::endMeterBank (int bank) { ::endMeterBank (bank); }

const MeterBankTable& ProgramActions::meterBanks() { return gMeterBanks; }

void ProgramActions::sendNodeNow (Cparam& param) { ::sendNodeNow (&param); }

int ProgramActions::consoleModel() { return gConsoleModel.load(); }

void ProgramActions::setConsoleModel (int model)
{
    // Out-of-range values are dropped; for example, a model equal to consoleModelCount leaves the
    // current model unchanged.
    if (model >= 0 && model < consoleModelCount)
        gConsoleModel = model;
}

void ProgramActions::consoleConnected() { onConsoleConnected(); }

void ProgramActions::disconnectConsole() { ::disconnectConsole(); }

void ProgramActions::subscribeMainMeters() { ::subscribeMainMeters(); }

uint32_t ProgramActions::connectionInUse()
{
    // 0 stands for no link or not connected; otherwise the link's current connection number is
    // returned.
    return gOscCom != nullptr && gOscCom->connected.load() ? gOscCom->connectionNumber.load() : 0;
}

bool ProgramActions::connectAnswerOnItsWay() { return gOscCom != nullptr && gOscCom->connectAnswerOnItsWay(); }

Cfilestore* ProgramActions::showFileStore()
{
    // Falls back to the program's store when there is no show manager or when it has no store.
    return showManager != nullptr && showManager->fileStore != nullptr ? showManager->fileStore : &theFileStore();
}

Cnode* ProgramActions::entryCopyBuffer (bool scene)
{
    // The flag picks which global copy buffer is returned, cast to Cnode*.
    return scene ? static_cast<Cnode*> (gSceneCopyBuffer) : static_cast<Cnode*> (gSnippetCopyBuffer);
}

ChannelPresetBuffer* ProgramActions::channelPresetBuffer() { return &gChannelPresetBuffer; }
