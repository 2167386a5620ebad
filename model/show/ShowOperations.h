// Whole-show and single-entry operations on the two shows: emptying the console's show,
// emptying the Edit show or one of its entries, and moving the ten show-wide safe masks
// between the shows. The Edit show's scenes and snippets also have files: the operations
// that delete those with their entries take the store (store/ShowFiles.h).
#pragma once

class Croot;
class Cshow;
class Cshowfile_V1;

/** Empties the Mixer show: the console's show is no longer known. */
void resetMixerShow (Croot& root);

/** The Edit show emptied: the editor's name and version, every snippet, scene and cue empty. */
void emptyEditShow (Croot& root);

/** Empty one entry of the Edit show; indexes outside the show change nothing. */
void clearCueEntry (Croot& root, int cue);
void emptySceneEntry (Croot& root, int scene);
void emptySnippetEntry (Croot& root, int snippet);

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
