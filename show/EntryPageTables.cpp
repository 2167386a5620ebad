/*
 * Describes the scene and snippet pages as constant tables of control rows, list columns and
 * question texts, and hands each page its layout through entryPageLayout. The scene page's rows
 * are one fixed array that ends in eight safe toggles. The snippet page's rows are its fixed rows
 * followed by the filter, which is generated once during static initialisation from filterColumns:
 * one tick per bit of the four scope fields, plus an "All" button for each column. The toggle and
 * "All" ids are built once on first use, and every later call returns the same pointers; each
 * tick's caption comes from snippetFilterCaption.
 */
#include "show/EntryPageTables.h"

#include "controls/pages/RowTexts.h"

#include <vector>

namespace
{
using K = ControlKind;

constexpr juce::uint32 panel = showLook::panel;
constexpr int centred = juce::Justification::centred;
constexpr RowLook title { .fontSize = 15.0f, .bold = true, .justification = centred };
constexpr RowLook heading { .fontSize = 15.0f, .bold = true };
constexpr RowLook label { .fontSize = 12.0f, .justification = centred };
// Every panel row of both layouts uses this look, so all painted backgrounds share
// showLook::panel.
constexpr RowLook fill { .colour = panel };
/** A show button's pictures: "show_<name>" and, pressed, "show_<name>_down". */
constexpr RowLook pictures (const char* normal, const char* pressed) { return { .picture = normal, .picture2 = pressed }; }
// Both layouts' Select switches use these pictures, and both bind the same parameter,
// "local/scenes/select".
constexpr RowLook selectPictures = pictures ("show_select", "show_select_down");

// clang-format off
const ControlRow sceneRows[] = {
    // kind            id           text                 bounds                  parameter
    { K::panel,        nullptr,     nullptr,             { 5, 5, 720, 492 },     {}, fill },
    { K::panel,        nullptr,     nullptr,             { 732, 5, 136, 174 },   {}, fill },
    { K::panel,        nullptr,     nullptr,             { 732, 184, 136, 190 }, {}, fill },
    { K::panel,        "editShow",  nullptr,             { 732, 422, 136, 75 },  {}, fill },
    { K::caption,      "editShow",  "Scene (Edit)",      { 730, 6, 140, 20 },    {}, title },
    { K::caption,      "mixerShow", "Scene (Mixer)",     { 730, 6, 140, 20 },    {}, title },
    { K::caption,      nullptr,     "Scene Safes",       { 740, 186, 128, 20 },  {}, heading },
    { K::caption,      "editShow",  "Current Settings",  { 730, 423, 140, 20 },  {}, title },
    { K::caption,      nullptr,     "Save",              { 736, 58, 42, 16 },    {}, label },
    { K::caption,      nullptr,     "Load",              { 778, 58, 42, 16 },    {}, label },
    { K::caption,      nullptr,     "Undo",              { 820, 58, 42, 16 },    {}, label },
    { K::caption,      nullptr,     "Copy",              { 736, 110, 42, 16 },   {}, label },
    { K::caption,      nullptr,     "Paste",             { 778, 110, 42, 16 },   {}, label },
    { K::caption,      nullptr,     "Delete",            { 820, 110, 42, 16 },   {}, label },
    { K::caption,      "editShow",  "Import",            { 736, 162, 42, 16 },   {}, label },
    { K::caption,      "editShow",  "Export",            { 778, 162, 42, 16 },   {}, label },
    { K::caption,      "editShow",  "Select",            { 820, 162, 42, 16 },   {}, label },
    { K::caption,      "editShow",  "Save",              { 730, 480, 70, 16 },   {}, label },
    { K::caption,      "editShow",  "Load",              { 800, 480, 70, 16 },   {}, label },
    { K::pictureSwitch, "select",   nullptr,             { 824, 129, 36, 36 },   "local/scenes/select", selectPictures },
    { K::pictureButton, "rename",       nullptr, { 86, 11, 24, 24 },    {}, pictures ("show_rename", "show_rename_down") },
    { K::pictureButton, "notes",        nullptr, { 260, 11, 24, 24 },   {}, pictures ("show_rename", "show_rename_down") },
    { K::pictureButton, "save",         nullptr, { 740, 25, 36, 36 },   {}, pictures ("show_save", "show_save_down") },
    { K::pictureButton, "load",         nullptr, { 782, 25, 36, 36 },   {}, pictures ("show_load", "show_load_down") },
    { K::pictureButton, "undo",         nullptr, { 824, 25, 36, 36 },   {}, pictures ("show_undo", "show_undo_down") },
    { K::pictureButton, "copy",         nullptr, { 740, 77, 36, 36 },   {}, pictures ("show_copy", "show_copy_down") },
    { K::pictureButton, "paste",        nullptr, { 782, 77, 36, 36 },   {}, pictures ("show_paste", "show_paste_down") },
    { K::pictureButton, "delete",       nullptr, { 824, 77, 36, 36 },   {}, pictures ("show_delete", "show_delete_down") },
    { K::pictureButton, "import",       nullptr, { 740, 129, 36, 36 },  {}, pictures ("show_import", "show_import_down") },
    { K::pictureButton, "export",       nullptr, { 782, 129, 36, 36 },  {}, pictures ("show_export", "show_export_down") },
    { K::pictureButton, "saveSettings", nullptr, { 747, 446, 36, 36 },  {}, pictures ("show_save", "show_save_down") },
    { K::pictureButton, "loadSettings", nullptr, { 816, 446, 36, 36 },  {}, pictures ("show_load", "show_load_down") },
    // The list (the rename buttons sit on its header) and the selected scene's safes.
    { K::component,    "list",      nullptr,             { 10, 10, 710, 482 } },
    sceneSafeRow (0, 204), sceneSafeRow (1, 204), sceneSafeRow (2, 204), sceneSafeRow (3, 204),
    sceneSafeRow (4, 204), sceneSafeRow (5, 204), sceneSafeRow (6, 204), sceneSafeRow (7, 204),
};

// Columns 4 to 11 carry short forms of the eight safe toggle labels, in the same order ("Rou" for
// Routing I/O through "TB" for Talkback).
const ListColumn sceneColumns[] = {
    { 1, "No", 32 },  { 2, "Name", 180 }, { 3, "Note", 270 }, { 4, "Rou", 26 }, { 5, "Out", 26 }, { 6, "HA", 26 },
    { 7, "Con", 26 }, { 8, "Ch", 26 },    { 9, "Bus", 26 },   { 10, "FX", 26 }, { 11, "TB", 26 },
};

// Only the fixed part of the snippet page; snippetRows appends the filter's ticks and "All"
// buttons after these rows.
const ControlRow snippetFixedRows[] = {
    { K::panel,        nullptr,     nullptr,              { 5, 5, 262, 492 },    {}, fill },
    { K::panel,        nullptr,     nullptr,              { 273, 5, 162, 492 },  {}, fill },
    { K::panel,        nullptr,     nullptr,              { 441, 5, 426, 100 },  {}, fill },
    { K::panel,        nullptr,     nullptr,              { 441, 113, 426, 384 }, {}, fill },
    { K::caption,      "editShow",  "Snippet (Edit)",     { 614, 6, 100, 20 },   {}, heading },
    { K::caption,      "mixerShow", "Snippet (Mixer)",    { 614, 6, 110, 20 },   {}, heading },
    { K::caption,      nullptr,     "Param. Filter",      { 280, 6, 100, 20 },   {}, heading },
    { K::caption,      nullptr,     "Effects",            { 376, 275, 100, 20 }, {}, heading },
    { K::caption,      nullptr,     "Mixer",              { 280, 315, 100, 20 }, {}, heading },
    { K::caption,      nullptr,     "Channels",           { 450, 115, 100, 20 }, {}, heading },
    { K::caption,      nullptr,     "Channels",           { 524, 115, 100, 20 }, {}, heading },
    { K::caption,      nullptr,     "Returns",            { 600, 115, 100, 20 }, {}, heading },
    { K::caption,      nullptr,     "Buses",              { 680, 115, 100, 20 }, {}, heading },
    { K::caption,      nullptr,     "Matrix/Main/Groups", { 746, 115, 120, 20 }, {}, heading },
    { K::caption,      nullptr,     "Save",               { 448, 65, 48, 16 },   {}, label },
    { K::caption,      nullptr,     "Load",               { 498, 65, 48, 16 },   {}, label },
    { K::caption,      nullptr,     "Copy",               { 556, 65, 48, 16 },   {}, label },
    { K::caption,      nullptr,     "Paste",              { 606, 65, 48, 16 },   {}, label },
    { K::caption,      nullptr,     "Delete",             { 656, 65, 48, 16 },   {}, label },
    { K::caption,      "editShow",  "Import",             { 714, 65, 48, 16 },   {}, label },
    { K::caption,      "editShow",  "Export",             { 764, 65, 48, 16 },   {}, label },
    { K::caption,      "editShow",  "Select",             { 814, 65, 48, 16 },   {}, label },
    { K::pictureSwitch, "select",   nullptr,              { 820, 30, 36, 36 },   "local/scenes/select", selectPictures },
    { K::pictureButton, "rename",       nullptr, { 96, 11, 24, 24 },    {}, pictures ("show_rename", "show_rename_down") },
    { K::pictureButton, "save",         nullptr, { 454, 30, 36, 36 },   {}, pictures ("show_save", "show_save_down") },
    { K::pictureButton, "load",         nullptr, { 504, 30, 36, 36 },   {}, pictures ("show_load", "show_load_down") },
    { K::pictureButton, "copy",         nullptr, { 562, 30, 36, 36 },   {}, pictures ("show_copy", "show_copy_down") },
    { K::pictureButton, "paste",        nullptr, { 612, 30, 36, 36 },   {}, pictures ("show_paste", "show_paste_down") },
    { K::pictureButton, "delete",       nullptr, { 662, 30, 36, 36 },   {}, pictures ("show_delete", "show_delete_down") },
    { K::pictureButton, "import",       nullptr, { 720, 30, 36, 36 },   {}, pictures ("show_import", "show_import_down") },
    { K::pictureButton, "export",       nullptr, { 770, 30, 36, 36 },   {}, pictures ("show_export", "show_export_down") },
    { K::component,    "list",      nullptr,              { 10, 10, 252, 482 } },
};

// Snippets have no note or safe columns: just the number and the name.
const ListColumn snippetColumns[] = { { 1, "No", 32 }, { 2, "Snippet", 200 } };

// Field 0 is split across three columns whose counts 13 + 8 + 6 add up to its 27 bits. Fields 1
// and 2 each take two columns of 16, and field 3 takes one column of 16. A column's position in
// this array is its "All" button's index k.
const FilterColumn filterColumns[] = {
    // field first count origin          width  "All"
    { 0, 0,  13, { 280, 22 },  140, { 280, 286 } },
    { 0, 13, 8,  { 376, 292 }, 80,  { 376, 466 } },
    { 0, 21, 6,  { 280, 332 }, 80,  { 280, 466 } },
    { 1, 0,  16, { 450, 132 }, 80,  { 450, 466 } },
    { 1, 16, 16, { 524, 132 }, 80,  { 524, 466 } },
    { 2, 0,  16, { 600, 132 }, 80,  { 600, 466 } },
    { 2, 16, 16, { 680, 132 }, 80,  { 680, 466 } },
    { 3, 0,  16, { 760, 132 }, 110, { 760, 466 } },
};

// Indexed by the bit of field 0. Bits 13 to 20 fall in the column under the "Effects" heading and
// bits 21 to 26 in the column under "Mixer".
const char* const eventCaptions[27] = {
    "HA Config", "Source, Scribble", "Eq", "Gate&Comp", "Insert", "Groups", "Fader,Pan", "Mute", "Bus 1-8 Sends",
    "Bus 9-12 Sends", "Bus 13-16 Sends", "M/C, L/R Sends", "Mtx Sends",
    "FX 1", "FX 2", "FX 3", "FX 4", "FX 5", "FX 6", "FX 7", "FX 8",
    "Monitor", "Talkback", "Routing", "Out Patch", "User In", "User Out",
};
// clang-format on

/** The fixed rows, then the filter: each column's toggles (bound to the shared filter's bits)
    and its "All" button. */
std::vector<ControlRow> snippetRows()
{
    // A tick's parameter is its field's path followed by the bit number; for example, field 1 bit
    // 17 binds "local/scenes/savebits/channels#17". Both snippet pages build the same paths, so
    // they tick one shared filter.
    static const char* const fieldPaths[snippetFilterFields] = { "local/scenes/savebits/eventtyp#", "local/scenes/savebits/channels#",
                                                                 "local/scenes/savebits/auxbuses#", "local/scenes/savebits/maingrps#" };
    std::vector<ControlRow> rows (std::begin (snippetFixedRows), std::end (snippetFixedRows));
    // Counts columns in filterColumns order, so the k-th "All" button gets snippetAllId(k), the
    // same numbering that function builds its ids in.
    int k = 0;
    for (const auto& column : filterColumns)
    {
        for (int i = 0; i < column.count; ++i)
        {
            // For example, the column {2, 16, 16} at i = 0 gives bit 16 of field 2: caption "Bus
            // 01", placed at y 132.
            const int bit = column.first + i;
            // Each tick steps 20 pixels down but is 26 tall, so neighbouring ticks overlap by 6
            // pixels.
            rows.push_back ({ K::tickBox, snippetFilterId (column.field, bit), keepRowText (snippetFilterCaption (column.field, bit).toStdString()),
                              { column.origin.x, column.origin.y + 20 * i, column.width, 26 },
                              std::string (fieldPaths[column.field]) + std::to_string (bit) });
        }
        // The "All" button has no parameter; it sits at the column's allButton point, is 40 by 26,
        // and takes the accent colour.
        rows.push_back ({ K::textButton, snippetAllId (k++), "All", { column.allButton.x, column.allButton.y, 40, 26 }, {},
                          { .colour = showLook::accent } });
    }
    return rows;
}

// Must stay defined above snippetLayout. Within one translation unit, dynamic initialisation runs
// in order of definition, so the layout's span reads this vector only after the vector has been
// filled.
const std::vector<ControlRow> snippetTable = snippetRows();

// The texts follow EntryTexts' field order. The final 1 is the show-control selection that steps
// scenes.
const EntryPageLayout sceneLayout {
    sceneRows, sceneColumns,
    { "Overwrite scene: ", "Load scene: ", "Load Scene?", "Sorry, scene is empty!", "Copy scene #",
      "to scene #", "Delete selected scenes?", "Delete scene? ", "Save scene?" },
    1,
};

// Same order as the scene texts. The final 2 means the show-control selection steps snippets.
const EntryPageLayout snippetLayout {
    snippetTable, snippetColumns,
    { "Overwrite snippet:", "Load snippet:", "Load Snippet?", "Sorry, snippet is empty!",
      "Copy snippet #", "to snippet #", "Delete selected snippets?", "Delete snippet?", "Save snippet?" },
    2,
};

// Pads to at least two digits: 5 gives "05", 12 stays "12", and 100 stays "100".
juce::String twoDigits (int n) { return juce::String (n).paddedLeft ('0', 2); }
} // namespace

