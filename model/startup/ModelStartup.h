// The model's start-up and shut-down: both trees built, the editor's preferences and the
// console settings it keeps read back from their files (or the built-in initial state on a
// first run); and, at the end, the initial-state and preference files written again. The
// program's start-up around it (the show file, the factory library: the file store's part)
// is initModel in store/ModelFiles.h.
#pragma once

#include <juce_core/juce_core.h>

#include <string>

class Cbitentry;
class Ccueentry;
class Cnode;
class Croot;
class Csceneentry;

/** Relative to the file store's base (the user's application-data folder). */
constexpr const char* PrefsFileName = "Zenta-Edit/ZentaEdit.prefs";
constexpr const char* InitFileName = "Zenta-Edit/ZentaEdit.init";

/** The copy-paste buffers of the show pages: free-standing entries, never in a tree. */
extern Ccueentry* gCueCopyBuffer;
extern Csceneentry* gSceneCopyBuffer;
extern Cbitentry* gSnippetCopyBuffer;

/** The folder that holds "Zenta-Edit" (the file store's base), where the settings files are;
    a default File: no settings are read or written. */
void setModelSettingsFolder (const juce::File& folder);

/** The model's part of the start-up, with the settings of the folder set before: both trees,
    the preference and initial-state files (or the built-in state), the start values, the copy
    buffers and the console's show emptied; true when there was no initial-state file. */
bool initModelTrees();

/** A console tree into gConsoleRoot and a local tree on it into gLocalRoot, paths built. */
void createModelTrees();

/** Preferences: the six built-in user banks get their contents, then the preference file,
    when there is one, gives its values (readSettingsFile: a damaged file is kept aside and
    told); true when the file was read. */
bool loadPrefsFile();
/** The built-in state onto the console tree, then the initial-state file, when there is
    one, over it (as the preference file); true when the file was read. */
bool loadInitFile();
/** The built-in initial state of console model `model` (ConsoleModelNames) onto `console`;
    true when it was applied. */
bool loadInitResource (Croot& console, int model);

/** The console's own address (-prefs/ip/addr/0..3) as text into local/setup/network/ipaddr. */
void setIpAddressText();

/** The built-in 4-band (bands == 4) or 6-band equaliser settings onto a strip node; false
    for a line that was refused. */
bool applyEqInitText (Cnode& strip, int bands);

// Shut-down writers, in the order the application calls them; each writes a temporary file
// that replaces the old one, so a failed write leaves the old file, and the user hears of a
// failure (writeSettingsFile). True when written.
bool saveInitFile();
bool savePrefsFile();

/** A settings file below the settings folder; a default File when there is none. */
juce::File modelSettingsFile (const char* relativeName);

/** Frees the trees, the copy buffers and the snapshot buffer and forgets the settings folder,
    so that a model can be started again (tests; releaseModel in store/ModelFiles.h). */
void releaseModelTrees();
