// A console tree and the Local tree built for it beside the process's (gConsoleRoot and
// gLocalRoot): installed nowhere, so whatever acts on them acts on the trees it was handed.
#pragma once

#include "model/console/Croot.h"
#include "model/local/Clocal.h"

#include <memory>

struct TreesBeside
{
    TreesBeside()
    {
        console.buildPaths();
        console.resolveSettings();
        local = std::make_unique<Clocal> (&console);
        local->buildPaths();
    }

    Croot console;
    std::unique_ptr<Clocal> local; // goes first: it names the console tree
};
