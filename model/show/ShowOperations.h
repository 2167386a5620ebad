// Whole-show and single-entry operations on the two shows: emptying the console's show,
// starting a new Edit show, clearing one entry, and moving the ten show-wide safe masks
// between the shows.
#pragma once

class Croot;
class Cshow;
class Cshowfile_V1;

/** Empties the Mixer show: the console's show is no longer known. */
void resetMixerShow (Croot& root);

/** A new, empty Edit show, its scene and snippet files deleted; the show file's write result. */
bool newEditShow (Croot& root);

/** Empty one entry of the Edit show (scenes and snippets also lose their file);
    indexes outside the show change and delete nothing. */
void clearCueEntry (Croot& root, int cue);
void clearSceneEntry (Croot& root, int scene);
void clearSnippetEntry (Croot& root, int snippet);

/** Sets each of the ten masks of `to` from `from`, in order, clamped to the target's range. */
void copyShowSafes (const Cshow& from, Cshow& to);
/** Edit show to Mixer show. */
void copyShowSafesToMixer (Croot& root);
/** Mixer show to Edit show (before the show file is written). */
void copyShowSafesToEdit (Croot& root);
/** The Edit show's masks from the safe toggles of the local scene state, then to the Mixer show. */
void copySafeTogglesToShow (Croot& root, const Cshowfile_V1& toggles);
/** Notifies each of the Mixer show's masks again without changing it. */
void repostMixerShowSafes (Croot& root);
/** hasdata = 1 for every Edit show scene whose local file has a readable header. */
void refreshEditSceneFlags (Croot& root);
