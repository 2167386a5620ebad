/*
 * Collects a console root's configuration, preferences, state, head amplifiers and outputs.
 */
#include "model/console/ConsoleParts.h"

#include "model/console/Croot.h"

ConsoleParts consolePartsOf (const Croot& root) noexcept
{
    return { root.config, root.prefs, root.stat, root.headamps, root.outputs };
}
