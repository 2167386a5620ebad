// The Edit show written to a folder of the user's choice as a set of files (a "*.shw" show
// file and one copy of each scene and snippet file with data) and read back from such a set.
// An import checks the whole set first: a set with a damaged, missing, cut or foreign file is
// refused with presetWarning and the Edit show stays as it was.
#pragma once

#include <juce_core/juce_core.h>

#include <string>

class Cfilestore;
class Clocal;
class Croot;
class Preset;

/** The export show file's text: "#4.0#", the show entry, the cues up to the first without a
    number, the scenes and snippets with data, every address relative to the show file node. */
std::string exportShowText (const Croot& root);

/** Reads the show set of `showFile` (base.shw, base.NNN.scn, base.NNN.snp, or base.NNN for
    an older set) into the Edit show of `root` and the store's scene and snippet files; the
    Mixer show takes the Edit show's masks and `local`'s cue or scene list goes back to its
    first entry. An entry whose local file could be neither deleted nor written (the store tells
    the user) shows that file. False, changing nothing, when the set is refused. */
bool importShowSet (Cfilestore& store, Croot& root, Clocal* local, const juce::File& showFile);

/** The dialogs around them: the Edit show of `console` exported through the show manager's
    store, a set imported into `console`'s Edit show and `store`. */
void exportShowDialog (Preset& shows, const Croot& console);
void importShowDialog (Cfilestore& store, Croot& console, Clocal* local);