const EntryPageLayout& entryPageLayout (EntryKind kind)
{
    // Any kind other than scene gets the snippet layout.
    return kind == EntryKind::scene ? sceneLayout : snippetLayout;
}

std::span<const FilterColumn> snippetFilterColumns()
{
    // The eight filter columns, in the order their "All" buttons are numbered.
    return filterColumns;
}

// Each field gets snippetFilterBits[f] ids of the form "filter<f>_<b>", 107 in all; for example,
// field 2 bit 5 gives "filter2_5".
const char* snippetFilterId (int field, int bit)
{
    // Made once: the page asks for its toggles by id on every selection.
    static const auto ids = [] {
        std::vector<std::vector<const char*>> made (snippetFilterFields);
        for (int f = 0; f < snippetFilterFields; ++f)
            for (int b = 0; b < snippetFilterBits[f]; ++b)
                made[(size_t) f].push_back (keepRowText ("filter" + std::to_string (f) + "_" + std::to_string (b)));
        return made;
    }();
    // A field or bit outside the table is not looked up, so a bad index never reads past the
    // vectors.
    if (field < 0 || field >= snippetFilterFields || bit < 0 || bit >= snippetFilterBits[field])
        return "";
    return ids[(size_t) field][(size_t) bit];
}

const char* snippetAllId (int column)
{
    // One id per filter column, eight in all, made by numberedRowId with the column index.
    static const auto ids = [] {
        std::vector<const char*> made;
        for (size_t k = 0; k < std::size (filterColumns); ++k)
            made.push_back (numberedRowId ("all", (int) k));
        return made;
    }();
    // A column outside 0..7 is not looked up in the vector.
    return column >= 0 && column < (int) ids.size() ? ids[(size_t) column] : "";
}

