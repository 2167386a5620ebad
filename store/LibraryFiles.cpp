#include "store/LibraryFiles.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/core/ParamText.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cstate.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "store/Cfilestore.h"
#include "store/EntryFileCheck.h"
#include "store/EntryHeader.h"
#include "store/EntryPaths.h"
#include "store/FileDialogs.h"
#include "store/Preset.h"
#include "store/PresetWarning.h"
#include "store/Recall.h"
#include "store/SceneText.h"
#include "store/ShowFiles.h"

namespace
{
struct LibraryKindFiles
{
    const char* pattern;
    const char* extension; // without the dot
};

constexpr LibraryKindFiles libraryKindFiles[] = { { "*.chn", "chn" }, { "*.efx", "efx" }, { "*.rou", "rou" } };

bool isKind (int kind) { return kind >= 0 && kind < 3; }

Clibpreset* librarySlot (int kind, int index)
{
    return gConsoleRoot != nullptr && gConsoleRoot->libs != nullptr ? gConsoleRoot->libs->slot (kind, index) : nullptr;
}

void clearUtilitySwitch()
{
    if (gConsoleRoot != nullptr && gConsoleRoot->stat != nullptr && gConsoleRoot->stat->utils != nullptr)
        gConsoleRoot->stat->utils->setValue (0);
}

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

bool writeLibrarySlot (int kind, int index, int length, char* text, const char* name, int flags)
{
    auto* slot = librarySlot (kind, index);
    if (slot == nullptr || text == nullptr || length < EntryHeaderSize)
        return false;

    // The slot takes its new values only with its file: a failed write leaves both as they were.
    const juce::String oldName (slot->name->textCopy());
    const int oldHasData = slot->hasdata->getValue();
    const int oldFlags = slot->flags->getValue();
    setParamText (slot->name, name != nullptr ? name : "");
    slot->hasdata->setValue (1);
    if (kind != LibraryRoutingKind)
        slot->flags->setValue (flags);

    const bool written = writeLibraryHeaderLine (text, *slot)
                         && presetFileStore().writeFile (libraryFileName (kind, index), text, length, false);
    if (! written)
    {
        warnFileError();
        setParamText (slot->name, oldName);
        slot->hasdata->setValue (oldHasData);
        slot->flags->setValue (oldFlags);
    }
    return written;
}

void saveLibraryPresetAs (int kind, int index, const char* defaultName)
{
    if (librarySlot (kind, index) == nullptr)
        return;
    const auto& files = libraryKindFiles[kind];
    const auto path = saveDialog (DialogPlace::libraries, "Save as library preset file...", files.pattern, files.extension, defaultName, FolderAfterSave::always);
    if (path == juce::File())
        return;
    gLastFilePath = path.getFullPathName();
    if (! presetFileStore().copyFile (libraryFileName (kind, index), gLastFilePath, false, true))
        warnFileError();
}

bool Preset::exportLibrarySlot (int kind, int index)
{
    auto* slot = librarySlot (kind, index);
    if (slot == nullptr || slot->hasdata->getValue() < 1 || fileStore == nullptr)
        return false;

    const auto name = juce::String (index + 1).paddedLeft ('0', 2) + "-" + juce::String (slot->name->textCopy()) + "." + libraryKindFiles[kind].extension;
    const auto path = juce::File (gLastFilePath).getChildFile (sanitizeFileName (name));
    if (! fileStore->copyFile (libraryFileName (kind, index), path.getFullPathName(), false, true))
    {
        warnFileError();
        return false;
    }
    return true;
}

void exportSelectedLibraryPresets (int kind, char* marks)
{
    if (! isKind (kind) || marks == nullptr || gPreset == nullptr || folderDialog (DialogPlace::libraries, "Export selected presets to...") == juce::File())
        return;
    for (int i = 0; i < LibrarySlotCount; ++i)
    {
        if (marks[i] == 0)
            continue;
        if (! gPreset->exportLibrarySlot (kind, i))
            return;
        marks[i] = 0;
    }
    clearUtilitySwitch();
}

LibraryImport importLibraryPresetFile (int kind, int slot, const juce::File& file)
{
    std::string bytes;
    if (librarySlot (kind, slot) == nullptr || ! readEntryFileForImport (file, bytes, OldEntryForm::refused))
    {
        presetWarning ("Wrong preset header!");
        return LibraryImport::refused;
    }
    auto& store = presetFileStore();
    if (! store.writeFile (libraryFileName (kind, slot), bytes.data(), (int) bytes.size(), false))
    {
        warnFileError();
        return LibraryImport::writeFailed;
    }
    // The header carries the position the preset had where it was saved; here it is this slot.
    store.readLibraryHeader (kind, slot);
    librarySlot (kind, slot)->pos->setValue (slot + 1);
    return LibraryImport::imported;
}

void importLibraryPresets (int kind, int firstSlot)
{
    if (! isKind (kind))
        return;
    const auto files = multiOpenDialog (DialogPlace::libraries, "Please select preset(s) you want to import...", libraryKindFiles[kind].pattern);
    int slot = firstSlot;
    for (const auto& file : files)
    {
        if (slot < 0 || slot >= LibrarySlotCount)
            return;
        setDialogFolder (file.getParentDirectory());
        gLastFilePath = file.getFullPathName();
        const auto result = importLibraryPresetFile (kind, slot, file);
        if (result == LibraryImport::refused)
            return;
        if (result == LibraryImport::imported)
            ++slot; // a failed write leaves the slot for the next file
    }
}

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
