// The settings of a new console that differ from a freshly built console tree, as node text:
// console-wide lines, one template per strip family ("{n}" stands for the strip number, "{s}"
// for its input source) and the lines by which the console models differ.
#pragma once

struct StripFamilyDefaults
{
    const char* group;   // "ch", "auxin", ...
    int count;
    int firstSource;     // the source of strip 1 ({s}); strip n gets firstSource + n - 1
    int eqBands;         // the built-in equaliser settings the strip starts with
    const char* const* lines; // relative to the strip, ended by null
};

/** Absolute lines for the whole console, ended by null. */
extern const char* const ConsoleDefaultLines[];

/** Strip families, ended by one with a null group. */
extern const StripFamilyDefaults StripDefaults[];

/** Lines relative to the main strips "main/st" and "main/m", each ended by null. */
extern const char* const* const MainStripLines[2];
constexpr int mainStripEqBands = 6;

/** Absolute lines of console model m (0..8), ended by null. */
extern const char* const* const ModelDefaultLines[9];
