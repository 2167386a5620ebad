// Three small preset kinds besides the library's slots (store/LibrarySlots): user fader bank
// presets ("*.bnk"), effect presets ("*.efx") and personal-monitor presets ("*.mon").
// A file that is damaged or of a form this program does not write is reported with
// presetWarning and changes nothing.
#pragma once

#include <juce_core/juce_core.h>

class Cnode;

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
