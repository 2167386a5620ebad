/*
 * Prints each warning line and flushes it at once; a null text prints an empty message.
 */
#include "store/PresetWarning.h"

#include <cstdio>

void presetWarning (const char* text)
{
    std::printf ("Preset warning: %s\n", text != nullptr ? text : "");
    std::fflush (stdout);
}

void warnFileError()
{
    presetWarning ("FILE I/O ERROR!");
}
