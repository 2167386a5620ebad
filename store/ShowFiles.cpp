/*
 * Keeps the Edit show's entry list in step with its files on disk: the show file, the scene and
 * snippet entry files, and monitor preset files. Entries are emptied and then re-read from their
 * file headers, so an entry shows data only when its file was read. A delete that fails leaves the
 * entry as the file says. newEditShow clears the Edit show, deletes every entry file and writes
 * the show file, so a restart lists the same show.
 */
#include "store/ShowFiles.h"

#include "model/console/Cchannel.h"
#include "model/core/Cparam.h"
#include "model/core/ParamText.h"
#include "model/console/Croot.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/show/ShowOperations.h"
#include "model/startup/SettingsFiles.h"
#include "store/Cfilestore.h"
#include "store/EntryHeader.h"
#include "store/EntryPaths.h"
#include "store/PresetWarning.h"

#include <string>

namespace
{
Cparam* childParam (Cnode& node, const char* path)
{
    auto* found = node.findPath (path);
    // Returns null unless the path names a parameter below the node; the node itself never counts.
    return found != nullptr && found != &node && found->isParam() ? static_cast<Cparam*> (found) : nullptr;
}
} // namespace

bool writeShowFile (Cfilestore& store, Croot& root)
{
    if (root.mixerShow == nullptr || root.editShow == nullptr || root.editShow->showfile == nullptr)
        return false;

    // copyShowSafesToEdit runs before the dump so that the written show holds its result.
    copyShowSafesToEdit (root);

    // Lines start at "showfile/": the cut drops "/-show/".
    std::string text;
    root.editShow->showfile->dumpText (text, root.editShow->getPathLength() + 1);

    // Not through the store's buffer-sized writes: a show of long names may be larger, and a
    // failure is told to the user naming the file, as for the settings files.
    const auto file = store.resolve (ShowFileName);
    const bool written = writeSettingsFile (file, text);
    // A file name that does not resolve gives no warning, only the false result.
    if (! written && file != juce::File())
        warnFileError();
    return written;
}

bool writeMonitorPresetFile (Cfilestore& store, const juce::File& file, const Cnode& node, Cnode& tempSlot)
{
    const auto fileName = file.getFileName();
    // "stage.mon" gives "stage"; a file name under five characters gives an empty preset name.
    const auto presetName = fileName.length() < 5 ? juce::String() : fileName.dropLastCharacters (4);

    setParamText (childParam (tempSlot, "name"), presetName);
    for (auto [name, value] : { std::pair { "type", 3 }, { "hasdata", 1 }, { "pos", 0 }, { "flags", 0 } })
        if (auto* p = childParam (tempSlot, name))
            p->setValue (value);

    // The text starts as EntryHeaderSize blanks for makeEntryHeader to fill from the temp slot;
    // the node's lines follow with full addresses (cut 0).
    std::string text (EntryHeaderSize, ' ');
    if (! makeEntryHeader (tempSlot, text.data()))
        return false;
    node.dumpText (text, 0);
    return store.writeFile (file, text.data(), (int) text.size());
}

void convertOldScene (Croot& root)
{
    // Turns eq/on off on strips 40 to 47 and sets the four OUT routing blocks by their text;
    // absent strips or params are skipped.
    for (int strip = 40; strip < 48; ++strip)
        if (Cnode* fxReturn = root.strips[strip])
            if (auto* on = childParam (*fxReturn, "eq/on"))
                on->setValue (0);

    const char* blocks[4][2] = {
        { "config/routing/OUT/1-4", "OUT1-4" },
        { "config/routing/OUT/5-8", "OUT5-8" },
        { "config/routing/OUT/9-12", "OUT9-12" },
        { "config/routing/OUT/13-16", "OUT13-16" },
    };
    for (const auto& block : blocks)
        if (auto* p = childParam (root, block[0]))
            p->parseText (block[1]);
}

void takeSceneEntryFromFile (Cfilestore& store, Croot& root, int scene)
{
    auto* show = root.editShow != nullptr ? root.editShow->showfile : nullptr;
    if (show == nullptr || scene < 0 || scene >= Cshowfile::sceneCount)
        return;
    // The entry is emptied first, so a failed header read leaves it emptied rather than stale.
    emptySceneEntry (root, scene);
    auto& entry = *show->scenes[scene];
    if (store.readSceneHeader (scene, entry))
        entry.hasdata->setValue (1);
}

void takeSnippetEntryFromFile (Cfilestore& store, Croot& root, int snippet)
{
    auto* show = root.editShow != nullptr ? root.editShow->showfile : nullptr;
    if (show == nullptr || snippet < 0 || snippet >= Cshowfile::snippetCount)
        return;
    emptySnippetEntry (root, snippet);
    auto& entry = *show->snippets[snippet];
    if (store.readSnippetHeader (snippet, entry))
        entry.hasdata->setValue (1);
}

void clearSceneEntry (Cfilestore& store, Croot& root, int scene)
{
    if (scene < 0 || scene >= Cshowfile::sceneCount)
        return;
    // A file that could not be deleted (the store told the user) stays listed as it is.
    if (store.deleteSceneFile (scene))
        emptySceneEntry (root, scene);
    else
        takeSceneEntryFromFile (store, root, scene);
}

void clearSnippetEntry (Cfilestore& store, Croot& root, int snippet)
{
    if (snippet < 0 || snippet >= Cshowfile::snippetCount)
        return;
    if (store.deleteSnippetFile (snippet))
        emptySnippetEntry (root, snippet);
    else
        takeSnippetEntryFromFile (store, root, snippet);
}

bool newEditShow (Cfilestore& store, Croot& root)
{
    // Snippets are deleted before scenes, and each file that stays is read back into its entry.
    emptyEditShow (root);
    // The show file written below says what stays on disk, so a restart lists the same show.
    for (int i = 0; i < Cshowfile::snippetCount; ++i)
        if (! store.deleteSnippetFile (i))
            takeSnippetEntryFromFile (store, root, i);
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
        if (! store.deleteSceneFile (i))
            takeSceneEntryFromFile (store, root, i);
    // The result only says whether the show file was written.
    return writeShowFile (store, root);
}

void refreshEditSceneFlags (Cfilestore& store, Croot& root, Cnode& oldSceneEntry)
{
    auto* show = root.editShow != nullptr ? root.editShow->showfile : nullptr;
    if (show == nullptr)
        return;
    // This only sets flags: an entry whose header cannot be read keeps its hasdata as it was.
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
        if (store.readSceneHeader (i, *show->scenes[i], oldSceneEntry))
            show->scenes[i]->hasdata->setValue (1);
}
