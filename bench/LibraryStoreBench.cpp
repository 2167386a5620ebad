// Start-up cost of the libraries: installing the 134 factory presets into an empty folder
// (first start), and re-reading the 300 slot headers (every start, and after a restore).
#include "model/console/Croot.h"
#include "store/Cfilestore.h"
#include "store/FactoryLibrary.h"

#include <benchmark/benchmark.h>

#include <juce_core/juce_core.h>

namespace
{
juce::File scratchFolder()
{
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zenta-bench-lib-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
    folder.createDirectory();
    return folder;
}
} // namespace

static void BM_CreateFactoryLibraryFirstStart (benchmark::State& state)
{
    Croot root;
    root.buildPaths();
    const auto folder = scratchFolder();
    Cfilestore store (folder);
    for (auto _ : state)
    {
        state.PauseTiming();
        folder.getChildFile ("Zenta-Edit").deleteRecursively();
        state.ResumeTiming();
        createFactoryLibrary (store, root);
    }
    folder.deleteRecursively();
}
BENCHMARK (BM_CreateFactoryLibraryFirstStart)->Unit (benchmark::kMillisecond);

static void BM_RefreshLibrarySlots (benchmark::State& state)
{
    Croot root;
    root.buildPaths();
    const auto folder = scratchFolder();
    Cfilestore store (folder);
    createFactoryLibrary (store, root);
    for (auto _ : state)
        refreshLibrarySlots (store, root);
    folder.deleteRecursively();
}
BENCHMARK (BM_RefreshLibrarySlots)->Unit (benchmark::kMillisecond);
