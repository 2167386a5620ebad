// MIDI bytes the control surface is sent while the console moves the eight faders of the
// bank on every meter tick: only faders whose position changed are sent, so a bank at rest
// costs nothing and a moving one at most three bytes per fader and tick.
#include "link/midi/MidiSurface.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/core/Cparam.h"
#include "tests/support/InstalledTrees.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>

namespace
{
// The console's meter updates come every 50 ms.
constexpr double meterTicksPerSecond = 20.0;

struct CountingPorts : MidiPorts
{
    bool openOutput (const juce::String&) override { return true; }
    bool isOutputOpen() const override { return true; }
    void send (const juce::MidiMessage& m) override { bytes += (size_t) m.getRawDataSize(); }
    bool openInput (const juce::String&, juce::MidiInputCallback&) override { return false; }
    bool isInputOpen() const override { return false; }
    void closeInput() override {}
    std::atomic<size_t> bytes { 0 };
};

// movingFaders of the eight follow a slow sweep; the others stay where they are.
void runBank (benchmark::State& state, int movingFaders)
{
    Croot root;
    auto local = installTrees (root);
    auto ports = std::make_unique<CountingPorts>();
    auto* counter = ports.get();
    MidiSurface surface (std::move (ports), [] (std::function<void()>) {});
    surface.openOutput ("bench");
    root.remoteEnable->setValue (1);
    surface.applyRemoteSetting (root);

    const size_t before = counter->bytes;
    int tick = 0;
    for (auto _ : state)
    {
        for (int s = 0; s < 8; ++s)
        {
            const int moving = s < movingFaders ? 1 : 0;
            const double phase = (tick * moving + s * 16) * 0.05;
            root.strips[s]->mix->fader->setValueIncoming (512 + (int) (400.0 * std::sin (phase)));
        }
        ++tick;
    }
    const double bytesPerTick = (double) (counter->bytes - before) / (double) state.iterations();
    state.counters["bytesPerTick"] = bytesPerTick;
    state.counters["bytesPerSecondAtMeterRate"] = bytesPerTick * meterTicksPerSecond;
    surface.stop();
    gLocalRoot = nullptr;
    gConsoleRoot = nullptr;
}
} // namespace

static void BM_SurfaceBankAllFadersMoving (benchmark::State& state) { runBank (state, 8); }
BENCHMARK (BM_SurfaceBankAllFadersMoving);

static void BM_SurfaceBankAtRest (benchmark::State& state) { runBank (state, 0); }
BENCHMARK (BM_SurfaceBankAtRest);
