// What the meters cost the message thread: one meter step (the 50 ms at which the console
// sends its banks) of the 72 strip faders of the fader section fed from bank 0, and of one
// strip fader with both level bars and its gain-reduction bar. Each iteration applies one
// step of new levels and paints what the step changed, as the window would: the bars alone,
// and, as an upper bound, every strip whole. The counter "core_share" is the part of one core
// the meters keep busy at the console's rate (time per step / 50 ms).
#include "bench/CpuSeconds.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/sliders/mFader.h"
#include "link/OscSub.h"
#include "model/seams/ConsoleConnection.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr int stripCount = 72;
constexpr int bankSize = 70;
constexpr double meterStepSeconds = 0.050;

struct MeterDesk
{
    MeterDesk()
    {
        for (int s = 0; s < stripCount; ++s)
        {
            auto& fader = *strips.emplace_back (std::make_unique<mFader> (0));
            fader.barCount = s >= 70 ? 2 : 1;
            fader.setBounds (s * 42, 0, 42, 300);
            bank.addAndMakeVisible (fader);
        }
        bank.setSize (stripCount * 42, 300);
    }

    // New words for bank 0 as the link stores them: levels that move, some falling away.
    static void nextBank (int step)
    {
        for (int i = 0; i < bankSize; ++i)
        {
            const float phase = (float) (step * 7 + i * 13 % 50) / 50.0f;
            const float level = 0.5f + 0.5f * std::sin (phase * 6.2832f);
            gMeterBanks[0][i] = std::bit_cast<int32_t> (level * level);
        }
    }

    // The meter step: the latest values to every strip's bar.
    void applyBank()
    {
        const MeterBankWords words (gMeterBanks);
        for (int s = 0; s < stripCount; ++s)
            strips[s]->setLevel (words.level (0, s % bankSize), 0);
    }

    std::atomic<uint8_t> connected { 1 };
    InstalledSeam<const std::atomic<uint8_t>>::Installer online { consoleConnectedSeam, connected };
    juce::Component bank;
    std::vector<std::unique_ptr<mFader>> strips;
};

void reportShare (benchmark::State& state, double cpu)
{
    state.counters["core_share"] = benchmark::Counter (cpu / (double) state.iterations() / meterStepSeconds);
}

void BM_StripMeterBankBarsOnly (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    MeterDesk desk;
    juce::Image image (juce::Image::ARGB, 42, 300, true);
    int step = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        desk.nextBank (step++);
        desk.applyBank();
        // The bars are what a step changes; each is painted where it lies in its strip.
        for (auto& fader : desk.strips)
        {
            juce::Graphics g (image);
            auto& bar = fader->getLevelBar (0);
            g.setOrigin (bar.getPosition());
            bar.paintEntireComponent (g, false);
        }
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}

void BM_StripMeterBankWholeStrips (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    MeterDesk desk;
    juce::Image image (juce::Image::ARGB, desk.bank.getWidth(), desk.bank.getHeight(), true);
    int step = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        desk.nextBank (step++);
        desk.applyBank();
        juce::Graphics g (image);
        desk.bank.paintEntireComponent (g, false);
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}

void BM_OneStripFaderBothBars (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    std::atomic<uint8_t> connected { 1 };
    const InstalledSeam<const std::atomic<uint8_t>>::Installer online { consoleConnectedSeam, connected };
    mFader fader (0);
    fader.barCount = 2;
    fader.showAutomix = true;
    fader.setBounds (0, 0, 42, 300);
    juce::Image image (juce::Image::ARGB, 42, 300, true);
    int step = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        const float level = 0.5f + 0.5f * std::sin ((float) step * 0.3f);
        fader.setLevel (level, 0);
        fader.setLevel (level * 0.8f, 1);
        fader.setGainReduction (-(step++ % 12) * 256);
        juce::Graphics g (image);
        fader.paintEntireComponent (g, false);
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}
} // namespace

BENCHMARK (BM_StripMeterBankBarsOnly)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_StripMeterBankWholeStrips)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_OneStripFaderBothBars)->Unit (benchmark::kMicrosecond);
