// The steps every import and export dialog follows around the file chooser: where it
// starts, the extension the chosen file gets, the warning for a missing file, and the
// folder the next dialog starts in. The choosers themselves are FileDialogSteps. A dialog
// about the show's or the library's files starts below the file store they are kept in.
#pragma once

#include <juce_core/juce_core.h>

class Cfilestore;

/** The path last chosen by an import or export (an export's show file without ".shw"). */
extern juce::String gLastFilePath;

/** What a dialog is about, which decides where it starts while no file was chosen yet. */
enum class DialogPlace
{
    shows,     // shows, scenes and snippets: the program's show folder (Zenta-Edit/Xshow)
    libraries, // channel, effect, routing, bank and monitor presets: its library folder (Zenta-Edit/Xlib)
};

/** Where the next dialog starts: the folder of the last file or folder chosen in one (the
    last path), else the folder of its place in `store`; the store's own folder while that one
    does not exist, the home folder without either. */
juce::File dialogFolder (const Cfilestore& store, DialogPlace place);
void setDialogFolder (const juce::File& folder);
/** As at the program's start: no file chosen yet. */
void resetDialogFolder();

/** Which folder a save dialog leaves the next dialog in. */
enum class FolderAfterSave
{
    whenTheFileExisted, // only an existing file moves it
    always,             // the chosen file's folder in every case
};

/** Save dialog: starts at dialogFolder (store, place)/defaultName.extension; the chosen file
    with its extension set to `extension`, or a default File when cancelled. */
juce::File saveDialog (const Cfilestore& store, DialogPlace place, const juce::String& title, const juce::String& pattern,
                       const juce::String& extension, const juce::String& defaultName,
                       FolderAfterSave folderAfter = FolderAfterSave::whenTheFileExisted);

/** Open dialog for one existing file, its extension set to `extension` (empty: kept). A
    missing file gives the warning box `errorTitle`; a folder or a cancel gives a default
    File. A file moves the dialog folder to its folder. */
juce::File openDialog (const Cfilestore& store, DialogPlace place, const juce::String& title, const juce::String& pattern,
                       const juce::String& extension, const juce::String& errorTitle);

/** Several files, extensions kept; a missing first file gives the warning "Failed to open
    file..."; the files up to the first missing one. */
juce::Array<juce::File> multiOpenDialog (const Cfilestore& store, DialogPlace place, const juce::String& title, const juce::String& pattern);

/** A folder; on success gLastFilePath and the dialog folder become it. */
juce::File folderDialog (const Cfilestore& store, DialogPlace place, const juce::String& title);

/** Cleans a file name (not a path): control bytes, '/', and the characters other systems
    refuse in names ('*', '<', '>', '?', ':', '"') each become '_', and ".." becomes "__", so
    a name from the user or from a file never leads into another folder. '\' stays. */
juce::String sanitizeFileName (const juce::String& name);
void sanitizeFileName (char* text);

/** The text of the warning boxes of the open dialogs. */
constexpr const char* NotAValidFileMessage = "This wasn't a valid file...";
