// The program's own settings and show files, read and written with care for what the user
// had: a file that cannot be read whole counts as missing for what it could not give (the
// caller puts the built-in values in place first), its original is kept beside it before
// anything replaces it, and the user hears of every file kept or not saved (FileNotices).
#pragma once

#include <juce_core/juce_core.h>

#include <string>

class Cnode;

/** Applies `file` onto `node` (Cnode::readTextFile). A damaged file is kept beside it as
    "<name>.damaged-<date>" and the user told once; one that cannot be kept is held back, so
    that writeSettingsFile leaves it as it is. True when the file could be read at all. */
bool readSettingsFile (Cnode& node, const juce::File& file);

/** Writes `text` as the whole of `file` (platform::replaceFile). False, with the user told
    and the file named, when it is held back or cannot be written; a default File (no
    settings folder) is quietly not written. */
bool writeSettingsFile (const juce::File& file, const std::string& text);

/** A file damaged and not kept at this start; writeSettingsFile refuses to replace it. */
bool isHeldBack (const juce::File& file);

/** Forgets the files held back, for a new start of the model. */
void forgetHeldBackFiles();
