// The effect types each unit offers, in the order the console numbers them (a unit's "type"
// value is a position in its list), and the types' display names by catalogue row.
#include "model/fx/FxCatalogue.h"

namespace
{
// Units 1-4: all 61 types.
const uint8_t fullList[] = {
    0, 5, 3, 2, 1, 4, 9, 8, 6, 7, 20, 21, 22, 10, 11, 27, 58, 41, 28, 40, 57, 16, 14, 15, 17, 18, 19, 24, 23, 26, 25,
    43, 42, 44, 45, 46, 47, 29, 30, 59, 60, 48, 49, 50, 51, 52, 53, 54, 32, 31, 34, 33, 39, 56, 55, 36, 35, 38, 37, 13, 12,
};

// Units 5-8: the 34 types flagged for them.
const uint8_t insertList[] = {
    24, 23, 26, 25, 43, 42, 44, 45, 46, 47, 29, 30, 48, 49, 50, 51, 52, 53, 54, 32, 31, 34, 33, 39, 56, 55, 36, 35, 38, 37,
    27, 41, 40, 57,
};
} // namespace

// Entries 0-3 share fullList and entries 4-7 share insertList by pointer. count comes from sizeof,
// which equals the element count because the rows are single bytes. A unit's type value is a
// position: on fullList position 1 is catalogue row 5, while on insertList position 0 is row 24,
// and fxUnitTypeAt does this mapping.
const FxUnitTypeList gFxUnitTypeLists[fxUnitCount] = {
    { fullList, (int32_t) sizeof (fullList) },   { fullList, (int32_t) sizeof (fullList) },
    { fullList, (int32_t) sizeof (fullList) },   { fullList, (int32_t) sizeof (fullList) },
    { insertList, (int32_t) sizeof (insertList) }, { insertList, (int32_t) sizeof (insertList) },
    { insertList, (int32_t) sizeof (insertList) }, { insertList, (int32_t) sizeof (insertList) },
};

// Indexed by catalogue row, not by a unit's position: fxLongName(5) gives "Air Field", which a
// unit on fullList shows at position 1. The order must follow gFxTypes row for row, because only
// their positions pair the names with the rows.
const char* const FxLongNames[fxTypeCount] = {
    "Concert Space",
    "Vault Space",
    "Studio Space",
    "Dense Sheet Space",
    "Sheet Space",
    "Air Field",
    "Cutoff Space",
    "Backward Space",
    "Retro Studio",
    "Retro Space",
    "Stereo Ensemble",
    "Stereo Comb Sweep",
    "Stereo Transposer",
    "Dual Transposer",
    "Ensemble + Vault",
    "Sweep + Vault",
    "Echo + Vault",
    "Echo + Ensemble",
    "Echo + Sweep",
    "Wobble Echo",
    "Stereo Echo",
    "Triple Echo",
    "Beat Echo",
    "Stereo Band Equalizer",
    "Dual Band Equalizer",
    "Stereo Flateq",
    "Dual Flateq",
    "Stereo Swirl",
    "Spinning Horn",
    "Edgeform",
    "Peak Ceiling",
    "Stereo Brightener",
    "Dual Brightener",
    "Stereo Sparkler",
    "Dual Sparkler",
    "Stereo Cabinet Sim",
    "Dual Cabinet Sim",
    "Stereo Valve Warmth",
    "Dual Valve Warmth",
    "Stereo Widener",
    "Pulse / Sway",
    "Motion Wah",
    "Stereo Sibilance Tamer",
    "Dual Sibilance Tamer",
    "Stereo Qorin EQ1",
    "Dual Qorin EQ1",
    "Stereo Qorin EQ5",
    "Dual Qorin EQ5",
    "Stereo Tallow Compressor",
    "M/S Tallow Compressor",
    "Dual Tallow Compressor",
    "Stereo Velour Compressor",
    "Dual Velour Compressor",
    "Stereo Zephyrn Compressor",
    "Dual Zephyrn Compressor",
    "Tonebloom",
    "Marlow MX2",
    "Undertone",
    "Spacio Chorus",
    "Stereo Tiermix",
    "Dual Tiermix",
};
