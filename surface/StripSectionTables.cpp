// The tables of the bus, matrix and DCA sections (see StripSectionTables.h).
#include "surface/StripSectionTables.h"

namespace
{
constexpr int pitch = 47;

constexpr std::array<SectionColumn, 8> row (int firstStrip, bool pans)
{
    std::array<SectionColumn, 8> columns {};
    for (int i = 0; i < 8; ++i)
        columns[(size_t) i] = { firstStrip + i, 2 + pitch * i, pans };
    return columns;
}

using M = StripMeter;
using K = ControlKind;

// clang-format off
const ControlRow columnRows[] = {
    // kind          id           text     bounds
    { K::component, "eq",        nullptr, { 2, 4, 43, 32 } },
    { K::component, "eqButton",  nullptr, { 2, 4, 43, 32 } },
    { K::component, "dyn",       nullptr, { 2, 39, 39, 32 } },
    { K::component, "dynMeter",  nullptr, { 41, 39, 4, 32 } },
    { K::component, "dynButton", nullptr, { 2, 39, 43, 32 } },
    { K::component, "pan",       nullptr, { 2, 75, 43, 19 } },
    // Painted by the section around the selected strip's column.
    { K::frame,     "selection", nullptr, { 0, 2, 47, 100 } },
};
// clang-format on

// Bus levels come from bank 5 (values 0..15), their gain reductions from bank 16 (64..79).
constexpr StripMeterRoute busMeters1to8[] = {
    { 5, 0, 8, 48, M::faderBar0 },
    { 16, 64, 8, 48, M::dynReduction },
};
constexpr StripMeterRoute busMeters9to16[] = {
    { 5, 8, 8, 56, M::faderBar0 },
    { 16, 72, 8, 56, M::dynReduction },
};
// The matrices as on the desk; the mono/centre bus (strip 71) stands left of the stereo bus.
constexpr StripMeterRoute matrixMeters[] = {
    { 0, 64, 6, 64, M::faderBar0 },
    { 16, 80, 8, 64, M::dynReduction },
    { 5, 24, 1, 70, M::faderBar0 },
    { 5, 25, 1, 70, M::faderBar1 },
    { 2, 24, 1, 71, M::faderBar0 },
};
constexpr StripMeterRoute dcaMeters[] = {
    { 5, 16, 8, 72, M::faderBar0 },
};
} // namespace

std::span<const ControlRow> sectionColumnRows() { return columnRows; }

// clang-format off
const StripSectionTable busSection1to8 {
    .name = "Bus Section", .width = 381, .height = 470, .columns = row (48, true), .heads = true,
    .stripTop = 94, .framesSelection = true, .rebindsOnConfig = false, .meters = busMeters1to8,
};

const StripSectionTable busSection9to16 {
    .name = "Bus Section", .width = 381, .height = 470, .columns = row (56, true), .heads = true,
    .stripTop = 94, .framesSelection = true, .rebindsOnConfig = false, .meters = busMeters9to16,
};

const StripSectionTable matrixSection {
    .name = "Matrix Section", .width = 399, .height = 470,
    .columns = { {
        { 64, 2, false }, { 65, 49, false }, { 66, 96, false }, { 67, 143, false },
        { 68, 190, false }, { 69, 237, false },
        // An 18-pixel gap before the main buses.
        { 71, 302, false }, { 70, 349, true },
    } },
    .heads = true, .stripTop = 94, .framesSelection = true, .rebindsOnConfig = false, .meters = matrixMeters,
};

const StripSectionTable dcaSection {
    .name = "DCA Section", .width = 381, .height = 378, .columns = row (72, false), .heads = false,
    .stripTop = 2, .framesSelection = false, .rebindsOnConfig = true, .meters = dcaMeters,
};
// clang-format on
