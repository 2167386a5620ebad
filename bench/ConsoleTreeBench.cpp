// Cost of the console tree: building it with its paths (done once at start-up), looking up
// an address as every received message does, and re-booking insert slots.
#include "model/console/Cchinsert.h"
#include "model/console/Cinshelper.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

static void BM_BuildConsoleRoot (benchmark::State& state)
{
    const int before = gNodeCount.load();
    for (auto _ : state)
    {
        auto root = std::make_unique<Croot>();
        root->buildPaths();
        benchmark::DoNotOptimize (root.get());
    }
    state.counters["nodes"] = (double) (gNodeCount.load() - before) / (double) state.iterations();
}
BENCHMARK (BM_BuildConsoleRoot)->Unit (benchmark::kMillisecond);

static void BM_FindStripAddress (benchmark::State& state)
{
    Croot root;
    root.buildPaths();
    for (auto _ : state)
        benchmark::DoNotOptimize (root.findPath ("main/m/mix/06/level"));
}
BENCHMARK (BM_FindStripAddress);

static void BM_InsertSlotRebook (benchmark::State& state)
{
    Croot root;
    root.buildPaths();
    std::mt19937 random (1);
    for (auto _ : state)
        root.insert->slots[random() % 22]->setValue (Cchinsert::slotNumberOfStrip ((int) (random() % 32)));
}
BENCHMARK (BM_InsertSlotRebook);
