/*
 * Model numbers are positions in this name table, and the current model is one shared atomic.
 */
#include "model/startup/ConsoleModels.h"

#include <cstring>

const char* const ConsoleModelNames[consoleModelCount] = {
    "Korvo",
    "Zenta",
    "ZentaR",
    "KorvoC",
    "KorvoP",
    "Pelmo",
    "KorvoRACK",
    "KorvoCORE",
    "ZentaC",
};

std::atomic<int> gConsoleModel { 0 };

// A null name gives -1, like an unknown name; the first match wins.
int findConsoleModel (const char* name)
{
    if (name == nullptr)
        return -1;
    for (int m = 0; m < consoleModelCount; ++m)
        if (std::strcmp (ConsoleModelNames[m], name) == 0)
            return m;
    return -1;
}
