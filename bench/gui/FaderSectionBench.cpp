// What the desk costs the message thread: one change record's way through the fader section
// (finding the strip it concerns and refreshing one control), a selection change (which every
// channel strip hears), and one meter step of every bank the desk reads fed to all 80 strip
// pairs, alone, with the painting of the meters it moves in the visible part of the desk (a
// 1172-pixel window), and with that whole part repainted (an upper bound).
// The counter "tick_share" is the part of one 50 ms tick (the console's meter rate) a record or
// a meter step takes on one core.
#include "app/ProgramActions.h"
#include "bench/CpuSeconds.h"
#include "link/OscSub.h"
#include "link/SubscriptionTables.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/UserBankDefaults.h"
#include "model/seams/ConsoleConnection.h"
#include "controls/pages/PageActions.h"
#include "surface/FaderSection.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr double tickSeconds = 0.050;
constexpr int visibleWidth = 1172;

struct Desk
{
    Desk()
    {
        local = installTrees (root);
        for (int bank = 0; bank < builtInUserBankCount; ++bank)
            initUserBank (*root.guiprefs, bank);
        root.guiprefs->activebank->setValue (5); // all 80 strips
        section = std::make_unique<FaderSection> (PageContext { root, *local, actions });
        section->showActiveBank();
    }

    ~Desk()
    {
        section = nullptr;
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }

    // Moving levels in every bank the desk reads, as the link stores them.
    static void nextBanks (int step)
    {
        for (int bank : { 0, 2, 5 })
            for (int i = 0; i < gMeterBankSizes[bank]; ++i)
            {
                const float phase = (float) (step * 7 + i * 13 % 50) / 50.0f;
                const float level = 0.5f + 0.5f * std::sin (phase * 6.2832f);
                gMeterBanks[bank][i] = std::bit_cast<int32_t> (level * level);
            }
        for (int i = 0; i < gMeterBankSizes[16]; ++i)
            gMeterBanks[16][i] = ((step + i) % 64) * 0x01000100;
    }

    void meterStep (int step)
    {
        nextBanks (step);
        for (int bank : FaderSection::subscribedBanks)
            section->update ({ ChangeMeters, 1, (uint16_t) bank, gMeterBanks[bank] });
        section->stepMeters();
    }

    std::atomic<uint8_t> connected { 1 };
    InstalledSeam<const std::atomic<uint8_t>>::Installer online { consoleConnectedSeam, connected };
    Croot root;
    std::unique_ptr<Clocal> local;
    ProgramActions actions;
    std::unique_ptr<FaderSection> section;
};

void reportShare (benchmark::State& state, double cpu)
{
    state.counters["tick_share"] = benchmark::Counter (cpu / (double) state.iterations() / tickSeconds);
}

void BM_DeskFaderRecord (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    Desk desk;
    auto* fader = desk.root.strips[2]->mix->fader;
    const ChangeRecord record { ChangeLocal, KindChMix, 2, fader };
    int v = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        fader->setValueIncoming (v++ & 1023);
        desk.section->update (record);
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}

void BM_DeskSelectionRecord (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    Desk desk;
    const ChangeRecord record { ChangeLocal, KindGroup, 0, desk.root.selidx };
    int v = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        desk.root.selidx->setValueIncoming (v++ % 72);
        desk.section->update (record);
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}

void BM_DeskMeterStep (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    Desk desk;
    int step = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
        desk.meterStep (step++);
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}