ControlRow sceneSafeRow (int toggle, int top)
{
    // The toggle must be 0..7, because it indexes both eight-entry arrays unchecked. Its number is
    // the safe bit: toggle 0 gives 8 and toggle 7 gives 1. The scene page passes top 204, so its
    // toggles sit at y 204 to 344 at x 740.
    return { ControlKind::maskTick, sceneSafeIds[toggle], sceneSafeToggleLabels[toggle], { 740, top + 20 * toggle, 120, 26 }, {},
             { .number = sceneSafeBitOf (toggle) } };
}

juce::String snippetFilterCaption (int field, int bit)
{
    switch (field)
    {
        // Only field 0 checks its range, since its captions come from the 27-entry table.
        case 0: return bit >= 0 && bit < 27 ? eventCaptions[bit] : "";
        // Bits 0..31 read "Ch 01" to "Ch 32".
        case 1: return "Ch " + twoDigits (bit + 1);
        case 2:
            // Field 2 has eight auxes, then eight FX halves, then sixteen buses.
            if (bit < 8)
                return "Aux " + twoDigits (bit + 1);
            if (bit < 16)
                return "FX " + juce::String ((bit - 8) / 2 + 1) + ((bit % 2) == 0 ? "L" : "R");
            // Buses start at bit 16, so bit - 15 numbers them from 1: bit 16 gives "Bus 01" and
            // bit 31 gives "Bus 16".
            return "Bus " + twoDigits (bit - 15);
        case 3:
            if (bit < 6)
                return "Matrix " + juce::String (bit + 1);
            if (bit == 6)
                return "Left/Right";
            if (bit == 7)
                return "Center/Mono";
            // Bits 8..15 read "DCA 1 Group" to "DCA 8 Group".
            return "DCA " + juce::String (bit - 7) + " Group";
        default: return {};
    }
}
