/*
 * Holds the cue page's layout as fixed tables: painted panels, captions, picture buttons, the
 * list's place, eight scene-safe rows and the show-name box, plus the list's five columns. The
 * page reads them through cuePageRows and cueListColumns. Rows for the editor's page and the
 * console's page share places: "Insert" and "Copy" both sit at 778,58, their buttons both at
 * 782,25, and both titles at 730,6. So for each pair, the page must show only the row for its own
 * show.
 */
#include "show/CuePageTables.h"

#include "show/EntryPageTables.h"

namespace
{
using K = ControlKind;

// The justification is kept as a plain int constant so the constexpr looks below can take it in
// their initialisers.
constexpr int centred = juce::Justification::centred;
// Titles and button captions are centred. Headings and the "Show Name" caption keep RowLook's
// default justification.
constexpr RowLook title { .fontSize = 15.0f, .bold = true, .justification = centred };
constexpr RowLook heading { .fontSize = 15.0f, .bold = true };
// Used by each caption under a picture button, at 12 points, in a box 42 or 70 wide.
constexpr RowLook label { .fontSize = 12.0f, .justification = centred };
constexpr RowLook small { .fontSize = 12.0f };
// Sets only a colour and is used by the four panels. They are listed first in the rows, ahead of
// the captions and buttons placed over them.
constexpr RowLook fill { .colour = showLook::panel };
/** A show button's pictures: "show_<name>" and, pressed, "show_<name>_down". */
constexpr RowLook pictures (const char* normal, const char* pressed) { return { .picture = normal, .picture2 = pressed }; }

// clang-format off
const ControlRow rows[] = {
    // kind       id           text            bounds                  parameter
    { K::panel,   nullptr,     nullptr,        { 5, 5, 720, 492 },     {}, fill },
    { K::panel,   nullptr,     nullptr,        { 732, 5, 136, 124 },   {}, fill },
    { K::panel,   nullptr,     nullptr,        { 732, 134, 136, 190 }, {}, fill },
    { K::panel,   nullptr,     nullptr,        { 732, 380, 136, 117 }, {}, fill },
    { K::caption, "editShow",  "Cue (Edit)",   { 730, 6, 140, 20 },    {}, title },
    { K::caption, "mixerShow", "Cue (Mixer)",  { 730, 6, 140, 20 },    {}, title },
    { K::caption, nullptr,     "Scene Safes",  { 740, 136, 128, 20 },  {}, heading },
    { K::caption, nullptr,     "Current Show", { 730, 382, 140, 20 },  {}, title },
    { K::caption, nullptr,     "Load",         { 736, 58, 42, 16 },    {}, label },
    { K::caption, "editShow",  "Insert",       { 778, 58, 42, 16 },    {}, label },
    { K::caption, "mixerShow", "Copy",         { 778, 58, 42, 16 },    {}, label },
    { K::caption, nullptr,     "Undo",         { 820, 58, 42, 16 },    {}, label },
    { K::caption, nullptr,     "Add",          { 736, 110, 42, 16 },   {}, label },
    { K::caption, nullptr,     "Delete",       { 820, 110, 42, 16 },   {}, label },
    { K::caption, "editShow",  "Import",       { 730, 440, 70, 16 },   {}, label },
    { K::caption, "editShow",  "Export",       { 800, 440, 70, 16 },   {}, label },
    { K::caption, nullptr,     "Show Name",    { 735, 480, 130, 16 },  {}, small },
    { K::pictureButton, "load",    nullptr,    { 740, 25, 36, 36 },    {}, pictures ("show_load", "show_load_down") },
    { K::pictureButton, "insert",  nullptr,    { 782, 25, 36, 36 },    {}, pictures ("show_insert", "show_insert_down") },
    { K::pictureButton, "copy",    nullptr,    { 782, 25, 36, 36 },    {}, pictures ("show_copy", "show_copy_down") },
    { K::pictureButton, "undo",    nullptr,    { 824, 25, 36, 36 },    {}, pictures ("show_undo", "show_undo_down") },
    { K::pictureButton, "add",     nullptr,    { 740, 77, 36, 36 },    {}, pictures ("show_add", "show_add_down") },
    { K::pictureButton, "delete",  nullptr,    { 824, 77, 36, 36 },    {}, pictures ("show_delete", "show_delete_down") },
    { K::pictureButton, "number",  nullptr,    { 14, 8, 26, 26 },      {}, pictures ("show_select", "show_select_down") },
    { K::pictureButton, "name",    nullptr,    { 94, 8, 26, 26 },      {}, pictures ("show_rename", "show_rename_down") },
    { K::pictureButton, "skip",    nullptr,    { 294, 8, 26, 26 },     {}, pictures ("show_skip", "show_skip_down") },
    { K::pictureButton, "scene",   nullptr,    { 344, 8, 26, 26 },     {}, pictures ("show_scene", "show_scene_down") },
    { K::pictureButton, "snippet", nullptr,    { 524, 8, 26, 26 },     {}, pictures ("show_snippet", "show_snippet_down") },
    { K::pictureButton, "import",  nullptr,    { 747, 404, 36, 36 },   {}, pictures ("show_import", "show_import_down") },
    { K::pictureButton, "export",  nullptr,    { 816, 404, 36, 36 },   {}, pictures ("show_export", "show_export_down") },
    // The list, the safes of the scene the selected cue recalls (they only show) and the show's name.
    { K::component, "list",        nullptr,    { 10, 36, 710, 456 } },
    sceneSafeRow (0, 154), sceneSafeRow (1, 154), sceneSafeRow (2, 154), sceneSafeRow (3, 154),
    sceneSafeRow (4, 154), sceneSafeRow (5, 154), sceneSafeRow (6, 154), sceneSafeRow (7, 154),
    { K::valueText, "showName",    nullptr,    { 735, 458, 130, 24 } },
};

// Column ids run 1 to 5 in order.
const ListColumn columns[] = {
    { 1, "Index", 80 }, { 2, "Cue List", 200 }, { 3, "Skip", 50 }, { 4, "Scenes", 180 }, { 5, "Snippets", 180 },
};
// clang-format on
} // namespace

// Both functions return spans over the static arrays, so callers read the tables in place, and the
// spans stay valid for the whole run.
std::span<const ControlRow> cuePageRows() { return rows; }
std::span<const ListColumn> cueListColumns() { return columns; }
