#include "show/CuePageTables.h"

namespace
{
using K = ControlKind;
using A = CueAction;

constexpr int centred = juce::Justification::centred;
constexpr RowLook title { .fontSize = 15.0f, .bold = true, .justification = centred };
constexpr RowLook heading { .fontSize = 15.0f, .bold = true };
constexpr RowLook label { .fontSize = 12.0f, .justification = centred };
constexpr RowLook small { .fontSize = 12.0f };
constexpr RowLook fill { .colour = showLook::panel };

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
};

const CueButton buttons[] = {
    { A::load,       { 740, 25, 36, 36 },  "load" },
    { A::insert,     { 782, 25, 36, 36 },  "insert", CueButton::editShow },
    { A::copy,       { 782, 25, 36, 36 },  "copy",   CueButton::mixerShow },
    { A::undo,       { 824, 25, 36, 36 },  "undo" },
    { A::add,        { 740, 77, 36, 36 },  "add" },
    { A::remove,     { 824, 77, 36, 36 },  "delete" },
    { A::number,     { 14, 8, 26, 26 },    "select" },
    { A::name,       { 94, 8, 26, 26 },    "rename" },
    { A::skip,       { 294, 8, 26, 26 },   "skip" },
    { A::scene,      { 344, 8, 26, 26 },   "scene" },
    { A::snippet,    { 524, 8, 26, 26 },   "snippet" },
    { A::importShow, { 747, 404, 36, 36 }, "import", CueButton::editShow },
    { A::exportShow, { 816, 404, 36, 36 }, "export", CueButton::editShow },
};

const ListColumn columns[] = {
    { 1, "Index", 80 }, { 2, "Cue List", 200 }, { 3, "Skip", 50 }, { 4, "Scenes", 180 }, { 5, "Snippets", 180 },
};
// clang-format on
} // namespace

std::span<const ControlRow> cuePageRows() { return rows; }
std::span<const CueButton> cuePageButtons() { return buttons; }
std::span<const ListColumn> cueListColumns() { return columns; }
