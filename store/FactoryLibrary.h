// The three libraries of 100 slots: the slot records under "-libs" kept in step with the
// slot files, and the factory presets installed into a new library folder at first start.
//
// The installation keeps a record beside the folder ("Zenta-Edit/Xlib.installed": the name of
// each slot file it has put in place, one a line), so that a start that could not finish it (a
// full disk) is finished by a later one without ever bringing back a preset the user deleted:
// a start installs only the presets the record does not list, into slots that hold no file
// (a file there, the user's own, is listed untouched). The record is written before the first
// preset and again, in one step, once the presets are in place; a preset it could not come to
// list is removed again, so the record lists every preset the installation put in place. When
// even the first record cannot be written, the folder made for it goes again and the next start
// is a first start. A folder without a record is an earlier version's library, never touched.
// What could not be installed is told in the window (FileNotices).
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

/** The record of the factory installation, relative to the file store's base. */
constexpr const char* FactoryRecordName = "Zenta-Edit/Xlib.installed";

/** Copies built-in texts base(kind) + i, i = 0..count-1, byte for byte into the slot files
    of `kind`. A failed write is reported ("FILE I/O ERROR!") and the loop goes on; a
    missing text ends it with false. */
bool installFactoryLibrary (Cfilestore& store, int kind, int count);

/** All three factory series written over their slots (the setup page's restore), and
    listed in the installation's record when there is one; always true. */
bool installFactoryLibraries (Cfilestore& store);

/** Creates "Zenta-Edit/Xlib" and installs the factory presets when the folder is not there,
    or finishes an installation an earlier start left unfinished; never writes over a file
    nor brings back a preset the user deleted. Then refreshes the slots. */
void createFactoryLibrary (Cfilestore& store, Cnode& consoleRoot);
