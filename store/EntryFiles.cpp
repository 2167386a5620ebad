#include "store/EntryFiles.h"

#include "model/console/Croot.h"
#include "model/console/Caction.h"
#include "model/core/Cparam.h"
#include "model/settings/Cstate.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ModelStartup.h"
#include "store/Cfilestore.h"
#include "store/EntryFileCheck.h"
#include "store/EntryPaths.h"
#include "store/FileDialogs.h"
#include "store/Preset.h"
#include "store/PresetWarning.h"
#include "store/Recall.h"

namespace
{
Cshowfile* editShow() { return gConsoleRoot != nullptr ? gConsoleRoot->editShow->showfile : nullptr; }

/** The file name without its four-character extension: the entry name a saved file gets. */
juce::String entryNameOf (const juce::File& file) { return file.getFileName().dropLastCharacters (4); }

struct EntryKind
{
    const char* exportTitle;
    const char* extension;
    const char* importTitle;
    const char* importPattern;
    const char* headerWarning;
    OldEntryForm old;
    const char* (*localPath) (int);
};

/** "*.scn" and the numbered scene copies "*.001" .. "*.100", a ", " after every tenth. */
const char* scenePatterns()
{
    static const juce::String patterns = [] {
        juce::String list = "*.scn";
        for (int n = 1; n <= 100; ++n)
            list << (n % 10 == 1 && n > 1 ? ", " : ";") << "*." << juce::String (n).paddedLeft ('0', 3);
        return list;
    }();
    return patterns.toRawUTF8();
}

const EntryKind sceneKind { "Export selected scene files to...", ".scn", "Please select scene(s) you want to import...",
                            scenePatterns(), "Wrong scene header!",
                            OldEntryForm::accepted, sceneFilePath };
const EntryKind snippetKind { "Export selected snippet files to...", ".snp", "Please select snippet(s) you want to import...",
                              "*.snp", "Wrong snippet header!", OldEntryForm::refused, snippetFilePath };

Cparam* entryHasData (const EntryKind& kind, int index)
{
    auto* show = editShow();
    if (show == nullptr || index < 0 || index >= Cshowfile::sceneCount)
        return nullptr;
    return &kind == &sceneKind ? show->scenes[index]->hasdata : show->snippets[index]->hasdata;
}

Cparam* entryName (const EntryKind& kind, int index)
{
    auto* show = editShow();
    return &kind == &sceneKind ? show->scenes[index]->name : show->snippets[index]->name;
}

bool exportEntry (const EntryKind& kind, int index)
{
    auto* hasdata = entryHasData (kind, index);
    if (hasdata == nullptr || hasdata->getValue() < 1)
        return false;

    const auto name = juce::String (index).paddedLeft ('0', 2) + "-" + juce::String (entryName (kind, index)->textCopy()) + kind.extension;
    const auto path = juce::File (gLastFilePath).getChildFile (sanitizeFileName (name));
    if (! presetFileStore().copyFile (kind.localPath (index), path.getFullPathName(), false, true))
    {
        warnFileError();
        return false;
    }
    return true;
}

void exportSelected (const EntryKind& kind, const char* selected)
{
    if (selected == nullptr || folderDialog (DialogPlace::shows, kind.exportTitle) == juce::File())
        return;
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
        if (selected[i] != 0 && ! exportEntry (kind, i))
            return;
    if (gConsoleRoot != nullptr && gConsoleRoot->stat != nullptr && gConsoleRoot->stat->utils != nullptr)
        gConsoleRoot->stat->utils->setValue (0);
}

bool importEntryFile (const EntryKind& kind, const juce::File& file, int index)
{
    auto* hasdata = entryHasData (kind, index);
    std::string bytes;
    if (hasdata == nullptr)
        return false;
    if (! readEntryFileForImport (file, bytes, kind.old))
    {
        presetWarning (kind.headerWarning);
        return false;
    }

    auto& store = presetFileStore();
    if (! store.writeFile (kind.localPath (index), bytes.data(), (int) bytes.size(), false))
    {
        warnFileError();
        return false;
    }
    const bool headerRead = &kind == &sceneKind ? store.readSceneHeader (index) : store.readSnippetHeader (index);
    if (! headerRead)
        presetWarning (kind.headerWarning);
    hasdata->setValue (1);
    return true;
}

void importEntries (const EntryKind& kind, int firstIndex)
{
    const auto files = multiOpenDialog (DialogPlace::shows, kind.importTitle, kind.importPattern);
    int index = firstIndex;
    for (const auto& file : files)
    {
        if (index < 0 || index >= Cshowfile::sceneCount)
            break;
        setDialogFolder (file.getParentDirectory());
        gLastFilePath = file.getFullPathName();
        importEntryFile (kind, file, index);
        ++index; // a refused file still uses up its entry
    }
}
} // namespace

bool importSceneFile (const juce::File& file, int index) { return importEntryFile (sceneKind, file, index); }
bool importSnippetFile (const juce::File& file, int index) { return importEntryFile (snippetKind, file, index); }

void saveSnippetAs (const char* defaultName)
{
    if (gSnippetCopyBuffer == nullptr)
        return;
    const auto path = saveDialog (DialogPlace::shows, "Save as snippet file...", "*.snp", "snp", defaultName, FolderAfterSave::always);
    if (path == juce::File())
        return;
    gLastFilePath = path.getFullPathName();
    if (! presetFileStore().writeSnippetFileAs (path, entryNameOf (path), *gSnippetCopyBuffer))
        warnFileError();
}

void Preset::saveSceneAs (bool setEntry, const char* defaultName)
{
    if (gSceneCopyBuffer == nullptr || fileStore == nullptr)
        return;
    const auto path = saveDialog (DialogPlace::shows, "Save as scene file...", "*.scn", "scn", defaultName, FolderAfterSave::always);
    if (path == juce::File())
        return;
    gLastFilePath = path.getFullPathName();
    if (! fileStore->writeSceneFileAs (setEntry, path, entryNameOf (path), *gSceneCopyBuffer))
        warnFileError();
}

bool Preset::exportScene (int index) { return exportEntry (sceneKind, index); }
bool Preset::exportSnippet (int index) { return exportEntry (snippetKind, index); }

void saveConsoleStateAsScene (const Croot& console, Preset& shows)
{
    if (shows.fileStore == nullptr)
        return;
    if (shows.fileStore->dumpNode (console, EntryHeaderSize, 0) == dumpTextFailed)
    {
        presetWarning ("Console state does not fit a scene file!");
        return;
    }
    shows.saveSceneAs (true, "scene");
}

void exportSelectedScenes (const char* selected) { exportSelected (sceneKind, selected); }
void exportSelectedSnippets (const char* selected) { exportSelected (snippetKind, selected); }
void importScenes (int firstIndex) { importEntries (sceneKind, firstIndex); }
void importSnippets (int firstIndex) { importEntries (snippetKind, firstIndex); }

void loadSceneFileDialog()
{
    const auto path = openDialog (DialogPlace::shows, "Please select scenefile...", "*.scn", "scn", "Failed to open scene file...");
    if (path == juce::File())
        return;
    gLastFilePath = path.getFullPathName();
    if (! loadSceneTextFile (gLastFilePath))
        warnFileError();
}
