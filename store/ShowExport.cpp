/*
 * Writes the Edit show out as a show file plus numbered copies of its scene and snippet files, and
 * reads such a set back. An import picks a reader by the show file's header and reads the show
 * text into a static scratch show. Every entry file it names is read into memory before anything
 * is touched. Only then does newEditShow clear the Edit show and its files, the scratch values are
 * copied in, and the entry bytes are written to the store. Entry files that could be neither
 * deleted nor written keep their on-disk state in the list. gLastFilePath ends as the set's base
 * path after an export and after a successful import.
 */
#include "store/ShowExport.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/show/ShowFileV1.h"
#include "model/show/ShowOperations.h"
#include "store/Cfilestore.h"
#include "store/EntryFileCheck.h"
#include "store/EntryPaths.h"
#include "store/FileDialogs.h"
#include "store/Preset.h"
#include "store/PresetWarning.h"
#include "store/Recall.h"
#include "store/ShowFiles.h"

#include <vector>

namespace
{
/** A show file with every cue, scene and snippet named is far below this. */
constexpr juce::int64 showFileLimit = 1024 * 1024;

// Index 7 with ".scn" gives "base.007.scn"; indexes of 1000 and up keep all their digits.
juce::String numbered (const juce::String& base, int index, const char* extension)
{
    return base + "." + juce::String (index).paddedLeft ('0', 3) + extension;
}

// Drops the four-character extension: "/x/live.shw" gives "/x/live".
juce::String baseOf (const juce::File& showFile) { return showFile.getFullPathName().dropLastCharacters (4); }

void setParamText (Cparam* p, const char* text) { p->parseText (text); }

/** The show a set is read into before it may replace the Edit show, emptied for each use.
    It lives as long as the program: the change records its parameters post may still be
    waiting in the change queue after an import. Its paths are never built, so the queue
    never takes one of its changes for a console address. */
template <typename Show>
Show& emptyScratchShow()
{
    static Show pristine;
    static Show scratch;
    // Copying from a never-touched twin resets the values a previous import left in the scratch
    // show.
    scratch.copyValuesFrom (&pristine);
    return scratch;
}

/** The files of a set, read and checked before anything is replaced. */
struct EntryCopies
{
    std::vector<std::pair<int, std::string>> scenes, snippets;
};

bool collect (const juce::String& path, int index, OldEntryForm old, std::vector<std::pair<int, std::string>>& into)
{
    std::string bytes;
    // Any unreadable or wrong entry file refuses the whole set, and the warning names the file.
    if (! readEntryFileForImport (juce::File (path), bytes, old))
    {
        presetWarning (("Wrong show file set: " + juce::File (path).getFileName()).toRawUTF8());
        return false;
    }
    into.emplace_back (index, std::move (bytes));
    return true;
}

/** The set's files into the store. One that cannot be written (told by the store) leaves its
    entry with what is on disk: nothing, or the file the new show could not delete. */
void writeEntries (Cfilestore& store, Croot& root, const EntryCopies& copies)
{
    for (const auto& [index, bytes] : copies.scenes)
        if (! store.writeFile (sceneFilePath (index), bytes.data(), (int) bytes.size(), false))
        {
            warnFileError();
            // Re-reads the entry from whatever the store holds, so the list matches the disk.
            takeSceneEntryFromFile (store, root, index);
        }
    for (const auto& [index, bytes] : copies.snippets)
        if (! store.writeFile (snippetFilePath (index), bytes.data(), (int) bytes.size(), false))
        {
            warnFileError();
            takeSnippetEntryFromFile (store, root, index);
        }
}

/** After the set's entries replaced the new show's: one the set leaves empty shows the file
    the new show could not delete, if one stayed. */
void keepFilesLeftBehind (Cfilestore& store, Croot& root)
{
    // The scratch copy overwrote the entries that newEditShow had re-read from files it could not
    // delete, so an entry the set leaves empty is read from disk again.
    auto& show = *root.editShow->showfile;
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
        if (show.scenes[i]->hasdata->getValue() == 0)
            takeSceneEntryFromFile (store, root, i);
    for (int i = 0; i < Cshowfile::snippetCount; ++i)
        if (show.snippets[i]->hasdata->getValue() == 0)
            takeSnippetEntryFromFile (store, root, i);
}

bool importCurrentForm (Cfilestore& store, Croot& root, Clocal* local, const std::string& text, const juce::String& base)
{
    auto* scratch = &emptyScratchShow<Cshowfile>();
    // These are set before the text is applied, so a show file without these lines still gets a
    // name and a version.
    setParamText (scratch->show->name, "Zenta-Edit Show");
    setParamText (scratch->show->version, "Zenta-Edit 4.00");
    if (! scratch->applyTextBlock (text.data(), (int) text.size(), TextSource::Editor))
    {
        presetWarning ("Wrong showfile data!");
        return false;
    }

    // A show file of the second generation numbered its snippet copies from 1.
    const int snippetOffset = text.rfind ("#2.0", 0) == 0 ? 1 : 0;
    EntryCopies copies;
    // Only entries that the show text marks with data need a file; file j fills entry j.
    for (int j = 0; j < Cshowfile::sceneCount; ++j)
        if (scratch->scenes[j]->hasdata->getValue() != 0 && ! collect (numbered (base, j, ".scn"), j, OldEntryForm::accepted, copies.scenes))
            return false;
    for (int j = 0; j < Cshowfile::snippetCount; ++j)
        if (scratch->snippets[j]->hasdata->getValue() != 0
            && ! collect (numbered (base, j + snippetOffset, ".snp"), j, OldEntryForm::refused, copies.snippets))
            return false;

    // Nothing is replaced until every file has been read; from here on the import is no longer
    // refused.
    newEditShow (store, root);
    root.editShow->showfile->copyValuesFrom (scratch);
    keepFilesLeftBehind (store, root);
    writeEntries (store, root, copies);
    // The current-form import resets scenecontrol[1], while the old-form import resets
    // cuecontrol[1].
    if (local != nullptr && local->scenes != nullptr)
        local->scenes->scenecontrol[1]->pos->setValue (0);
    return true;
}

bool importOldForm (Cfilestore& store, Croot& root, Clocal* local, const std::string& text, const juce::String& base)
{
    auto* scratch = &emptyScratchShow<Cshowfile_V1>();
    if (! scratch->applyTextBlock (text.data(), (int) text.size(), TextSource::Editor))
    {
        presetWarning ("Wrong showfile data!");
        return false;
    }

    EntryCopies copies;
    // Old scene k-1 becomes scene k, and its file is base.k with no extension: old entry 0 is read
    // from "base.001" into scene 1, so scene 0 takes nothing from the set.
    for (int k = 1; k < Cshowfile::sceneCount; ++k)
        if (scratch->scenes[k - 1]->hasdata->getValue() != 0 && ! collect (numbered (base, k, ""), k, OldEntryForm::accepted, copies.scenes))
            return false;

    newEditShow (store, root);
    auto& edit = *root.editShow->showfile;
    // Only entries that had a file take the old name, notes and safes; only scenes are taken from
    // an old set.
    for (const auto& [k, bytes] : copies.scenes)
    {
        const auto& old = *scratch->scenes[k - 1];
        auto& scene = *edit.scenes[k];
        setParamText (scene.name, old.name->textCopy().c_str());
        setParamText (scene.notes, old.notes->textCopy().c_str());
        scene.safes->setValue (old.safes->getValue());
        scene.hasdata->setValue (1);
    }
    for (int m = 0; m < Cshowentry::maskCount; ++m)
        edit.show->masks[m]->setValue (scratch->masks[m]->getValue());
    writeEntries (store, root, copies);
    if (local != nullptr && local->scenes != nullptr)
        local->scenes->cuecontrol[1]->pos->setValue (0);
    return true;
}
} // namespace

