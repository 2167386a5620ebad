// Wall time of a full synchronisation against the fake console on loopback, in both
// directions, beside the round trip of one bare request and answer to the same console
// socket measured beside each copy: 2,127 round trips are the floor of a copy. A copy ends by
// subscribing the main meters; they are unsubscribed after it, so that the next copy carries
// no traffic its floor does not see. Each copy
// runs once under the modal-style loop the progress window uses (it polls the message
// queue every millisecond while idle) and once under the program's blocking message
// loop. The copy from the console runs once more with a listener on the message thread that
// receives every change record, as the main window does. Run it inside tools/sandbox.
#include "bench/CountingListener.h"
#include "bench/CpuSeconds.h"
#include "link/CmessageQueue.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/SyncNodePaths.h"
#include "link/seams/TransferProgressUi.h"
#include "link/UdpConnection.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Croot.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/support/InstalledTrees.h"
#include "tests/support/OscBytes.h"
#include "tests/support/LoopbackAddresses.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <thread>

namespace
{
constexpr int consoleNumber = loopback::host ("BM_Sync.Console");

/** CPU seconds (user + system) of the whole process: every thread of the editor and the
    fake console. A transfer that spun while waiting would show a full core here. */
double processCpuSeconds() { return cpuSeconds (RUSAGE_SELF); }

/** Mean round trip in microseconds of "/node ch/01/mix" and its answer, from a plain
    blocking socket to the fake console. */
double bareRoundTripMicros (const FakeConsole& console, int count)
{
    juce::DatagramSocket socket (false);
    socket.bindToPort (0, loopback::address (loopback::host ("BM_Sync.BareSocket")));
    const auto request = oscMessage ("/node", "ch/01/mix");

    char answer[2048];
    juce::String ip;
    int port = 0;
    const double start = juce::Time::getMillisecondCounterHiRes();
    for (int i = 0; i < count; ++i)
    {
        socket.write (console.getAddress(), UdpConnection::consolePort, request.data(), (int) request.size());
        if (socket.waitUntilReady (true, 1000) <= 0)
            return -1;
        socket.read (answer, sizeof (answer), false, ip, port);
    }
    return (juce::Time::getMillisecondCounterHiRes() - start) * 1000.0 / count;
}

/** Runs the program's own blocking message loop until the transfer thread has ended. */
struct BlockingLoop : TransferProgressUi
{
    void showTransfer (osc::OscCom& transfer) override
    {
        std::thread stopper ([&transfer] {
            transfer.waitForThreadToExit (-1);
            juce::MessageManager::getInstance()->stopDispatchLoop();
        });
        juce::MessageManager::getInstance()->runDispatchLoop();
        stopper.join();
    }
};

void runSync (benchmark::State& state, int direction, bool blockingLoop, bool withListener = false)
{
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    {
        FakeConsole console (consoleNumber);
        if (! console.isBound())
        {
            state.SkipWithError ("the fake console could not bind its address (run inside tools/sandbox)");
            juce::MessageManager::deleteInstance();
            return;
        }

        auto consoleState = std::make_unique<Croot>();
        consoleState->buildPaths();
        loadSynchronisedState (console, *consoleState);

        auto root = std::make_unique<Croot>();
        const auto local = installTrees (*root);
        root->guiprefs->syncdir->setValue (direction);

        CountingListener listener;
        ChangeRecordPoster poster (listener);
        CmessageQueue queue (withListener ? &poster : nullptr);
        queue.startThread();
        BlockingLoop blocking;
        {
            osc::OscCom com;
            gOscCom = &com;
            gConsoleAddress = {}; // a fresh connection: the last run's address is not this one's
            setConsoleAddress (console.getAddress().toRawUTF8());
            com.connected = 1;
            if (blockingLoop)
                com.setTransferUi (&blocking);

            for (auto _ : state)
            {
                const double rtt = bareRoundTripMicros (console, SyncNodePathTable::count);
                const double cpuBefore = processCpuSeconds();
                const double start = juce::Time::getMillisecondCounterHiRes();
                com.runTransfer();
                const double wallMs = juce::Time::getMillisecondCounterHiRes() - start;
                const double cpuMs = (processCpuSeconds() - cpuBefore) * 1000.0;
                state.SetIterationTime (wallMs / 1000.0);

                // The copy itself, without the fixed half second that lets the last answers land.
                const double copyMs = wallMs - 500.0;
                const double floorMs = rtt * SyncNodePathTable::count / 1000.0;
                state.counters["bare_rtt_us"] = rtt;
                state.counters["floor_ms"] = floorMs;
                state.counters["copy_ms"] = copyMs;
                state.counters["copy_over_floor"] = copyMs / floorMs;
                if (direction != 0)
                {
                    // This direction pauses 1 ms after each node so the console keeps up.
                    const double withPausesMs = floorMs + SyncNodePathTable::count * 1.0;
                    state.counters["floor_with_pauses_ms"] = withPausesMs;
                    state.counters["copy_over_floor_with_pauses"] = copyMs / withPausesMs;
                }
                state.counters["per_item_us"] = copyMs * 1000.0 / SyncNodePathTable::count;
                state.counters["process_cpu_pct"] = 100.0 * cpuMs / wallMs;
                if (withListener)
                    state.counters["records_delivered"] = listener.received;

                unsubscribeAllSlots();
                juce::MessageManager::getInstance()->runDispatchLoopUntil (100); // the last blobs land
            }
            gOscCom = nullptr;
        }
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }
    juce::MessageManager::deleteInstance();
}
} // namespace

static void BM_SyncConsoleToComputer (benchmark::State& state) { runSync (state, 0, false); }
static void BM_SyncComputerToConsole (benchmark::State& state) { runSync (state, 1, false); }
static void BM_SyncConsoleToComputerWithListener (benchmark::State& state) { runSync (state, 0, false, true); }
static void BM_SyncConsoleToComputerBlockingLoop (benchmark::State& state) { runSync (state, 0, true); }
static void BM_SyncComputerToConsoleBlockingLoop (benchmark::State& state) { runSync (state, 1, true); }

// One copy per repetition, so that each copy's figures and floor are reported (the blocking loop
// also ends only once per message manager).
BENCHMARK (BM_SyncConsoleToComputer)->Iterations (1)->Repetitions (3)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SyncComputerToConsole)->Iterations (1)->Repetitions (3)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SyncConsoleToComputerWithListener)->Iterations (1)->Repetitions (3)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SyncConsoleToComputerBlockingLoop)->Iterations (1)->Repetitions (3)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SyncComputerToConsoleBlockingLoop)->Iterations (1)->Repetitions (3)->UseManualTime()->Unit (benchmark::kMillisecond);
