// The settings of a new console that differ from a freshly built console tree, as node text:
// console-wide lines, one template per strip kind ("{n}" stands for the strip number, "{s}"
// for its input source) and the lines by which the console models differ. The strips
// themselves (groups, counts, equaliser bands) are the model's: model/console/StripFamilies.h.
#pragma once

struct StripFamilyDefaults
{
    int kind;            // the strip kind (KindChannel, ...)
    int firstSource;     // the source of strip 1 ({s}); strip n gets firstSource + n - 1
    const char* const* lines; // relative to the strip, ended by null
};

/** Absolute lines for the whole console, ended by null. */
extern const char* const ConsoleDefaultLines[];

/** The defaults of a strip family by its kind; null for a kind without any. */
const StripFamilyDefaults* stripDefaultsOfKind (int kind);

/** Lines relative to the main strips "main/st" and "main/m", each ended by null. */
extern const char* const* const MainStripLines[2];

/** Absolute lines of console model m (0..8), ended by null. */
extern const char* const* const ModelDefaultLines[9];
