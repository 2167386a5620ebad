// The library's slots (channel, effects and routing presets) as commands on what they act on:
// the console tree whose slot records (-libs) they read and write, and the file store that
// keeps the slot files. The library pages reach them through their actions, so a page's slots
// are the program's (or a test's) and never a process-wide tree's. A file that is damaged or of
// a form this program does not write is reported with presetWarning and changes nothing.
#pragma once

#include <juce_core/juce_core.h>

#include <string>

class Cfilestore;
class Croot;

enum class LibraryImport
{
    imported,
    refused,     // not a slot file: reported, the slot as it was
    writeFailed, // reported; the next file may take the slot
};

class LibrarySlots
{
public:
    LibrarySlots (Croot& consoleTree, Cfilestore& fileStore) noexcept : console (consoleTree), files (fileStore) {}

    /** Stores a preset text (body from byte 128, `length` bytes in all; its first 128 bytes
        are overwritten by the slot's header) in slot `index` of library `kind`, named `name`;
        channel and effect slots also take `flags`. False, leaving the slot as it was, for an
        index outside 0..99 or a failed write. */
    bool write (int kind, int index, int length, char* text, const char* name, int flags) const;

    /** Slot `index` of `kind` read whole (at most the file store's buffer); false when the
        file is missing, empty or larger than `limit`. */
    bool read (int kind, int index, std::string& text, int limit) const;

    /** Slot `index` of `kind` renamed: its whole file rewritten under a header that carries
        the new name and the slot's own flags. False, the slot and its file as they were, when
        the file cannot be read or written. */
    bool rename (int kind, int index, const juce::String& newName) const;

    /** Deletes the slot's file; the slot becomes empty only when no file is left. */
    bool remove (int kind, int index) const;

    /** Slot `index`'s file copied to a file of the user's choice. */
    void saveAs (int kind, int index, const char* defaultName) const;

    /** The slots marked in `marks` (100 bytes) copied into a folder of the user's as
        "NN-name.ext"; each exported slot's mark is cleared; stops at the first marked slot
        without data. */
    void exportMarked (int kind, char* marks) const;

    /** Chosen files into slots from `firstSlot` on; a file without a preset header ends it. */
    void importFiles (int kind, int firstSlot) const;
    /** One step of it. */
    LibraryImport importFile (int kind, int slot, const juce::File& file) const;

private:
    Croot& console;
    Cfilestore& files;
};
