// The three libraries of 100 slots: the slot records under "-libs" kept in step with the
// slot files, and the factory presets installed into a new library folder at first start.
#pragma once

#include "store/EntryPaths.h"

class Cfilestore;
class Cnode;

/** Built-in text numbers of the factory presets: 101.., 201.., 301.. by kind. */
constexpr int FactoryResourceBase[3] = { 101, 201, 301 };
constexpr int FactoryPresetCount[3] = { 76, 54, 4 };

/** The slot record of `kind` and slot `index` below the console root ("-libs/ch/001"),
    or null when the tree has none. */
Cnode* findLibrarySlot (Cnode& consoleRoot, int kind, int index);

/** Marks a slot empty: name "", flags 0, hasdata 0; type and pos are kept. */
void clearLibrarySlot (Cnode& slot);

/** Re-reads all 300 slot headers; slots without a readable file are cleared, and every
    slot's pos becomes its slot number. A slot file that is there but unreadable is kept
    beside itself (keepDamagedFile) and the user told once. */
void refreshLibrarySlots (Cfilestore& store, Cnode& consoleRoot);

/** Copies built-in texts base(kind) + i, i = 0..count-1, byte for byte into the slot files
    of `kind`. A failed write is reported ("FILE I/O ERROR!") and the loop goes on; a
    missing text ends it with false. */
bool installFactoryLibrary (Cfilestore& store, int kind, int count);

/** All three factory series; always true. */
bool installFactoryLibraries (Cfilestore& store);

/** Creates "Zenta-Edit/Xlib" and installs the factory presets when the folder is not
    there; an existing folder is never written. Then refreshes the slots. */
void createFactoryLibrary (Cfilestore& store, Cnode& consoleRoot);
