// Cost of the routing questions every strip refresh and routing page asks: which head
// amplifier feeds an input (with the takeover check), and the name of a routing source.
#include "model/console/ConsoleParts.h"
#include "model/settings/Cconfig.h"
#include "model/console/Cheadamp.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "model/routing/HeadampLookup.h"
#include "model/routing/RoutingSources.h"

#include <benchmark/benchmark.h>

namespace
{
struct BenchConsole
{
    Croot root;
    ConsoleParts parts = consolePartsOf (root);

    BenchConsole()
    {
        root.buildPaths();
        // The slow path: both ports guarded, a taking-over device on each, user slots in use.
        root.prefs->haflags->setValue (12);
        root.stat->aes50A->setStringIncoming ("B");
        root.stat->aes50B->setStringIncoming ("K");
        for (int b = BlockAes50A1; b < BlockCard1; ++b)
            root.config->blocks[b]->setValue (26 + (b % 6));
        root.config->blocks[BlockIn1 + 1]->setValue (20);
        for (int s = 0; s < 32; ++s)
            root.config->inSlots[s]->setValue (s * 3 + 1);
        for (int h = 0; h < 32; ++h)
            root.headamps[h]->changed();
    }
};
} // namespace

static void BM_HeadampOfEveryInputChecked (benchmark::State& state)
{
    BenchConsole console;
    for (auto _ : state)
        for (int input = 0; input < 38; ++input)
            benchmark::DoNotOptimize (headampOfChannel (console.parts, input, true));
    state.SetItemsProcessed (state.iterations() * 38);
}
BENCHMARK (BM_HeadampOfEveryInputChecked);

static void BM_RoutingSourceNames (benchmark::State& state)
{
    BenchConsole console;
    for (auto _ : state)
        for (int s = 0; s < 209; ++s)
            benchmark::DoNotOptimize (routingSourceName (console.parts, s));
    state.SetItemsProcessed (state.iterations() * 209);
}
BENCHMARK (BM_RoutingSourceNames);
