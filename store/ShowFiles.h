// Files made from whole parts of the trees: the Edit show's show file, personal-monitor
// presets, the conversion of an older scene, and the file store the show operations use.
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

/** Makes the store the one the show operations delete scene files with, write the show
    file with and ask about scene headers (the Edit show of `root`, the older scene entry
    `oldSceneEntry`). Both must outlive the installation; `uninstallShowFileStore` ends it. */
void installShowFileStore (Cfilestore& store, Croot& root, Cnode* oldSceneEntry);
void uninstallShowFileStore();
