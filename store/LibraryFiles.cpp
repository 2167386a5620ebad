#include "store/LibraryFiles.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/core/ParamText.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocalprefs.h"
#include "store/Cfilestore.h"
#include "store/EntryFileCheck.h"
#include "store/FileDialogs.h"
#include "store/PresetWarning.h"
#include "store/Recall.h"
#include "store/SceneText.h"
#include "store/ShowFiles.h"

namespace
{
Cnode* userBank (int bank)
{
    auto* prefs = gConsoleRoot != nullptr ? gConsoleRoot->guiprefs : nullptr;
    return prefs != nullptr && bank >= 0 && bank < userBankCount ? prefs->banks[bank] : nullptr;
}

Cnode* effectUnit (int slot)
{
    return gConsoleRoot != nullptr && slot >= 0 && slot < Croot::fxUnitCount ? gConsoleRoot->fxUnits[slot] : nullptr;
}

void saveNodePreset (const char* title, const char* pattern, const char* extension, const juce::String& defaultName,
                     const Cnode* node, int cut)
{
    if (node == nullptr)
        return;
    const auto path = saveDialog (DialogPlace::libraries, title, pattern, extension, defaultName);
    if (path != juce::File() && ! writeNodeToFile (path, node, cut))
        warnFileError();
}
} // namespace

bool loadCheckedPresetFile (const juce::File& file, Cnode* target, bool atOnce)
{
    std::string text;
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

void saveBankPreset (int bank, const juce::String& defaultName)
{
    auto* node = userBank (bank);
    saveNodePreset ("Save as bank preset...", "*.bnk", "bnk", defaultName, node, node != nullptr ? node->getPathLength() + 1 : 0);
}

bool loadBankPreset (int bank)
{
    const auto path = openDialog (DialogPlace::libraries, "Please select bank preset...", "*.bnk", "bnk", "Failed to open scene file...");
    return path != juce::File() && loadCheckedPresetFile (path, userBank (bank), true);
}

void saveEffectsPreset (int slot)
{
    saveNodePreset ("Save as effects preset...", "*.efx", "efx", {}, effectUnit (slot), 6);
}

void loadEffectsPreset (int slot)
{
    const auto path = openDialog (DialogPlace::libraries, "Please select effects preset...", "*.efx", "efx", "Failed to open scene file...");
    if (path != juce::File())
        loadCheckedPresetFile (path, effectUnit (slot));
}

void saveMonitorPreset()
{
    auto* lumera = gConsoleRoot != nullptr ? gConsoleRoot->findPath ("config/lumera") : nullptr;
    if (lumera == nullptr)
        return;
    const auto path = saveDialog (DialogPlace::libraries, "Save preset file...", "*.mon", "mon", {});
    if (path != juce::File() && ! writeMonitorPresetFile (path, lumera))
        warnFileError();
}

void loadMonitorPreset()
{
    const auto path = openDialog (DialogPlace::libraries, "Please select preset file...", "*.mon", "mon", "Failed to open preset file...");
    if (path == juce::File())
        return;
    gLastFilePath = path.getFullPathName();
    std::string bytes;
    if (! readEntryFileForImport (path, bytes, OldEntryForm::refused))
    {
        presetWarning ("Wrong preset header!");
        return;
    }
    if (! loadSceneTextFile (gLastFilePath))
        warnFileError();
}
