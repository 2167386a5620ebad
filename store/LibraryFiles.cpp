/*
 * Runs each preset kind through a chooser from FileDialogs and the file store. A save finds its
 * node, asks for a path and writes the node's lines, reporting a failed write with warnFileError.
 * A load asks for a path, checks the file against its target node and then applies it. A bank or
 * effect file with any line that does not fit its target is refused with presetWarning.
 */
#include "store/LibraryFiles.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/core/ParamText.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalPageNodes.h"
#include "store/Cfilestore.h"
#include "store/EntryFileCheck.h"
#include "store/FileDialogs.h"
#include "store/PresetWarning.h"
#include "store/Recall.h"
#include "store/SceneText.h"
#include "store/ShowFiles.h"

namespace
{
Cnode* userBank (const Croot& console, int bank)
{
    auto* prefs = console.guiprefs;
    // A missing guiprefs, or a bank outside 0..userBankCount-1, gives null; the save then shows no
    // dialog and the load returns false.
    return prefs != nullptr && bank >= 0 && bank < userBankCount ? prefs->banks[bank] : nullptr;
}

Cnode* effectUnit (const Croot& console, int slot)
{
    return slot >= 0 && slot < Croot::fxUnitCount ? console.fxUnits[slot] : nullptr;
}

void saveNodePreset (Cfilestore& store, const char* title, const char* pattern, const char* extension,
                     const juce::String& defaultName, const Cnode* node, int cut)
{
    // A null node returns before any dialog is shown.
    if (node == nullptr)
        return;
    const auto path = saveDialog (store, DialogPlace::libraries, title, pattern, extension, defaultName);
    // A cancelled chooser writes nothing and warns nothing.
    if (path != juce::File() && ! store.writeNodeFile (path, *node, cut))
        warnFileError();
}
} // namespace

bool loadCheckedPresetFile (const juce::File& file, Cnode* target, bool atOnce)
{
    std::string text;
    // The whole text is read and checked against the target before anything is applied, so a
    // preset with one line that does not fit changes nothing.
    if (target == nullptr || ! readWholeFile (file, text, FileStoreBufferSize))
        return false;
    if (filterNodeText (*target, nullptr, text.data(), (int) text.size(), {}).damaged > 0)
    {
        presetWarning ("Wrong preset file!");
        return false;
    }
    if (! atOnce)
        return loadPresetFile (file, target);
    target->applyTextBlock (text.data(), (int) text.size(), TextSource::Editor);
    return true;
}

void saveBankPreset (Cfilestore& store, const Croot& console, int bank, const juce::String& defaultName)
{
    auto* node = userBank (console, bank);
    // The cut is the bank node's path length plus one, so the lines are written relative to the
    // bank node.
    saveNodePreset (store, "Save as bank preset...", "*.bnk", "bnk", defaultName, node, node != nullptr ? node->getPathLength() + 1 : 0);
}

bool loadBankPreset (const Cfilestore& store, const Croot& console, int bank)
{
    const auto path = openDialog (store, DialogPlace::libraries, "Please select bank preset...", "*.bnk", "bnk", "Failed to open scene file...");
    return path != juce::File() && loadCheckedPresetFile (path, userBank (console, bank), true);
}

void saveEffectsPreset (Cfilestore& store, const Croot& console, int slot)
{
    saveNodePreset (store, "Save as effects preset...", "*.efx", "efx", {}, effectUnit (console, slot), 6);
}

void loadEffectsPreset (const Cfilestore& store, const Croot& console, int slot)
{
    const auto path = openDialog (store, DialogPlace::libraries, "Please select effects preset...", "*.efx", "efx", "Failed to open scene file...");
    if (path != juce::File())
        loadCheckedPresetFile (path, effectUnit (console, slot));
}

void saveMonitorPreset (Cfilestore& store, Croot& console, const Clocal& local)
{
    auto* lumera = console.findPath ("config/lumera");
    auto* tempSlot = local.lib != nullptr ? local.lib->slotEntry : nullptr;
    if (lumera == nullptr)
        return;
    const auto path = saveDialog (store, DialogPlace::libraries, "Save preset file...", "*.mon", "mon", {});
    // Without the local library's scratch slot, the chosen file is not written and the file error
    // is reported.
    if (path != juce::File() && (tempSlot == nullptr || ! writeMonitorPresetFile (store, path, *lumera, *tempSlot)))
        warnFileError();
}

void loadMonitorPreset (const Cfilestore& store, Croot& console, Clocal* local)
{
    const auto path = openDialog (store, DialogPlace::libraries, "Please select preset file...", "*.mon", "mon", "Failed to open preset file...");
    if (path == juce::File())
        return;
    // Set before the file is checked, so a rejected file still becomes the last path.
    gLastFilePath = path.getFullPathName();
    std::string bytes;
    if (! readEntryFileForImport (path, bytes, OldEntryForm::refused))
    {
        presetWarning ("Wrong preset header!");
        return;
    }
    // Only the header check above uses the bytes read; loadSceneTextFile reads the file again by
    // its path.
    if (! loadSceneTextFile (console, local, gLastFilePath))
        warnFileError();
}