// The meters a step moves, painted where they lie, for the strips a 1172-pixel window shows:
// the fader's level bars and the gate and dynamics meters (each repaints only itself).
void BM_DeskMeterStepPaintedVisible (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    Desk desk;
    juce::Image image (juce::Image::ARGB, visibleWidth, desk.section->getHeight(), true);
    std::vector<juce::Component*> meters;
    for (int s = 0; s < DeskStrips::count; ++s)
    {
        if (desk.section->getChannelStrip (s).getRight() > visibleWidth)
            continue;
        auto& fader = desk.section->getChannelStrip (s).getFader();
        meters.push_back (&fader.getLevelBar (0));
        if (fader.barCount == 2)
            meters.push_back (&fader.getLevelBar (1));
        for (juce::Component* meter : { (juce::Component*) desk.section->getMixerStrip (s).getGateMeter(),
                                        (juce::Component*) desk.section->getMixerStrip (s).getDynMeter() })
            if (meter != nullptr)
                meters.push_back (meter);
    }
    int step = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        desk.meterStep (step++);
        juce::Graphics g (image);
        for (auto* meter : meters)
        {
            const juce::Graphics::ScopedSaveState saved (g);
            g.setOrigin (desk.section->getLocalPoint (meter, juce::Point<int>()));
            g.reduceClipRegion (meter->getLocalBounds()); // as the window clips a repaint
            meter->paintEntireComponent (g, false);
        }
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}

// An upper bound: every visible strip pair painted whole at every step.
void BM_DeskMeterStepRepaintAllVisible (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    Desk desk;
    juce::Image image (juce::Image::ARGB, visibleWidth, desk.section->getHeight(), true);
    int step = 0;
    const double start = cpuSeconds (RUSAGE_THREAD);
    for (auto _ : state)
    {
        desk.meterStep (step++);
        juce::Graphics g (image);
        g.reduceClipRegion (0, 0, visibleWidth, desk.section->getHeight());
        desk.section->paintEntireComponent (g, false);
    }
    reportShare (state, cpuSeconds (RUSAGE_THREAD) - start);
}
} // namespace

// What building the desk costs the start: the desk made and the active bank shown (bank 0, the
// first inputs, as at a first start, or bank 5, all 80 strips), on a model built once. The floor
// beside it is as many plain components as the whole desk has controls. Both in CPU time of the
// message thread, which a loaded machine does not stretch.
void BM_DeskBuild (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    Desk desk;
    int controls = 0;
    std::function<void (juce::Component&)> count = [&] (juce::Component& c) {
        ++controls;
        for (auto* child : c.getChildren())
            count (*child);
    };
    for (int s = 0; s < DeskStrips::count; ++s)
        desk.section->getMixerStrip (s); // every pair, for the count
    count (*desk.section);
    desk.root.guiprefs->activebank->setValue ((int) state.range (0));

    double buildMs = 0.0, floorMs = 0.0;
    for (auto _ : state)
    {
        desk.section = nullptr;
        double start = cpuSeconds (RUSAGE_THREAD);
        desk.section = std::make_unique<FaderSection> (PageContext { desk.root, *desk.local, desk.actions });
        desk.section->showActiveBank();
        buildMs += 1000.0 * (cpuSeconds (RUSAGE_THREAD) - start);

        start = cpuSeconds (RUSAGE_THREAD);
        {
            juce::Component parent;
            std::vector<std::unique_ptr<juce::Component>> plain ((size_t) controls);
            for (auto& c : plain)
            {
                c = std::make_unique<juce::Component>();
                parent.addAndMakeVisible (*c);
            }
        }
        floorMs += 1000.0 * (cpuSeconds (RUSAGE_THREAD) - start);
    }
    state.counters["components"] = controls;
    state.counters["build_ms"] = buildMs / (double) state.iterations();
    state.counters["floor_ms"] = floorMs / (double) state.iterations();
    state.counters["build_over_floor"] = buildMs / floorMs;
}

BENCHMARK (BM_DeskFaderRecord)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_DeskBuild)->Arg (0)->Arg (5)->Unit (benchmark::kMillisecond)->Iterations (5)->Repetitions (3);
BENCHMARK (BM_DeskSelectionRecord)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_DeskMeterStep)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_DeskMeterStepPaintedVisible)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_DeskMeterStepRepaintAllVisible)->Unit (benchmark::kMicrosecond);
