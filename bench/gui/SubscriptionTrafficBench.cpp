// How many subscriptions the whole program sends while it sits connected with every window
// open and nothing changing, and how many a round of the channel section's tabs sends. The
// main window is opened in this process with "-i" naming a fake console on loopback (its own
// settings folder), connects as the user's program does, then every tool window is opened
// and the message loop runs for ZENTA_SOAK_SECONDS (default 60). The figures are counts of
// what the console received in that time, scaled to ten minutes: batchsubscribe_per_10min,
// renew_per_10min; and batchsubscribe_per_tab_change over ten rounds of the ten tabs. Needs a
// display (run it under xvfb-run inside tools/sandbox).
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/windows/ToolWindows.h"
#include "link/OscCom.h"
#include "store/Cfilestore.h"
#include "surface/ChannelSection.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/TestDisplay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
int soakSeconds()
{
    const auto* text = std::getenv ("ZENTA_SOAK_SECONDS");
    return text != nullptr && std::atoi (text) > 0 ? std::atoi (text) : 60;
}

/** Runs the message loop for `ms` whatever happens in it: the soak is a span of time. */
void runLoopFor (int ms)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) ms;
    while ((juce::int32) (end - juce::Time::getMillisecondCounter()) > 0)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
}
} // namespace

static void BM_SubscriptionsWithEveryWindowOpen (benchmark::State& state)
{
    if (std::getenv ("DISPLAY") == nullptr)
    {
        state.SkipWithError ("no display (run it under xvfb-run)");
        return;
    }
    TestDisplay display;
    const juce::ScopedJuceInitialiser_GUI gui;
    const int seconds = soakSeconds();

    for (auto _ : state)
    {
        FakeConsole console (loopback::host ("SubscriptionTraffic.EveryWindowOpen"));
        if (! console.isBound())
        {
            state.SkipWithError ("the fake console's address is taken");
            return;
        }
        juce::TemporaryFile home;
        home.getFile().createDirectory();
        setenv ("HOME", home.getFile().getFullPathName().toRawUTF8(), 1);
        theFileStore() = Cfilestore();
        {
            KorvoEditApplication::MainWindow window ({ "-i", console.getAddress() });
            auto& content = window.getContent();
            if (! dispatchMessagesUntil ([&] { return gOscCom != nullptr && gOscCom->connected.load() != 0
                                                      && console.countLogged ("/batchsubscribe") >= 5; },
                                         30000))
            {
                state.SkipWithError ("the program did not connect");
                return;
            }
            for (int i = 0; i < toolWindowCount; ++i)
                content.getToolWindows().show ((ToolWindowId) i);
            runLoopFor (3000); // the openings' own subscriptions are over

            const int subscribesBefore = console.countLogged ("/batchsubscribe");
            const int renewsBefore = console.countLogged ("/renew");
            runLoopFor (seconds * 1000);
            const double scale = 600.0 / seconds;
            state.counters["batchsubscribe_per_10min"] = (console.countLogged ("/batchsubscribe") - subscribesBefore) * scale;
            state.counters["renew_per_10min"] = (console.countLogged ("/renew") - renewsBefore) * scale;

            auto& section = *content.getChannelSection();
            const int beforeTabs = console.countLogged ("/batchsubscribe");
            constexpr int rounds = 10;
            for (int round = 0; round < rounds; ++round)
                for (int tab = 0; tab < 10; ++tab)
                {
                    section.selectTab (tab);
                    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
                }
            runLoopFor (500);
            state.counters["batchsubscribe_per_tab_change"] = (console.countLogged ("/batchsubscribe") - beforeTabs) / (rounds * 10.0);
            content.getToolWindows().closeAllWindows (false);
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        }
        home.getFile().deleteRecursively();
    }
}
BENCHMARK (BM_SubscriptionsWithEveryWindowOpen)->Iterations (1)->Unit (benchmark::kSecond);
