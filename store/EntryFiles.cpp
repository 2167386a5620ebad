/*
 * Moves single scene and snippet files between the show's slot files and folders the user picks.
 * One EntryKind record per kind carries its dialog texts, file pattern, warning and slot path
 * builder, and the helpers tell scenes from snippets by comparing a record's address with
 * sceneKind. Exports copy slot files out. Imports check a file, write it into a slot, reread its
 * header into the Edit show entry and set hasdata. Most dialog results are kept in gLastFilePath,
 * which export reads as its target folder.
 */
#include "store/EntryFiles.h"

#include "model/console/Croot.h"
#include "model/console/Caction.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cstate.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "store/Cfilestore.h"
#include "store/EntryFileCheck.h"
#include "store/EntryPaths.h"
#include "store/FileDialogs.h"
#include "store/PresetWarning.h"
#include "store/Recall.h"

namespace
{
// Null while the console has no Edit show; every entry lookup in this file goes through it.
Cshowfile* editShowOf (const Croot& console) { return console.editShow != nullptr ? console.editShow->showfile : nullptr; }

/** The file name without its four-character extension: the entry name a saved file gets. */
juce::String entryNameOf (const juce::File& file) { return file.getFileName().dropLastCharacters (4); }

// Only the two instances below exist. The scene or snippet branch is chosen by address, so a copy
// of sceneKind would be taken for a snippet.
struct EntryKind
{
    const char* exportTitle;
    const char* extension;
    const char* importTitle;
    const char* importPattern;
    const char* headerWarning;
    // Whether a "#1." header is taken: scenes accept it, snippets refuse it.
    OldEntryForm old;
    // Builds the slot file path below the store's base from an entry index.
    const char* (*localPath) (int);
};

/** "*.scn" and the numbered scene copies "*.001" .. "*.100", a ", " after every tenth. */
const char* scenePatterns()
{
    // Built once and kept static, so the raw pointer stays valid for the program's life. For the
    // separators, n = 1 gives ";*.001" and n = 11 gives ", *.011", so the list reads
    // "*.scn;*.001;...;*.010, *.011;...".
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

// Null when there is no Edit show or the index is outside 0..sceneCount-1, a bound that serves
// snippets too. Callers check this before entryName, which indexes without checking.
Cparam* entryHasData (const Croot& console, const EntryKind& kind, int index)
{
    auto* show = editShowOf (console);
    if (show == nullptr || index < 0 || index >= Cshowfile::sceneCount)
        return nullptr;
    return &kind == &sceneKind ? show->scenes[index]->hasdata : show->snippets[index]->hasdata;
}

// Checks nothing: it is only called after entryHasData has passed for the same show and index.
Cparam* entryName (const Croot& console, const EntryKind& kind, int index)
{
    auto* show = editShowOf (console);
    return &kind == &sceneKind ? show->scenes[index]->name : show->snippets[index]->name;
}

bool exportEntry (Cfilestore& store, const Croot& console, const EntryKind& kind, int index)
{
    auto* hasdata = entryHasData (console, kind, index);
    // An entry without data fails the export, which also ends the whole selection loop.
    if (hasdata == nullptr || hasdata->getValue() < 1)
        return false;

    // Index 7 with the name "Intro" gives "07-Intro.scn". The whole name is then sanitized and
    // placed in the folder that gLastFilePath names.
    const auto name = juce::String (index).paddedLeft ('0', 2) + "-" + juce::String (entryName (console, kind, index)->textCopy())
                      + kind.extension;
    const auto path = juce::File (gLastFilePath).getChildFile (sanitizeFileName (name));
    if (! store.copyFile (kind.localPath (index), path.getFullPathName(), false, true))
    {
        warnFileError();
        return false;
    }
    return true;
}

void exportSelected (Cfilestore& store, const Croot& console, const EntryKind& kind, const char* selected)
{
    // A null selection or a cancelled folder dialog (an empty File) exports nothing.
    if (selected == nullptr || folderDialog (store, DialogPlace::shows, kind.exportTitle) == juce::File())
        return;
    // Stops at the first failing export. The utils status is reset to 0 only when every selected
    // entry went out.
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
        if (selected[i] != 0 && ! exportEntry (store, console, kind, i))
            return;
    if (console.stat != nullptr && console.stat->utils != nullptr)
        console.stat->utils->setValue (0);
}

bool readEntryHeader (const Cfilestore& store, const Croot& console, const Clocal* local, const EntryKind& kind, int index)
{
    auto* show = editShowOf (console);
    if (show == nullptr)
        return false;
    // A snippet header needs only the show entry. A scene header also needs the local scene entry,
    // so without local scenes a scene header reads as failed.
    if (&kind != &sceneKind)
        return store.readSnippetHeader (index, *show->snippets[index]);
    auto* old = local != nullptr && local->scenes != nullptr ? local->scenes->sceneEntry : nullptr;
    return old != nullptr && store.readSceneHeader (index, *show->scenes[index], *old);
}

bool importEntryFile (Cfilestore& store, const Croot& console, const Clocal* local, const EntryKind& kind, const juce::File& file, int index)
{
    auto* hasdata = entryHasData (console, kind, index);
    std::string bytes;
    if (hasdata == nullptr)
        return false;
    // The file is checked before anything is written, so a refused file leaves the slot and its
    // hasdata as they were.
    if (! readEntryFileForImport (file, bytes, kind.old))
    {
        presetWarning (kind.headerWarning);
        return false;
    }

    // A failed write is reported and leaves hasdata untouched.
    if (! store.writeFile (kind.localPath (index), bytes.data(), (int) bytes.size(), false))
    {
        warnFileError();
        return false;
    }
    // The bytes are already in the slot, so a header that does not read only warns, and hasdata
    // still goes to 1.
    if (! readEntryHeader (store, console, local, kind, index))
        presetWarning (kind.headerWarning);
    hasdata->setValue (1);
    return true;
}

void importEntries (Cfilestore& store, const Croot& console, const Clocal* local, const EntryKind& kind, int firstIndex)
{
    const auto files = multiOpenDialog (store, DialogPlace::shows, kind.importTitle, kind.importPattern);
    int index = firstIndex;
    for (const auto& file : files)
    {
        // Files take consecutive entries from firstIndex: with firstIndex 98 and three files,
        // entries 98 and 99 are filled and the third file is dropped. A negative firstIndex
        // imports nothing.
        if (index < 0 || index >= Cshowfile::sceneCount)
            break;
        // The dialog folder and gLastFilePath follow each file in turn.
        setDialogFolder (file.getParentDirectory());
        gLastFilePath = file.getFullPathName();
        importEntryFile (store, console, local, kind, file, index);
        ++index; // a refused file still uses up its entry
    }
}
} // namespace

bool importSceneFile (Cfilestore& store, const Croot& console, const Clocal* local, const juce::File& file, int index)
{
    return importEntryFile (store, console, local, sceneKind, file, index);
}

bool importSnippetFile (Cfilestore& store, const Croot& console, const Clocal* local, const juce::File& file, int index)
{
    return importEntryFile (store, console, local, snippetKind, file, index);
}

void saveSnippetAs (Cfilestore& store, Cnode& snippetCopy, const char* defaultName)
{
    const auto path = saveDialog (store, DialogPlace::shows, "Save as snippet file...", "*.snp", "snp", defaultName, FolderAfterSave::always);
    // An empty File means the dialog was cancelled, and nothing is written.
    if (path == juce::File())
        return;
    gLastFilePath = path.getFullPathName();
    // The entry name is the file name less its extension: "Verse.snp" names the snippet "Verse".
    if (! store.writeSnippetFileAs (path, entryNameOf (path), snippetCopy))
        warnFileError();
}

void saveSceneAs (Cfilestore& store, Cnode& sceneCopy, bool setEntry, const char* defaultName)
{
    const auto path = saveDialog (store, DialogPlace::shows, "Save as scene file...", "*.scn", "scn", defaultName, FolderAfterSave::always);
    if (path == juce::File())
        return;
    gLastFilePath = path.getFullPathName();
    if (! store.writeSceneFileAs (setEntry, path, entryNameOf (path), sceneCopy))
        warnFileError();
}

void saveConsoleStateAsScene (const Croot& console, Cfilestore& store, Cnode& sceneCopy)
{
    // The state is dumped at byte EntryHeaderSize of the store's buffer, leaving room for the
    // header line saveSceneAs writes. A failed dump saves nothing.
    if (store.dumpNode (console, EntryHeaderSize, 0) == dumpTextFailed)
    {
        presetWarning ("Console state does not fit a scene file!");
        return;
    }
    saveSceneAs (store, sceneCopy, true, "scene");
}

void exportSelectedScenes (Cfilestore& store, const Croot& console, const char* selected)
{
    exportSelected (store, console, sceneKind, selected);
}

void exportSelectedSnippets (Cfilestore& store, const Croot& console, const char* selected)
{
    exportSelected (store, console, snippetKind, selected);
}

void importScenes (Cfilestore& store, const Croot& console, const Clocal* local, int firstIndex)
{
    importEntries (store, console, local, sceneKind, firstIndex);
}

void importSnippets (Cfilestore& store, const Croot& console, const Clocal* local, int firstIndex)
{
    importEntries (store, console, local, snippetKind, firstIndex);
}

void loadSceneFileDialog (const Cfilestore& store, Croot& console, Clocal* local)
{
    const auto path = openDialog (store, DialogPlace::shows, "Please select scenefile...", "*.scn", "scn", "Failed to open scene file...");
    if (path == juce::File())
        return;
    gLastFilePath = path.getFullPathName();
    // loadSceneTextFile reports only success or failure, so any failure gets the generic
    // file-error warning.
    if (! loadSceneTextFile (console, local, gLastFilePath))
        warnFileError();
}
