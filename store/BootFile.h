// The custom boot file: the console's whole state as a scene file the console can start from.
#pragma once

#include <juce_core/juce_core.h>

class Cfilestore;
class Croot;

/** The name stored in the boot file's header. */
inline constexpr const char* bootStateName = "CustomBootState";

/** Asks where to save (offering "CustomBootState", or "CustomBootState_NoPopUp" with
    `noPopUp`) and writes the console's preferences ("-prefs") followed by the whole tree (which
    leaves the "-" containers out) under a header of its own: the name "CustomBootState",
    `notes`, data, no safes. The scene copy buffer is left as it was. A state that does not fit
    `store` is refused whole with a warning and nothing is written; the file itself is
    replaced whole or not at all. True once written. */
bool writeCustomBootFile (Cfilestore& store, const Croot& root, const juce::String& notes, bool noPopUp);
