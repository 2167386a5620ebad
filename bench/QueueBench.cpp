// Records per second through the change queue's thread ('N' and 'I', nothing sent, no
// listener), and the cost of building a parameter's OSC message and of applying one.
#include "link/CmessageQueue.h"
#include "model/console/Croot.h"
#include "model/core/OscValueEncoding.h"
#include "tests/support/OscBytes.h"

#include <benchmark/benchmark.h>
#include <oscpack/osc/OscOutboundPacketStream.h>

#include <memory>
#include <vector>

namespace
{
// Each iteration cycles through the 64 records. Since 20000 = 64 × 312 + 32, the first 32 records
// are pushed 313 times and the others 312 times.
constexpr int batch = 20000;

// Records for 64 different faders, so coalescing compares but never drops.
std::vector<ChangeRecord> faderRecords (Croot& console, char kind)
{
    std::vector<ChangeRecord> records;
    for (int i = 0; i < 64; ++i)
    {
        char path[32];
        std::snprintf (path, sizeof (path), "ch/%02d/mix/fader", i % 32 + 1);
        // The last 32 records all point at the fader of bus/01. Their index and their category
        // keep them apart.
        auto* fader = console.findPath (i < 32 ? path : "bus/01/mix/fader");
        records.push_back ({ kind, KindChMix, (uint16_t) i, fader });
    }
    for (int i = 32; i < 64; ++i)
        records[(size_t) i].category = KindBus; // distinct from the first 32
    return records;
}

void throughQueue (benchmark::State& state, char kind)
{
    Croot console;
    console.buildPaths();
    const auto records = faderRecords (console, kind);
    CmessageQueue queue (nullptr);
    queue.startThread();

    for (auto _ : state)
    {
        for (int i = 0; i < batch; ++i)
            queue.push (records[(size_t) i % records.size()], true);
        // Waiting until the queue is empty puts the queue thread's draining inside each
        // iteration's time, not just the pushes.
        while (queue.getNumWaiting() > 0)
            std::this_thread::yield();
    }
    state.SetItemsProcessed (state.iterations() * batch);
    queue.stopThread (2000);
}

void BM_QueueLocalRecords (benchmark::State& state) { throughQueue (state, ChangeLocal); }
void BM_QueueIncomingRecords (benchmark::State& state) { throughQueue (state, ChangeIncoming); }

void buildMessage (benchmark::State& state, const char* path)
{
    Croot console;
    console.buildPaths();
    auto* p = static_cast<Cparam*> (console.findPath (path));
    char buffer[Cparam::oscBufferSize];
    // The parameter's value never changes, so this measures only the encoding into the same
    // buffer.
    for (auto _ : state)
        benchmark::DoNotOptimize (p->buildOscMessage (buffer));
    state.SetItemsProcessed (state.iterations());
}

void BM_BuildOscFader (benchmark::State& state) { buildMessage (state, "ch/01/mix/fader"); }
void BM_BuildOscEnum (benchmark::State& state) { buildMessage (state, "ch/01/mix/on"); }
void BM_BuildOscString (benchmark::State& state) { buildMessage (state, "ch/01/config/name"); }

void applyMessages (benchmark::State& state, const std::vector<std::vector<char>>& messages, const char* path)
{
    Croot console;
    console.buildPaths();
    auto* node = console.findPath (path);
    size_t i = 0;
    for (auto _ : state)
    {
        // With two messages, i % 2 alternates between them.
        const auto& m = messages[i++ % messages.size()];
        benchmark::DoNotOptimize (node->applyOscArguments (m.data(), (int) m.size()));
    }
    state.SetItemsProcessed (state.iterations());
}

// Two values in turn, so every application is a change.
void BM_ApplyOscFader (benchmark::State& state)
{
    applyMessages (state, { oscMessage ("/ch/01/mix/fader", 0.25f), oscMessage ("/ch/01/mix/fader", 0.75f) }, "ch/01/mix/fader");
}

void BM_ApplyOscConfig (benchmark::State& state)
{
    // Sent to the config node, so one message carries a string and three integers.
    applyMessages (state,
                   { oscMessage ("/ch/01/config", "Vox", (osc::int32) 3, (osc::int32) 2, (osc::int32) 1),
                     oscMessage ("/ch/01/config", "Gtr", (osc::int32) 4, (osc::int32) 5, (osc::int32) 6) },
                   "ch/01/config");
}

// Goes through applyOscToTree from the root, so the cost includes finding ch/17's fader from the
// message's own address.
void BM_ApplyOscToConsoleTree (benchmark::State& state)
{
    Croot console;
    console.buildPaths();
    // The global is reset after the loop so it never outlives the local console.
    gConsoleRoot = &console;
    const std::vector<char> messages[] = { oscMessage ("/ch/17/mix/fader", 0.25f), oscMessage ("/ch/17/mix/fader", 0.75f) };
    size_t i = 0;
    for (auto _ : state)
    {
        const auto& m = messages[i++ % 2];
        benchmark::DoNotOptimize (applyOscToTree (gConsoleRoot, m.data(), (int) m.size()));
    }
    gConsoleRoot = nullptr;
    state.SetItemsProcessed (state.iterations());
}
} // namespace

// Real time is used because the queue thread does the work while this thread only yields.
BENCHMARK (BM_QueueLocalRecords)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_QueueIncomingRecords)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_BuildOscFader);
BENCHMARK (BM_BuildOscEnum);
BENCHMARK (BM_BuildOscString);
BENCHMARK (BM_ApplyOscFader);
BENCHMARK (BM_ApplyOscConfig);
BENCHMARK (BM_ApplyOscToConsoleTree);
