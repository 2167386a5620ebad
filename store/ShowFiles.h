// Files made from whole parts of the trees: the Edit show's show file and its entries' files,
// personal-monitor presets, the conversion of an older scene.
#pragma once

#include <juce_core/juce_core.h>

class Cfilestore;
class Cnode;
class Croot;

/** Copies the Mixer show's ten masks into the Edit show, then writes the Edit show as
    "Zenta-Edit/Xshow/showfile.shw" (lines "showfile/..."). A failed write is reported
    ("FILE I/O ERROR!" and to the user, writeSettingsFile) and leaves the old show file. */
bool writeShowFile (Cfilestore& store, Croot& root);

/** A personal-monitor preset ("*.mon"): a header from the scratch slot `tempSlot` (name
    from the file name, type 3, pos 1, flags 0, hasdata 1) and `node`'s text as its body. */
bool writeMonitorPresetFile (Cfilestore& store, const juce::File& file, const Cnode& node, Cnode& tempSlot);

/** After an older scene text was read: effect-return equalisers off and the four output
    blocks set to OUT1-4 .. OUT13-16, as ordinary changes. */
void convertOldScene (Croot& root);

/** Entry `scene` (`snippet`) of `root`'s Edit show as its file in `store` has it: the
    header's values and hasdata 1 when the file gives a header, else empty. What an entry
    shows after a write or delete of its file failed, so that the entry, the show file and
    the next start all say what is on disk. */
void takeSceneEntryFromFile (Cfilestore& store, Croot& root, int scene);
void takeSnippetEntryFromFile (Cfilestore& store, Croot& root, int snippet);

/** Deletes the file of entry `scene` (`snippet`) of `root`'s Edit show from `store` and
    empties the entry; a file that could not be deleted (told by the store) stays, and the
    entry takes it (takeSceneEntryFromFile). An index outside the show changes and deletes
    nothing. */
void clearSceneEntry (Cfilestore& store, Croot& root, int scene);
void clearSnippetEntry (Cfilestore& store, Croot& root, int snippet);

/** A new, empty Edit show of `root`: its scene and snippet files deleted from `store` (an
    entry whose file stays takes it, as clearSceneEntry), then its show file written there;
    the write's result. */
bool newEditShow (Cfilestore& store, Croot& root);

/** Marks (hasdata = 1, the header's name and notes) every scene of `root`'s Edit show whose
    file in `store` has a readable header; an older header is read through `oldSceneEntry`. */
void refreshEditSceneFlags (Cfilestore& store, Croot& root, Cnode& oldSceneEntry);
