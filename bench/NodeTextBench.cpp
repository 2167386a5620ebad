// Throughput of node text on a large tree (10 groups of 32 strips, about 5,400 parameters,
// grouped like the console's own strips): dumping,
// applying as a block and as a queued job, against a plain line split of the same bytes,
// the ceiling any reader could reach.
#include "model/core/ChangeRecord.h"
#include "model/core/Cnode.h"
#include "model/core/TextParseJob.h"
#include "tests/support/NodeTextTree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// With stripsPerGroup this gives 10 × 32 = 320 strips, and it must match the ten entries of
// groupNames below.
constexpr int benchGroups = 10;
constexpr int stripsPerGroup = 32;

// Built once and shared by every benchmark here, so each one dumps or applies to the same tree
// that produced the two texts.
struct BenchTexts
{
    nodetexttest::TestTree tree { 0 };
    std::string first, second; // two texts with different values, so every apply changes them

    BenchTexts()
    {
        static const char* const groupNames[benchGroups] = { "ch1", "ch2", "ch3", "ch4", "ch5", "ch6", "ch7", "ch8", "ch9", "ch10" };
        for (auto* name : groupNames)
        {
            auto* group = tree.root->addChild (new Cnode (name, KindGroup, 0));
            for (int i = 0; i < stripsPerGroup; ++i)
                nodetexttest::TestTree::addStrip (*group, i);
        }
        // Paths are built only once every group and strip exists, before any value is set or
        // dumped.
        tree.root->buildPaths();

        tree.setDistinctValues (1);
        tree.root->dumpText (first, 0);
        // Construction ends with the tree holding the second set of values, so the first apply of
        // the first text already changes every value.
        tree.setDistinctValues (2);
        tree.root->dumpText (second, 0);
    }
};

// A function-local static, so the tree and both texts are built on the first call only and shared
// by every later benchmark.
BenchTexts& texts()
{
    static BenchTexts instance;
    return instance;
}

// Holds the 'X' records a job queues, the way the change queue would.
struct JobSink : ChangeRecordSink
{
    std::vector<ChangeRecord> records;
    // Every kind but ChangeTextJob is dropped, and the bool argument is ignored.
    void push (const ChangeRecord& record, bool) override
    {
        if (record.kind == ChangeTextJob)
            records.push_back (record);
    }
};
} // namespace

static void BM_NodeTextLineSplitCeiling (benchmark::State& state)
{
    const auto& text = texts().first;
    for (auto _ : state)
    {
        size_t lines = 0, bytes = 0, pos = 0;
        while (pos < text.size())
        {
            const void* nl = std::memchr (text.data() + pos, '\n', text.size() - pos);
            // When no newline is left, the line runs to the end of the text. For "a\nb" the lines
            // are "a" and then "b", after which pos is 4 and the loop stops. A trailing newline
            // ends the loop with pos equal to the size, so no empty line is counted.
            const size_t end = nl != nullptr ? (size_t) (static_cast<const char*> (nl) - text.data()) : text.size();
            std::string_view line (text.data() + pos, end - pos);
            benchmark::DoNotOptimize (line.data());
            bytes += line.size();
            ++lines;
            pos = end + 1;
        }
        // Keeps the two counters alive so the split loop cannot be discarded.
        benchmark::DoNotOptimize (lines + bytes);
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) text.size());
}
BENCHMARK (BM_NodeTextLineSplitCeiling);

static void BM_NodeTextApplyBlock (benchmark::State& state)
{
    auto& t = texts();
    bool flip = false;
    for (auto _ : state)
    {
        const auto& text = flip ? t.second : t.first;
        flip = ! flip;
        benchmark::DoNotOptimize (t.tree.root->applyTextBlock (text.data(), (int) text.size()));
    }
    // The first text's size stands for both texts, whose values differ and so may differ slightly
    // in length.
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) t.first.size());
    state.counters["text_bytes"] = (double) t.first.size();
}
BENCHMARK (BM_NodeTextApplyBlock);

static void BM_NodeTextApplyAsJob (benchmark::State& state)
{
    auto& t = texts();
    JobSink sink;
    // The sink is a local, so it is unset again after the loop to keep later code from pushing
    // into a destroyed object.
    setChangeRecordSink (&sink);
    bool flip = false;
    for (auto _ : state)
    {
        const auto& text = flip ? t.second : t.first;
        flip = ! flip;
        // Each queued record carries a TextParseJob pointer. Running the jobs on this thread does
        // the queue's share of the work, and clearing the records keeps any job from running
        // twice.
        t.tree.root->queueTextJob (text.data(), (int) text.size(), false);
        for (size_t i = 0; i < sink.records.size(); ++i)
            runTextJob (static_cast<TextParseJob*> (sink.records[i].pointer));
        sink.records.clear();
    }
    setChangeRecordSink (nullptr);
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) t.first.size());
}
BENCHMARK (BM_NodeTextApplyAsJob);

static void BM_NodeTextDumpGrowing (benchmark::State& state)
{
    auto& t = texts();
    std::string out;
    for (auto _ : state)
    {
        // clear() keeps the string's capacity, so only the first dumps pay for growing it.
        out.clear();
        t.tree.root->dumpText (out, 0);
        benchmark::DoNotOptimize (out.data());
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) out.size());
}
BENCHMARK (BM_NodeTextDumpGrowing);

static void BM_NodeTextDumpFixedBuffer (benchmark::State& state)
{
    auto& t = texts();
    // Twice the text's size plus 4096 bytes of headroom.
    std::vector<char> buffer (t.first.size() * 2 + 4096);
    int written = 0;
    for (auto _ : state)
    {
        written = t.tree.root->dumpText (buffer.data(), 0, 0, (int) buffer.size());
        benchmark::DoNotOptimize (written);
    }
    // Only the last dump's result is checked, and a negative count is clamped to zero so the byte
    // rate is never negative.
    if (written < 0)
        state.SkipWithError ("dump did not fit");
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) std::max (0, written));
}
BENCHMARK (BM_NodeTextDumpFixedBuffer);
