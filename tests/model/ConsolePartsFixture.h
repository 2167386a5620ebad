// A console tree with just the parts that routing questions read (configuration,
// preferences, state, head amplifiers and outputs), in their places under a root.
#pragma once

#include "model/Cconfig.h"
#include "model/ConsoleParts.h"
#include "model/Cheadamp.h"
#include "model/Coutputs.h"
#include "model/Cparam.h"
#include "model/Cprefs.h"
#include "model/Cstate.h"

#include <memory>

struct ConsolePartsFixture
{
    Cnode root { "/", KindRoot, 0 };
    Cconfig* config = nullptr;
    Cprefs* prefs = nullptr;
    Cstate* stat = nullptr;
    Cheadamp* headamps[Cheadamp::count] {};
    Coutputs* outputs[Coutputs::count] {};
    std::unique_ptr<Cheadamp> cardHeadamps[Cheadamp::count - Cheadamp::inTreeCount];
    ConsoleParts parts;

    ConsolePartsFixture()
    {
        config = root.add (new Cconfig());
        buildOutputs (*root.addChild (new Cnode ("outputs", KindGroup, 0)), outputs);
        buildHeadamps (*root.addChild (new Cnode ("headamp", KindGroup, 0)), headamps);
        for (int h = Cheadamp::inTreeCount; h < Cheadamp::count; ++h)
            cardHeadamps[h - Cheadamp::inTreeCount].reset (headamps[h]);
        prefs = root.add (new Cprefs());
        stat = root.add (new Cstate());
        root.buildPaths();

        // Local head amplifiers know their kind once their gain has been seen.
        for (int h = 0; h < 32; ++h)
            headamps[h]->changed();

        parts = { config, prefs, stat, headamps, outputs };
    }

    /** A parameter by its console address ("/config/routing/routswitch"); null when absent. */
    Cparam* param (const char* address)
    {
        auto* node = root.findPath (address[0] == '/' ? address + 1 : address);
        return node != nullptr && node != &root && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
    }
};
