// Single scene and snippet files anywhere the user chooses: saving the store's text as one,
// exporting the selected Edit show entries to a folder, importing files into consecutive
// entries, and recalling a scene file straight onto the model. A file that is not a whole
// entry file of a known form is reported with presetWarning and changes nothing.
#pragma once

#include <juce_core/juce_core.h>

class Croot;
class Preset;

/** The caller has put the snippet text at byte 128 of the store's buffer and set its
    length; saves it with the snippet copy buffer's header under a name of the user's. */
void saveSnippetAs (const char* defaultName);

/** The whole state of `console` as a scene file of the user's choice, written through the
    show manager's store; refused (and reported) when the state does not fit an entry file
    whole. */
void saveConsoleStateAsScene (const Croot& console, Preset& shows);

/** Export the Edit show entries whose flag in `selected` (100 bytes) is set to a folder of
    the user's, as "NN-name.scn" / "NN-name.snp"; stops at the first selected entry without
    data. The flags are read only. */
void exportSelectedScenes (const char* selected);
void exportSelectedSnippets (const char* selected);

/** Copy chosen files into the Edit show entries from `firstIndex` on (at most to 99). */
void importScenes (int firstIndex);
void importSnippets (int firstIndex);

/** Chooses a scene file and recalls it (first line dropped, safes of scene 0). */
void loadSceneFileDialog();

/** One import step without the dialog: the file into entry `index`. False, changing
    nothing, when the file is not a whole entry file of a form this program reads. */
bool importSceneFile (const juce::File& file, int index);
bool importSnippetFile (const juce::File& file, int index);
