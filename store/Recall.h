// Recalls of the Edit show's scenes, snippets and cues from their local files, of a scene
// text from any file and of a preset file onto one node: the text is filtered (SceneText),
// kept as an undo snapshot first where a scene is involved, then uploaded to a connected
// console line by line or applied to the tree offline. The file store's own recall members
// (Cfilestore::recallScene, recallSnippet, recallCue) are defined with these.
#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <string>

class Cfilestore;
class Clocal;
class Cnode;
class Croot;

/** What the last recall did, for the pages and the tests. */
struct RecallReport
{
    bool read = false;
    int delivered = 0;      // lines uploaded or applied
    int protectedLines = 0; // lines a safe kept out
    int damaged = 0;        // lines skipped as unreadable
};

/** The report of the last recall on the message thread. */
const RecallReport& lastRecallReport();

/** Thirteen capture switches (bits 0..12 of a snippet's "eventtyp") set by the snippet
    page before it captures strips. */
extern int32_t gSnippetScopeFlags[13];

/** Delivers a finished text: connected, uploaded line by line (nothing when empty);
    offline, queued as one text job on `console` (applied at once while no change queue
    exists). */
void deliverRecallText (Croot& console, std::string text);

/** Applies a text to `node` as one text job (at once while no change queue exists). */
void queueOnNode (Cnode& node, const std::string& text);

/** Recalls cue `cue` (0..499) of `console`'s Edit show from the store's files onto
    `console`, the recalled entry's position set in `local`'s scene state; false when the
    cue has no number or nothing to recall. A failed file read is reported with
    warnFileError. */
bool recallCueOffline (Cfilestore& store, Croot& console, Clocal* local, int cue);

/** Recalls a scene text from any file onto `console` (a relative path resolves against the
    working folder): the first line is dropped, the lines filtered with the safes of scene 0;
    the snapshot taken first marks `local`'s undo point. */
bool loadSceneTextFile (Croot& console, Clocal* local, const juce::String& path);

/** Applies a whole file to `target` as a text job (bank and effects presets); no filter,
    no snapshot. False, applying nothing, when the file cannot be read. */
bool loadPresetFile (const juce::File& file, Cnode* target);

/** Appends the parts of strip `strip` of `console` that gSnippetScopeFlags select to the
    store's buffer from `position`; returns the new end (also the store's length), or -1 when
    the parts do not fit (the length then stays at `position`). */
int snippetScopeDump (Cfilestore& store, const Croot& console, int strip, int position);

/** Reads a whole file of at most `limit` bytes; false (and an empty text) when it is
    missing, a folder, no regular file (a pipe, a device), empty, larger than the limit or
    unreadable. */
bool readWholeFile (const juce::File& file, std::string& text, juce::int64 limit);