std::string exportShowText (const Croot& root)
{
    const auto& show = *root.editShow->showfile;
    const int cut = show.getPathLength() + 1;

    // This is the header an import reads as the current form.
    std::string text = "#4.0#\n";
    show.show->dumpText (text, cut);
    // Cues end at the first entry whose number is zero; cues after it are not written.
    for (int i = 0; i < Cshowfile::cueCount && show.cues[i]->numb->getValue() != 0; ++i)
        show.cues[i]->dumpText (text, cut);
    for (auto* scene : show.scenes)
        if (scene->hasdata->getValue() != 0)
            scene->dumpText (text, cut);
    for (auto* snippet : show.snippets)
        if (snippet->hasdata->getValue() != 0)
            snippet->dumpText (text, cut);
    return text;
}

bool Preset::exportShow (const Croot& console, const juce::File& showFile, const std::function<void (double)>& progress)
{
    if (fileStore == nullptr || showFile == juce::File())
        return false;
    auto& store = *fileStore;
    auto& show = *console.editShow->showfile;

    const auto text = exportShowText (console);
    // A failed show file write is reported, but the entry copies still go ahead, and the result
    // reflects both.
    bool allWritten = store.writeFile (showFile, text.data(), (int) text.size());
    if (! allWritten)
        warnFileError();

    gLastFilePath = baseOf (showFile);
    int total = 0;
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
        total += (show.scenes[i]->hasdata->getValue() != 0 ? 1 : 0) + (show.snippets[i]->hasdata->getValue() != 0 ? 1 : 0);

    int done = 0;
    auto copy = [&] (const char* localPath, const juce::String& target) {
        // copyFile comes first so that every copy is tried even after an earlier failure.
        allWritten = store.copyFile (localPath, target, false, true) && allWritten;
        if (progress)
            progress ((double) ++done / total);
    };
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
        if (show.scenes[i]->hasdata->getValue() != 0)
            copy (sceneFilePath (i), numbered (gLastFilePath, i, ".scn"));
    for (int i = 0; i < Cshowfile::snippetCount; ++i)
        if (show.snippets[i]->hasdata->getValue() != 0)
            copy (snippetFilePath (i), numbered (gLastFilePath, i, ".snp"));
    // Resets the progress to zero once all copies are done.
    if (progress)
        progress (0.0);
    return allWritten;
}

