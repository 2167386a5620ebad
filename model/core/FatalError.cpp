/*
 * Prints the message to stderr, flushes it, then aborts the process.
 */
#include "model/core/FatalError.h"

#include <cstdio>
#include <cstdlib>

void fatalProgrammingError (const char* what)
{
    std::fprintf (stderr, "Zenta-Edit: fatal programming error: %s\n", what);
    std::fflush (stderr);
    std::abort();
}
