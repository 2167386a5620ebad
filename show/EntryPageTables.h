// The layout of the scene and snippet pages as data: the painted panels, titles and button
// captions, the Select switch and the picture buttons (control rows; a button's id names the
// page's action it runs), the texts of each kind's questions, and the columns of each kind's list.
#pragma once

#include "controls/pages/ControlRow.h"
#include "show/ShowListLook.h"
#include "show/ShowWay.h"

#include <span>

/** What a picture button of an entry page does. */
enum class EntryAction
{
    rename, // opens the name editor on the selected entry
    notes,  // opens the note editor (scenes)
    save,
    load,
    undo,   // restores the state before the last load (scenes)
    copy,
    paste,
    remove,
    importEntries,
    exportEntries,
    saveSettings, // the whole console state as a scene file (scenes of the editor's show)
    loadSettings, // a scene file recalled onto the console (scenes of the editor's show)
};

/** The texts that tell a scene page from a snippet page. */
struct EntryTexts
{
    const char* overwriteTitle;    // Save on an entry with data
    const char* loadTitle;         // the Load button
    const char* requestTitle;      // a load request (double click, show stepping)
    const char* emptyTitle;        // a load request on an empty entry
    const char* pasteTitle;        // + the source
    const char* pasteMessage;      // + the target
    const char* deleteMarkedTitle;
    const char* deleteTitle;
    const char* saveNewTitle;      // a name typed for an empty entry
};

struct EntryPageLayout
{
    // Rows with the id "editShow" or "mixerShow" are shown for that show only, and so are the
    // buttons "import", "export", "saveSettings" and "loadSettings" (the editor's show). The
    // list is the page's component of the row "list".
    std::span<const ControlRow> rows;
    std::span<const ListColumn> columns;
    EntryTexts texts;
    int showControlMode;               // the show-control selection that steps this list: 1 scenes, 2 snippets
};

const EntryPageLayout& entryPageLayout (EntryKind kind);

// The snippet filter: one toggle per bit of a snippet's "eventtyp" (27), "channels" (32),
// "auxbuses" (32) and "maingrps" (16), fields 0..3.
inline constexpr int snippetFilterFields = 4;
inline constexpr int snippetFilterBits[snippetFilterFields] = { 27, 32, 32, 16 };
/** The caption of toggle `bit` of field 0..3 ("eventtyp", "channels", "auxbuses", "maingrps"). */
juce::String snippetFilterCaption (int field, int bit);
/** The toggle columns of the filter (each next toggle 20 pixels lower) with the "All" button
    that switches the column. */
struct FilterColumn
{
    int field;
    int first, count;
    juce::Point<int> origin;
    int width;
    juce::Point<int> allButton;
};
std::span<const FilterColumn> snippetFilterColumns();
/** The row ids of the filter's toggle of bit `bit` of field 0..3, and of column k's "All" button. */
const char* snippetFilterId (int field, int bit);
const char* snippetAllId (int column);

/** The scene safes bit a list column or toggle 0..7 stands for: 256 >> i ("Rou" .. "TB"). */
inline constexpr int sceneSafeBitOf (int toggle) { return 8 - toggle; }
inline constexpr const char* sceneSafeToggleLabels[8] = { "Routing I/O", "Out Patch/User", "Preamp (HA)", "Configuration",
                                                          "Chan Process", "Buses", "Effects", "Talkback" };
/** The row ids of the safe toggles 0..7 on the scene and cue pages. */
inline constexpr const char* sceneSafeIds[8] = { "safe0", "safe1", "safe2", "safe3", "safe4", "safe5", "safe6", "safe7" };
/** Safe toggle 0..7 in a column whose first toggle is at `top` (each next one 20 pixels lower):
    a tick of the safes mask the page binds. */
ControlRow sceneSafeRow (int toggle, int top);
