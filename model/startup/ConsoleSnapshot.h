// The one snapshot of the whole console tree, kept as node text before a scene, snippet or
// cue recall and before a console reset, so that the user can go back once. local/undopoint
// tells the interface whether a snapshot exists. The commands take the trees they act on.
#pragma once

#include <string>

class Clocal;
class Croot;

/** The room reserved for a snapshot at start-up; a larger console state still fits, the
    buffer grows. */
constexpr int stateBufferSize = 100000;

/** The snapshot text, exactly as long as the snapshot (its length cannot drift from its
    text); empty = no snapshot. Grows as needed. */
extern std::string gStateBuffer;
/** The whole-tree dump of dumpConsoleTree, kept apart so that a dump never changes what a
    restore applies. */
extern std::string gConsoleTreeDump;
/** The time of day the snapshot was taken, "hh:mm:ss"; "00:00:00" before the first. */
extern char gStateTime[9];

/** Reserves the buffer; a second call without releaseStateBuffer is a programming error. */
void allocStateBuffer();
/** Frees the buffer and forgets the snapshot (for a model built again in tests). */
void releaseStateBuffer();

/** Dumps `console` (absolute addresses, hidden subtrees left out) as the snapshot, stamps
    its time and sets `local`'s undopoint to 1 (when there is a local tree). */
void saveConsoleSnapshot (const Croot& console, Clocal* local);

/** Queues a copy of the snapshot as a text job on `console` and forgets the snapshot (it can
    be restored once); false, queueing nothing, when there is none. Before the change queue
    exists the text is applied at once instead. */
bool restoreConsoleSnapshot (Croot& console, Clocal* local);

bool hasConsoleSnapshot();
const char* consoleSnapshotTime();

/** Forgets the snapshot and sets `local`'s undopoint to 0 (when there is a local tree). */
void clearConsoleSnapshot (Clocal* local);

/** The whole of `console` into gConsoleTreeDump; its length. The snapshot and the undo
    flag are left alone. */
int dumpConsoleTree (const Croot& console);
