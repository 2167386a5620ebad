// Three small preset kinds besides the library's slots (store/LibrarySlots): user fader bank
// presets ("*.bnk"), effect presets ("*.efx") and personal-monitor presets ("*.mon").
// A file that is damaged or of a form this program does not write is reported with
// presetWarning and changes nothing.
#pragma once

#include <juce_core/juce_core.h>

class Cfilestore;
class Clocal;
class Cnode;
class Croot;

// Each dialog starts below `store` (the show manager's), and each preset is of `console`.

/** User fader bank `bank` (0..8). A bank preset is a few lines of the editor's own settings:
    loading applies it before it returns (true when a file was loaded), so the caller can
    show the loaded list at once. */
void saveBankPreset (Cfilestore& store, const Croot& console, int bank, const juce::String& defaultName);
bool loadBankPreset (const Cfilestore& store, const Croot& console, int bank);

/** Effect slot `slot` (0..7). */
void saveEffectsPreset (Cfilestore& store, const Croot& console, int slot);
void loadEffectsPreset (const Cfilestore& store, const Croot& console, int slot);

/** The personal-monitor mixers ("/config/lumera"); the saved file's header is made in the
    local library's scratch slot, and a load is a recall that marks `local`'s undo point. */
void saveMonitorPreset (Cfilestore& store, Croot& console, const Clocal& local);
void loadMonitorPreset (const Cfilestore& store, Croot& console, Clocal* local);

/** A preset file (bank, effect) onto `target` after every line was found to name a node of
    the target and fit it; false, applying nothing, otherwise. It goes through the change
    queue line by line, or with `atOnce` is applied before the call returns. */
bool loadCheckedPresetFile (const juce::File& file, Cnode* target, bool atOnce = false);