bool importShowSet (Cfilestore& store, Croot& root, Clocal* local, const juce::File& showFile)
{
    std::string text;
    // Files over showFileLimit, or files that cannot be read, are refused before any parsing.
    if (! readWholeFile (showFile, text, showFileLimit))
    {
        warnFileError();
        return false;
    }

    const auto base = baseOf (showFile);
    bool imported = false;
    // "#1." selects the old form; "#4.0#" and "#2.0#" select the current form, which also uses
    // "#2.0" to tell how snippets are numbered.
    if (text.rfind ("#1.", 0) == 0)
        imported = importOldForm (store, root, local, text, base);
    else if (text.rfind ("#4.0#", 0) == 0 || text.rfind ("#2.0#", 0) == 0)
        imported = importCurrentForm (store, root, local, text, base);
    else
        presetWarning ("Wrong showfile header!");

    if (! imported)
        return false;
    // Only after a successful import does the Mixer show take the new masks and the last path
    // become the set's base.
    copyShowSafesToMixer (root);
    gLastFilePath = base;
    return true;
}

void exportShowDialog (Preset& shows, const Croot& console)
{
    if (shows.fileStore == nullptr)
        return;
    const auto name = juce::String (console.editShow->showfile->show->name->textCopy());
    const auto path = saveDialog (*shows.fileStore, DialogPlace::shows, "Save showfile, scene and snippet files...", "*.shw", "shw", name);
    if (path == juce::File())
        return;
    // exportShow replaces this with the base path once it runs.
    gLastFilePath = path.getFullPathName();
    shows.exportShow (console, path);
}

void importShowDialog (Cfilestore& store, Croot& console, Clocal* local)
{
    const auto path = openDialog (store, DialogPlace::shows, "Please select showfile to import...", "*.shw", "shw", "Failed to open showfile...");
    if (path == juce::File())
        return;
    // This stays as the full path when the import is refused; a successful import sets the base.
    gLastFilePath = path.getFullPathName();
    importShowSet (store, console, local, path);
}
