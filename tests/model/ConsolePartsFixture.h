// A whole console tree, with the parts that routing questions read at hand.
#pragma once

#include "model/Cconfig.h"
#include "model/ConsoleParts.h"
#include "model/Cheadamp.h"
#include "model/Coutputs.h"
#include "model/Cparam.h"
#include "model/Cprefs.h"
#include "model/Croot.h"
#include "model/Cstate.h"
#include "tests/support/NodeProbes.h"

#include <memory>

struct ConsolePartsFixture
{
    std::unique_ptr<Croot> root = std::make_unique<Croot>();
    Cconfig* config = root->config;
    Cprefs* prefs = root->prefs;
    Cstate* stat = root->stat;
    Cheadamp** headamps = root->headamps;
    Coutputs** outputs = root->outputs;
    ConsoleParts parts = consolePartsOf (*root);

    ConsolePartsFixture()
    {
        root->buildPaths();
        // Local head amplifiers know their kind once their gain has been seen.
        for (int h = 0; h < 32; ++h)
            headamps[h]->changed();
    }

    /** A parameter by its console address ("/config/routing/routswitch"); null when absent. */
    Cparam* param (const char* address) { return paramAt (root.get(), address); }
};
