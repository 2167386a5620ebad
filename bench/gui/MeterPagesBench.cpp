// What the meter window's fullest tab costs the message thread: one meter step (the 50 ms at
// which the console sends its banks) of the "Channel" page, 96 meters fed from bank 1. Each
// iteration stores new words for the bank as the link does, feeds the page's meters and paints
// what the step changed as the window would: each meter's area of the page (the page under it,
// then the meter), and, as an upper bound, the whole page. The counter "core_share" is the part
// of one core the page keeps busy at the console's rate (time per step / 50 ms).
#include "app/ProgramActions.h"
#include "bench/CpuSeconds.h"
#include "controls/meters/gMeter.h"
#include "link/OscSub.h"
#include "link/SubscriptionTables.h"
#include "meters/MeterBankPage.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleConnection.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <memory>

namespace
{
constexpr double meterStepSeconds = 0.050;

struct ChannelMeters
{
    ChannelMeters()
    {
        local = installTrees (root);
        page = std::make_unique<MeterBankPage> (PageContext { root, *local, actions }, channelMeterLayout);
        page->setBounds (0, 0, 806, 434);
        page->setVisible (true);
    }
    ~ChannelMeters()
    {
        page = nullptr;
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }

    // New words for the bank as the link stores them: levels and reductions that move.
    void nextBank (int step)
    {
        const int bank = channelMeterLayout.bank;
        for (int i = 0; i < gMeterBankSizes[bank]; ++i)
        {
            const float phase = (float) (step * 7 + i * 13 % 50) / 50.0f;
            const float level = 0.5f + 0.5f * std::sin (phase * 6.2832f);
            gMeterBanks[bank][i] = std::bit_cast<int32_t> (level * level);
        }
    }

    juce::ScopedJuceInitialiser_GUI gui;
    std::atomic<uint8_t> connected { 1 };
    InstalledSeam<const std::atomic<uint8_t>>::Installer online { consoleConnectedSeam, connected };
    Croot root;
    std::unique_ptr<Clocal> local;
    ProgramActions actions;
    std::unique_ptr<MeterBankPage> page;
};

void reportShare (benchmark::State& state, double cpu)
{
    state.counters["core_share"] = benchmark::Counter (cpu / (double) state.iterations() / meterStepSeconds);
}

void BM_MeterChannelTabStepChangedMeters (benchmark::State& state)
{
    ChannelMeters meters;
    auto& page = *meters.page;
    juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    int step = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        meters.nextBank (step++);
        page.feedMeterRows();
        // Each meter's area as a repaint of it draws it: the page under it, then the meter.
        juce::Graphics g (image);
        for (int value = 0; value < channelMeterLayout.meterCount; ++value)
        {
            const juce::Graphics::ScopedSaveState saved (g);
            g.reduceClipRegion (page.meterOf (value)->getBounds());
            page.paintEntireComponent (g, false);
        }
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}

void BM_MeterChannelTabStepWholePage (benchmark::State& state)
{
    ChannelMeters meters;
    auto& page = *meters.page;
    juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    int step = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        meters.nextBank (step++);
        page.feedMeterRows();
        juce::Graphics g (image);
        page.paintEntireComponent (g, false);
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}
} // namespace

BENCHMARK (BM_MeterChannelTabStepChangedMeters)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_MeterChannelTabStepWholePage)->Unit (benchmark::kMicrosecond);
