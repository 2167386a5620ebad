// A whole console tree, with the parts that routing questions read at hand.
#pragma once

#include "model/settings/Cconfig.h"
#include "model/console/ConsoleParts.h"
#include "model/console/Cheadamp.h"
#include "model/console/Coutputs.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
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
