// Cost of the mixer rules on the change queue's thread: a linked strip's change reaching its
// partner, linking a whole pair, and rebuilding the solo source list.
#include "model/settings/Cconfig.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "model/rules/MixerRules.h"
#include "model/rules/SoloRules.h"
#include "model/rules/StereoLink.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Keeps the records a rule makes so the benchmark can pass them on, as the queue would.
struct Records : ChangeRecordSink
{
    Records() { setChangeRecordSink (this); }
    ~Records() override { setChangeRecordSink (nullptr); }
    void push (const ChangeRecord& record, bool) override { records.push_back (record); }
    std::vector<ChangeRecord> records;
};

struct Console
{
    Console()
    {
        root->buildPaths();
        gConsoleRoot = root.get();
    }
    ~Console() { gConsoleRoot = nullptr; }
    std::unique_ptr<Croot> root = std::make_unique<Croot>();
};
} // namespace

static void BM_LinkedChangeThroughChangeHook (benchmark::State& state)
{
    Console console;
    Records sink;
    console.root->config->linkEq->setValue (1);
    console.root->config->linkSwitches[1]->setValue (1);
    auto* gain = static_cast<Cparam*> (console.root->findPath ("ch/03/eq/2/g"));
    int v = 0;
    for (auto _ : state)
    {
        sink.records.clear();
        gain->setValue (v++ & 63);
        // The change, then the partner's change it causes, as the queue hands them on.
        for (size_t r = 0; r < sink.records.size() && r < 8; ++r)
            changeHook (sink.records[r]);
    }
}
BENCHMARK (BM_LinkedChangeThroughChangeHook);

static void BM_LinkWholePair (benchmark::State& state)
{
    Console console;
    Records sink;
    console.root->config->linkEq->setValue (1);
    console.root->config->linkDyn->setValue (1);
    console.root->config->linkFdrmute->setValue (1);
    auto* link = console.root->config->linkSwitches[2];
    int on = 0;
    for (auto _ : state)
    {
        sink.records.clear();
        link->setValue (on ^= 1);
        linkChannelPair (*console.root, 4);
        benchmark::DoNotOptimize (sink.records.size());
    }
}
BENCHMARK (BM_LinkWholePair)->Unit (benchmark::kMicrosecond);

static void BM_RefreshSoloSources (benchmark::State& state)
{
    Console console;
    Records sink;
    for (int s = 0; s < 20; ++s)
        console.root->stat->solosw[s]->setValue (1);
    for (auto _ : state)
        refreshSoloSources (*console.root);
}
BENCHMARK (BM_RefreshSoloSources);
