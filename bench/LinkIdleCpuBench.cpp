// CPU time of the link's threads while connected to a console that streams the five main
// meter banks and the status data at the console's rates, the editor otherwise idle: the
// "OSC subs" thread, the UDP receive thread and the message thread that handles the
// replies, each as percent of one core, and how often each woke up. Beside them in the same
// run, the floor: a bare receiver, one thread blocking on a plain socket that the console
// streams the same subscriptions to. The fake console's own thread is not counted.
// Runs 30 s (ZENTA_LINK_IDLE_SECONDS changes that); run it inside tools/sandbox.
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/UdpConnection.h"
#include "model/local/Clocal.h"
#include "model/console/Croot.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/InstalledTrees.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/OscBytes.h"

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <map>
#include <thread>

namespace
{
std::pair<std::string, long> switchesOf (const juce::File& task)
{
    juce::StringArray lines;
    lines.addLines (task.getChildFile ("status").loadFileAsString());
    std::string name;
    long switches = 0;
    for (const auto& line : lines)
    {
        if (line.startsWith ("Name:"))
            name = line.fromFirstOccurrenceOf (":", false, false).trim().toStdString();
        else if (line.contains ("ctxt_switches:"))
            switches += line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();
    }
    return { name, switches };
}

std::map<std::string, long> wakeUpsByThreadName()
{
    std::map<std::string, long> wakeUps;
    for (const auto& entry : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
    {
        const auto [name, switches] = switchesOf (entry);
        wakeUps[name] += switches;
    }
    return wakeUps;
}

long wakeUpsOfThisThread() { return switchesOf (juce::File ("/proc/thread-self")).second; }

/** CPU seconds of another thread of this process, to the nanosecond (the tick counts in
    /proc are too coarse for threads that idle). */
double cpuSecondsOf (pthread_t thread)
{
    clockid_t clock {};
    timespec t {};
    if (pthread_getcpuclockid (thread, &clock) != 0 || clock_gettime (clock, &t) != 0)
        return 0.0;
    return (double) t.tv_sec + (double) t.tv_nsec * 1e-9;
}

/** The floor: a plain socket that the console streams the editor's subscriptions to (under
    aliases of its own), read by one thread that blocks until a datagram arrives. */
class BareReceiver
{
public:
    explicit BareReceiver (const FakeConsole& c) : console (c), socket (false)
    {
        socket.bindToPort (0, "127.0.0.1");
        reader = std::thread ([this] { read(); });
    }
    ~BareReceiver()
    {
        stop = true;
        const char wake[4] = { 0 };
        juce::DatagramSocket poke (false);
        poke.write ("127.0.0.1", socket.getBoundPort(), wake, 4);
        reader.join();
    }

    /** Sends the console every subscribe it has logged from the editor, each alias changed in
        its first letter, so the console streams the same blobs here too. Again now and then:
        a subscription ends after 10 s. */
    void subscribeLikeTheEditor()
    {
        for (const auto& received : console.getLog())
        {
            if (received.address != "/batchsubscribe" && received.address != "/formatsubscribe")
                continue;
            juce::MemoryBlock bytes (received.bytes);
            OscMessageView view;
            if (! view.parse (bytes.getData(), bytes.getSize()) || view.getNumArguments() == 0 || ! view[0].isString())
                continue;
            const auto offset = (size_t) (view[0].text - static_cast<const char*> (bytes.getData()));
            static_cast<char*> (bytes.getData())[offset] = '~';
            socket.write (console.getAddress(), UdpConnection::consolePort, bytes.getData(), (int) bytes.getSize());
        }
    }

    double cpu() { return cpuSecondsOf (reader.native_handle()); }
    std::atomic<long> datagrams { 0 }, wakeUps { 0 };

private:
    void read()
    {
        pthread_setname_np (pthread_self(), "bare receiver");
        char buffer[1501];
        while (! stop.load())
        {
            ++wakeUps;
            if (socket.waitUntilReady (true, -1) == 1 && socket.read (buffer, sizeof (buffer), false) > 0)
                ++datagrams;
        }
    }

    const FakeConsole& console;
    juce::DatagramSocket socket;
    std::atomic<bool> stop { false };
    std::thread reader;
};

struct CountingListener : juce::MessageListener
{
    void handleMessage (const juce::Message&) override { ++records; }
    int records = 0;
};
} // namespace

static void BM_LinkIdleCpuWithFiveMeterBanks (benchmark::State& state)
{
    const int seconds = juce::jmax (1, juce::SystemStats::getEnvironmentVariable ("ZENTA_LINK_IDLE_SECONDS", "30").getIntValue());

    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    FakeConsole console (loopback::host ("BM_LinkIdleCpuWithFiveMeterBanks"));
    if (! console.isBound())
    {
        state.SkipWithError ("the fake console could not bind its address (run inside tools/sandbox)");
        return;
    }

    auto root = std::make_unique<Croot>();
    const auto local = installTrees (*root);

    SubscriptionReplyHandlers replies;
    CountingListener meterListener;
    {
        osc::OscCom com;
        com.setReplyHandlers (&replies);
        gOscCom = &com;
        gConsoleAddress = {}; // a fresh connection: the last repetition's address is not this one's
        setConsoleAddress (console.getAddress().toRawUTF8());
        OscSub sub (&meterListener);
        gOscSub = &sub;
        sub.startThread();

        onConsoleConnected();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (500); // the subscribes reach the console
        BareReceiver bare (console);
        bare.subscribeLikeTheEditor();

        for (auto _ : state)
        {
            const auto subsThread = (pthread_t) sub.getThreadId(), udpThread = (pthread_t) gUdpConnection->getThreadId();
            const double subsBefore = cpuSecondsOf (subsThread), udpBefore = cpuSecondsOf (udpThread);
            const auto wakeUpsBefore = wakeUpsByThreadName();
            const double messageBefore = cpuSecondsOf (pthread_self());
            const long messageWakeUpsBefore = wakeUpsOfThisThread();
            const double bareBefore = bare.cpu();
            const long bareWakeUpsBefore = bare.wakeUps.load(), bareDatagramsBefore = bare.datagrams.load();
            const int recordsBefore = meterListener.records;
            const auto start = juce::Time::getMillisecondCounter();
            // The program's own loop blocks until a message arrives; the timed variant would
            // poll every millisecond and measure itself.
            std::thread stopper ([seconds, &bare] {
                for (int s = 0; s < seconds; ++s)
                {
                    juce::Thread::sleep (1000);
                    if (s % 5 == 4)
                        bare.subscribeLikeTheEditor();
                }
                juce::MessageManager::getInstance()->stopDispatchLoop();
            });
            juce::MessageManager::getInstance()->runDispatchLoop();
            stopper.join();
            const double messageSeconds = cpuSecondsOf (pthread_self()) - messageBefore;
            const long messageWakeUps = wakeUpsOfThisThread() - messageWakeUpsBefore;
            const double subsSeconds = cpuSecondsOf (subsThread) - subsBefore, udpSeconds = cpuSecondsOf (udpThread) - udpBefore;
            const double bareSeconds = bare.cpu() - bareBefore;
            const auto wakeUpsAfter = wakeUpsByThreadName();
            const double elapsed = (juce::Time::getMillisecondCounter() - start) / 1000.0;

            auto perSecond = [&] (const std::string& name) { return (double) (wakeUpsAfter.at (name) - wakeUpsBefore.at (name)) / elapsed; };
            const double subs = 100.0 * subsSeconds / elapsed, udp = 100.0 * udpSeconds / elapsed;
            const double message = 100.0 * messageSeconds / elapsed;
            const double bareCpu = 100.0 * bareSeconds / elapsed;
            state.counters["oscsubs_cpu_pct"] = subs;
            state.counters["udp_cpu_pct"] = udp;
            state.counters["message_cpu_pct"] = message;
            state.counters["link_cpu_pct"] = subs + udp + message;
            state.counters["bare_cpu_pct"] = bareCpu;
            state.counters["link_over_bare"] = (subs + udp + message) / bareCpu;
            state.counters["udp_wakeups_per_s"] = perSecond ("UDP connection");
            state.counters["message_wakeups_per_s"] = (double) messageWakeUps / elapsed;
            state.counters["bare_wakeups_per_s"] = (double) (bare.wakeUps.load() - bareWakeUpsBefore) / elapsed;
            state.counters["bare_datagrams_per_s"] = (double) (bare.datagrams.load() - bareDatagramsBefore) / elapsed;
            state.counters["meter_records_per_s"] = (meterListener.records - recordsBefore) / elapsed;
        }

        disconnectConsole();
        gOscSub = nullptr;
        sub.stopThread (500);
        gOscCom = nullptr;
    }
    gLocalRoot = nullptr;
    gConsoleRoot = nullptr;
    juce::MessageManager::deleteInstance();
}
BENCHMARK (BM_LinkIdleCpuWithFiveMeterBanks)->Iterations (1)->Repetitions (3)->Unit (benchmark::kSecond);
