// The file operations behind the library pages and three small preset kinds: library slot
// files (store, save as, export the marked slots, import into consecutive slots), user fader
// bank presets ("*.bnk"), effect presets ("*.efx") and personal-monitor presets ("*.mon").
// A file that is damaged or of a form this program does not write is reported with
// presetWarning and changes nothing.
#pragma once

#include <juce_core/juce_core.h>

class Cnode;

/** Stores a preset text (body from byte 128, `length` bytes in all; its first 128 bytes
    are overwritten by the slot's header) in slot `index` of library `kind`, named `name`;
    channel and effect slots also take `flags`. False, leaving the slot as it was, for an
    index outside 0..99 or a failed write. */
bool writeLibrarySlot (int kind, int index, int length, char* text, const char* name, int flags);

/** Slot `index`'s file copied to a file of the user's choice. */
void saveLibraryPresetAs (int kind, int index, const char* defaultName);

/** The slots marked in `marks` (100 bytes) copied into a folder of the user's as
    "NN-name.ext"; each exported slot's mark is cleared; stops at the first marked slot
    without data. */
void exportSelectedLibraryPresets (int kind, char* marks);

/** Chosen files into slots from `firstSlot` on; a file without a preset header ends it. */
void importLibraryPresets (int kind, int firstSlot);
enum class LibraryImport
{
    imported,
    refused,     // not a slot file: reported, the slot as it was
    writeFailed, // reported; the next file may take the slot
};

/** One step of it. */
LibraryImport importLibraryPresetFile (int kind, int slot, const juce::File& file);

/** User fader bank `bank` (0..8). A bank preset is a few lines of the editor's own settings:
    loading applies it before it returns (true when a file was loaded), so the caller can
    show the loaded list at once. */
void saveBankPreset (int bank, const juce::String& defaultName);
bool loadBankPreset (int bank);

/** Effect slot `slot` (0..7). */
void saveEffectsPreset (int slot);
void loadEffectsPreset (int slot);

/** The personal-monitor mixers ("/config/lumera"). */
void saveMonitorPreset();
void loadMonitorPreset();

/** A preset file (bank, effect) onto `target` after every line was found to name a node of
    the target and fit it; false, applying nothing, otherwise. It goes through the change
    queue line by line, or with `atOnce` is applied before the call returns. */
bool loadCheckedPresetFile (const juce::File& file, Cnode* target, bool atOnce = false);
