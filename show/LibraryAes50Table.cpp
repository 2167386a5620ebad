#include "show/LibraryAes50Table.h"

#include "controls/look/Palette.h"

namespace
{
using K = ControlKind;
constexpr juce::uint32 panel = Palette::panel;
constexpr int centred = juce::Justification::centred;

const char* const portNames[] = { "AES A", "AES B" };

// clang-format off
const ControlRow rows[] = {
    { K::panel,   nullptr, nullptr, { 5, 5, 520, 324 },   {}, { .colour = panel } },
    { K::panel,   nullptr, nullptr, { 534, 5, 132, 324 }, {}, { .colour = panel } },
    { K::caption, nullptr, "AES-50 PERSONAL MONITORING REMOTE CONFIGURATION", { 5, 10, 520, 20 }, {},
      { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "Select SCOPE",     { 540, 86, 126, 20 },  {}, { .fontSize = 15.0f, .bold = true } },
    { K::caption, nullptr, "OUTPUT",           { 180, 104, 94, 20 },  {}, { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "BANKS",            { 180, 120, 94, 20 },  {}, { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "to all connected", { 540, 242, 120, 20 }, {}, { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "Lumera on port:",  { 540, 258, 120, 20 }, {}, { .fontSize = 15.0f, .bold = true, .justification = centred } },
    { K::caption, nullptr, "Save",     { 540, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } },
    { K::caption, nullptr, "Load",     { 582, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } },
    { K::caption, nullptr, "Init All", { 624, 45, 36, 16 }, {}, { .fontSize = 12.0f, .justification = centred } },
    { K::maskTick, "scope0", "Group Name",      { 540, 104, 120, 26 }, "/config/lumera/scope", { .number = 0 } },
    { K::maskTick, "scope1", "Group Assign",    { 540, 124, 120, 26 }, "/config/lumera/scope", { .number = 1 } },
    { K::maskTick, "scope2", "- Channel Level", { 540, 144, 120, 26 }, "/config/lumera/scope", { .number = 2 } },
    { K::maskTick, "scope3", "- Channel Pan",   { 540, 164, 120, 26 }, "/config/lumera/scope", { .number = 3 } },
    { K::radio, "port", nullptr, { 570, 280, 60, 40 }, "/config/lumera/aesAB",
      { .colour = Palette::caption, .items = portNames, .spacing = 20, .vertical = true } },
};
// clang-format on
} // namespace

std::span<const ControlRow> libraryAes50Rows() { return rows; }
