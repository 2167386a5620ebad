// Cost of the model's start-up: a first run in an empty application-data folder (built-in
// initial state, factory library written) and a run that reads back a full set of settings,
// show and library files; and the memory the started model holds.
#include "model/core/Cnode.h"
#include "model/startup/ModelStartup.h"
#include "store/ModelFiles.h"
#include "store/Cfilestore.h"

#include <benchmark/benchmark.h>
#include <juce_core/juce_core.h>

#include <malloc.h>
#include <sys/resource.h>

namespace
{
juce::File newTempFolder()
{
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile ("zenta-bench-model-" + juce::Uuid().toString());
    folder.createDirectory();
    return folder;
}

long peakRssKilobytes()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

static void BM_InitModelEmptyFolder (benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        const auto folder = newTempFolder();
        Cfilestore store (folder);
        state.ResumeTiming();

        benchmark::DoNotOptimize (initModel (store));

        state.PauseTiming();
        releaseModel();
        folder.deleteRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK (BM_InitModelEmptyFolder)->Unit (benchmark::kMillisecond);

static void BM_InitModelFullFolder (benchmark::State& state)
{
    const auto folder = newTempFolder();
    Cfilestore store (folder);
    initModel (store);
    saveInitFile();
    savePrefsFile();
    saveShowFile();
    releaseModel();

    for (auto _ : state)
    {
        benchmark::DoNotOptimize (initModel (store));
        state.PauseTiming();
        releaseModel();
        state.ResumeTiming();
    }
    folder.deleteRecursively();
}
BENCHMARK (BM_InitModelFullFolder)->Unit (benchmark::kMillisecond);

// Live heap bytes and nodes of one started model (both trees, copy buffers, state buffer),
// and the process's peak resident size before and after.
static void BM_ModelMemory (benchmark::State& state)
{
    const auto folder = newTempFolder();
    Cfilestore store (folder);
    for (auto _ : state)
    {
        const long rssBefore = peakRssKilobytes();
        const auto heapBefore = mallinfo2().uordblks;
        const int nodesBefore = gNodeCount.load();

        initModel (store);

        state.counters["heap_MB"] = (double) (mallinfo2().uordblks - heapBefore) / (1024.0 * 1024.0);
        state.counters["nodes"] = (double) (gNodeCount.load() - nodesBefore);
        state.counters["peak_rss_before_MB"] = (double) rssBefore / 1024.0;
        state.counters["peak_rss_after_MB"] = (double) peakRssKilobytes() / 1024.0;

        state.PauseTiming();
        releaseModel();
        state.ResumeTiming();
    }
    folder.deleteRecursively();
}
BENCHMARK (BM_ModelMemory)->Iterations (1)->Unit (benchmark::kMillisecond);
