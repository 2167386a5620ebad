// CPU time of the link's threads while connected to a console that streams the five main
// meter banks and the status data at the console's rates, the editor otherwise idle: the
// "OSC subs" thread, the UDP receive thread and the message thread that handles the
// replies, each as percent of one core. The fake console's own thread is not counted.
// Runs 30 s (ZENTA_LINK_IDLE_SECONDS changes that); run it inside tools/sandbox.
#include "bench/CpuSeconds.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/UdpConnection.h"
#include "model/local/Clocal.h"
#include "model/console/Croot.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/InstalledTrees.h"
#include "tests/support/LoopbackAddresses.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace
{
/** utime + stime in seconds of every thread of this process, by thread name. */
std::map<std::string, double> cpuByThreadName()
{
    std::map<std::string, double> seconds;
    const double ticksPerSecond = (double) sysconf (_SC_CLK_TCK);
    for (const auto& entry : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
    {
        std::ifstream in ((entry.getFullPathName() + "/stat").toStdString());
        std::string line;
        std::getline (in, line);
        const auto open = line.find ('('), close = line.rfind (')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        const auto name = line.substr (open + 1, close - open - 1);
        std::istringstream fields (line.substr (close + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        // Fields after the name: state is 3rd, utime the 14th and stime the 15th of the line.
        for (int i = 3; i <= 15 && fields >> field; ++i)
        {
            if (i == 14)
                utime = std::stoull (field);
            if (i == 15)
                stime = std::stoull (field);
        }
        seconds[name] += (double) (utime + stime) / ticksPerSecond;
    }
    return seconds;
}

double threadCpuSeconds() { return cpuSeconds (RUSAGE_THREAD); }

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
        setConsoleAddress (console.getAddress().toRawUTF8());
        OscSub sub (&meterListener);
        gOscSub = &sub;
        sub.startThread();

        onConsoleConnected();

        for (auto _ : state)
        {
            const auto before = cpuByThreadName();
            const double messageBefore = threadCpuSeconds();
            const auto start = juce::Time::getMillisecondCounter();
            // The program's own loop blocks until a message arrives; the timed variant would
            // poll every millisecond and measure itself.
            std::thread stopper ([seconds] {
                juce::Thread::sleep (seconds * 1000);
                juce::MessageManager::getInstance()->stopDispatchLoop();
            });
            juce::MessageManager::getInstance()->runDispatchLoop();
            stopper.join();
            const double messageSeconds = threadCpuSeconds() - messageBefore;
            const auto after = cpuByThreadName();
            const double elapsed = (juce::Time::getMillisecondCounter() - start) / 1000.0;

            auto percent = [&] (const std::string& name) { return 100.0 * (after.at (name) - before.at (name)) / elapsed; };
            const double subs = percent ("OSC subs"), udp = percent ("UDP connection");
            const double message = 100.0 * messageSeconds / elapsed;
            state.counters["oscsubs_cpu_pct"] = subs;
            state.counters["udp_cpu_pct"] = udp;
            state.counters["message_cpu_pct"] = message;
            state.counters["link_cpu_pct"] = subs + udp + message;
            state.counters["meter_records_per_s"] = meterListener.records / elapsed;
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
BENCHMARK (BM_LinkIdleCpuWithFiveMeterBanks)->Iterations (1)->Unit (benchmark::kSecond);
