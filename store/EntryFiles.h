// Single scene and snippet files anywhere the user chooses: saving the store's text as one,
// exporting the selected Edit show entries to a folder, importing files into consecutive
// entries, and recalling a scene file straight onto the model. A file that is not a whole
// entry file of a known form is reported with presetWarning and changes nothing. The
// commands take the file store the show's files are kept in, the console tree whose Edit
// show holds the entries and, where they read an older scene or mark the undo point, the
// local tree.
#pragma once

#include <juce_core/juce_core.h>

class Cfilestore;
class Clocal;
class Cnode;
class Croot;

/** The caller has put the scene text at byte 128 of the store's buffer and set its length;
    saves it with `sceneCopy`'s header under a name of the user's (the copy first takes the
    file's name, no note, hasdata 1 and no safes when `setEntry`). */
void saveSceneAs (Cfilestore& store, Cnode& sceneCopy, bool setEntry, const char* defaultName);

/** The same for a snippet text, with `snippetCopy`'s header (which takes the file's name). */
void saveSnippetAs (Cfilestore& store, Cnode& snippetCopy, const char* defaultName);

/** The whole state of `console` as a scene file of the user's choice, written through
    `store` with `sceneCopy`'s header; refused (and reported) when the state does not fit an
    entry file whole. */
void saveConsoleStateAsScene (const Croot& console, Cfilestore& store, Cnode& sceneCopy);

/** Export the Edit show entries whose flag in `selected` (100 bytes) is set to a folder of
    the user's, as "NN-name.scn" / "NN-name.snp"; stops at the first selected entry without
    data. The flags are read only. */
void exportSelectedScenes (Cfilestore& store, const Croot& console, const char* selected);
void exportSelectedSnippets (Cfilestore& store, const Croot& console, const char* selected);

/** Copy chosen files into the Edit show entries from `firstIndex` on (at most to 99). */
void importScenes (Cfilestore& store, const Croot& console, const Clocal* local, int firstIndex);
void importSnippets (Cfilestore& store, const Croot& console, const Clocal* local, int firstIndex);

/** Chooses a scene file and recalls it onto `console` (first line dropped, safes of scene 0). */
void loadSceneFileDialog (const Cfilestore& store, Croot& console, Clocal* local);

/** One import step without the dialog: the file into entry `index`. False, changing
    nothing, when the file is not a whole entry file of a form this program reads. */
bool importSceneFile (Cfilestore& store, const Croot& console, const Clocal* local, const juce::File& file, int index);
bool importSnippetFile (Cfilestore& store, const Croot& console, const Clocal* local, const juce::File& file, int index);
