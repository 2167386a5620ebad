// How long the message thread of the whole program stalls while it sits offline: the main
// window opened in this process (its own settings folder, no console anywhere), the message
// loop run for a few keep-alive periods with a 2 ms timer that notes how late each of its
// turns comes. Beside it in the same run, the floor: the same timer beside a bare JUCE window.
// longest_stall_ms is the longest gap between two turns; stalled_ms_per_s the time per second
// spent in gaps longer than 10 ms; message_cpu_pct the message thread's CPU. Needs a display
// (run it under xvfb-run inside tools/sandbox).
#include "app/MainWindow.h"
#include "bench/CpuSeconds.h"
#include "store/Cfilestore.h"
#include "tests/support/TestDisplay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{
constexpr int runMs = 7000; // three keep-alive periods after the link's first second

struct Stalls : juce::Timer
{
    void timerCallback() override
    {
        const double now = juce::Time::getMillisecondCounterHiRes();
        if (last > 0.0)
        {
            const double gap = now - last;
            longest = juce::jmax (longest, gap);
            if (gap > 10.0)
                stalled += gap;
        }
        last = now;
    }

    /** Runs the message loop for `ms` with the timer going; the figures are of that time only. */
    void measure (int ms)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (500); // the first paint is over
        const double cpuBefore = cpuSeconds (RUSAGE_THREAD);
        startTimer (2);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
        stopTimer();
        cpu = cpuSeconds (RUSAGE_THREAD) - cpuBefore;
    }

    double last = 0.0, longest = 0.0, stalled = 0.0, cpu = 0.0;
};

class Filled : public juce::Component
{
public:
    Filled() { setSize (1172, 712); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff2f2f2f)); }
};
} // namespace

static void BM_OfflineMessageThreadStalls (benchmark::State& state)
{
    if (std::getenv ("DISPLAY") == nullptr)
    {
        state.SkipWithError ("no display (run it under xvfb-run)");
        return;
    }
    TestDisplay display;
    const juce::ScopedJuceInitialiser_GUI gui;

    for (auto _ : state)
    {
        Stalls floor;
        {
            juce::DocumentWindow bare ("bare", juce::Colours::black, juce::DocumentWindow::allButtons);
            bare.setUsingNativeTitleBar (true);
            bare.setContentOwned (new Filled(), true);
            bare.setVisible (true);
            floor.measure (runMs);
        }

        Stalls program;
        {
            juce::TemporaryFile home;
            home.getFile().createDirectory();
            setenv ("HOME", home.getFile().getFullPathName().toRawUTF8(), 1);
            theFileStore() = Cfilestore();
            KorvoEditApplication::MainWindow window ({});
            program.measure (runMs);
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
            home.getFile().deleteRecursively();
        }

        state.counters["longest_stall_ms"] = program.longest;
        state.counters["floor_longest_stall_ms"] = floor.longest;
        state.counters["stall_over_floor"] = program.longest / floor.longest;
        state.counters["stalled_ms_per_s"] = program.stalled * 1000.0 / runMs;
        state.counters["floor_stalled_ms_per_s"] = floor.stalled * 1000.0 / runMs;
        state.counters["message_cpu_pct"] = 100.0 * program.cpu * 1000.0 / runMs;
        state.counters["floor_message_cpu_pct"] = 100.0 * floor.cpu * 1000.0 / runMs;
    }
}
BENCHMARK (BM_OfflineMessageThreadStalls)->Iterations (1)->Repetitions (3)->Unit (benchmark::kSecond);
