// The Mixer show's operations: each checks its index against the console's show (as the
// editor mirrors it) and sends one show command through the link; and show stepping, the
// previous / next / restore / go of the show-control buttons and key commands. Indexes
// are 0-based. Every operation returns false, sending nothing, when a check fails; while no
// console is connected the checks still run and nothing is sent. The checks read the Mixer
// show of the console tree handed in; a load marks the undo point of the local tree handed in.
#pragma once

class Clocal;
class Croot;

/** The longest name and note the console keeps for a show entry. */
constexpr int ConsoleEntryNameLength = 16;
constexpr int ConsoleSceneNotesLength = 32;

bool saveSceneOnConsole (const Croot& console, const char* name, const char* notes, int index);
/** Also sets the undo point to 2 (the console can undo its load). */
bool loadSceneOnConsole (const Croot& console, Clocal* local, int index);
bool copySceneOnConsole (const Croot& console, int from, int to);
bool renameSceneOnConsole (const Croot& console, const char* name, const char* notes, int index);
bool deleteSceneOnConsole (const Croot& console, int index);

bool saveSnippetOnConsole (const Croot& console, const char* name, int index);
bool loadSnippetOnConsole (const Croot& console, int index);
bool copySnippetOnConsole (const Croot& console, int from, int to);
bool renameSnippetOnConsole (const Croot& console, const char* name, int index);
bool deleteSnippetOnConsole (const Croot& console, int index);

/** Also sets the undo point to 2. */
bool loadCueOnConsole (const Croot& console, Clocal* local, int cue);
/** The console copies cue `cue` under the cue number `number`. */
bool copyCueOnConsole (const Croot& console, int cue, int number);
bool renameCueOnConsole (const Croot& console, int cue, const char* name);
bool deleteCueOnConsole (const Croot& console, int cue);
/** A new cue with that number; true offline, sending nothing. */
bool addCueOnConsole (const Croot& console, int number);

enum ShowStepCommand
{
    ShowStepPrevious = 0,
    ShowStepNext = 1,
    ShowStepRestore = 2,
    ShowStepGo = 3,
};

enum class ShowStepResult
{
    moved,            // previous / next selected another entry
    unchanged,        // nothing to move to, or go on the current entry
    loadRequested,    // go set the page's load request
    restored,         // the local snapshot is queued, or the console asked to undo its load
    cancelled,        // the user kept the current state
    nothingToRestore, // no snapshot and no console load to undo
};

/** One step on the list the show-control selection (of `console`'s preferences) chooses;
    the lists' positions and load requests are `local`'s scene state. */
ShowStepResult showControlStep (Croot& console, Clocal& local, int command);

/** A name as the console may be sent it: quotes and control bytes become blanks, and it is
    cut to `maxLength` bytes. */
void cleanConsoleName (const char* text, int maxLength, char* out);
