// The watchdog against a console that answers on time: the "OSC subs" thread on the real
// clock, a fake console that sends the status reply every 40 ms (faster than the console's
// own 200 ms, so that replies often land between a pass's clock read and its check) and the
// message thread handling them. Reports the losses declared (0 is right) and the replies
// handled. Runs 30 s (ZENTA_SOAK_SECONDS changes that; 300 for five minutes); run it inside
// tools/sandbox.
#include "bench/ConnectedLink.h"
#include "tests/support/LoopbackAddresses.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
/** Counts the connections declared lost; answers nothing (no reconnect). */
struct CountingLosses : LinkUserInterface
{
    void showNotice (const juce::String&, const juce::String&) override { ++losses; }
    void askOkCancel (const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                      std::function<void (bool)> answer) override
    {
        ++losses;
        answer (false);
    }
    std::atomic<int> losses { 0 };
};

struct NoMeters : juce::MessageListener
{
    void handleMessage (const juce::Message&) override {}
};
} // namespace

static void BM_WatchdogWithStatusRepliesEvery40ms (benchmark::State& state)
{
    const int seconds = juce::jmax (1, juce::SystemStats::getEnvironmentVariable ("ZENTA_SOAK_SECONDS", "30").getIntValue());
    constexpr int replyIntervalMs = 40;

    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    NoMeters meters;
    CountingLosses ui;
    {
        ConnectedLink link (loopback::host ("BM_WatchdogSoak"), meters, &ui);
        if (! link.isBound())
        {
            state.SkipWithError ("the fake console could not bind its address (run inside tools/sandbox)");
            return;
        }
        // The connect's subscriptions tell the console where the editor is.
        link.console.waitForAddress ("/formatsubscribe", FakeConsole::patientMs);

        for (auto _ : state)
        {
            std::atomic<bool> sending { true };
            std::atomic<int> sent { 0 };
            std::thread statusSender ([&] {
                std::vector<juce::uint8> blob (4 + 200, 0);
                blob[0] = 50; // the count word, little-endian
                while (sending)
                {
                    link.console.sendBlob ("hidden/states", blob.data(), (int) blob.size());
                    ++sent;
                    juce::Thread::sleep (replyIntervalMs);
                }
            });
            ConnectedLink::runMessageLoopFor (seconds);
            sending = false;
            statusSender.join();
            state.counters["seconds"] = seconds;
            state.counters["status_replies_sent"] = sent.load();
            state.counters["losses"] = ui.losses.load();
            state.counters["still_connected"] = link.com->connected.load();
        }
    }
    juce::MessageManager::deleteInstance();
}
BENCHMARK (BM_WatchdogWithStatusRepliesEvery40ms)->Iterations (1)->Unit (benchmark::kSecond);
