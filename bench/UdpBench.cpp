// Received parameter messages per second: from the fake console's socket through the UDP
// thread, the message thread's handler and the change queue into the model, beside a raw
// loopback socket pair measured the same way as the ceiling, batch by batch in the same run
// (of_raw_sink_pct: the editor's rate as a share of the raw sink's). Run it inside tools/sandbox.
#include "link/CmessageQueue.h"
#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "model/core/ChangeRecord.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/OscBytes.h"
#include "tests/support/LoopbackAddresses.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
// At most this many datagrams are in flight, so the receive buffer never overflows and
// the figure is the receiving side's rate, not the loss rate.
constexpr int window = 32;
constexpr int batch = 2000;

Bytes faderMessage (float value = 0.5f) { return oscMessage ("/ch/01/mix/fader", value); }

/** Sends `count` datagrams, keeping at most `window` ahead of `received`. */
template <typename Counter, typename Send>
void sendPaced (int count, const Counter& received, int receivedAtStart, Send&& send)
{
    for (int sent = 0; sent < count; ++sent)
    {
        while (sent - (received.load() - receivedAtStart) >= window)
            std::this_thread::yield();
        send();
    }
}

/** Counts the 'O' records the handler queues and frees their copies. */
struct CountingSink : ChangeRecordSink
{
    void push (const ChangeRecord& record, bool) override
    {
        if (record.kind == ChangeOscText)
            delete[] static_cast<char*> (record.pointer);
        ++count;
    }
    std::atomic<int> count { 0 };
};

/** A raw loopback socket pair: a thread that only reads and counts, the floor of a receive path. */
class RawSink
{
public:
    RawSink() : receiver (false), sender (false)
    {
        receiver.bindToPort (0, loopback::address (loopback::host ("BM_RawLoopbackUdp.Receiver")));
        sender.bindToPort (0, loopback::address (loopback::host ("BM_RawLoopbackUdp.Sender")));
        reader = std::thread ([this] {
            char buffer[1501];
            while (! stop.load())
                if (receiver.waitUntilReady (true, 20) == 1 && receiver.read (buffer, sizeof (buffer), false) > 0)
                    ++received;
        });
    }
    ~RawSink()
    {
        stop = true;
        reader.join();
    }

    /** Seconds one paced batch takes from the first send to the last datagram read. */
    double runBatch()
    {
        const auto target = loopback::address (loopback::host ("BM_RawLoopbackUdp.Receiver"));
        const int port = receiver.getBoundPort();
        const double start = juce::Time::getMillisecondCounterHiRes();
        const int first = received.load();
        sendPaced (batch, received, first, [&] { sender.write (target, port, message.data(), (int) message.size()); });
        while (received.load() - first < batch)
            std::this_thread::yield();
        return (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
    }

private:
    juce::DatagramSocket receiver, sender;
    const Bytes message = faderMessage();
    std::atomic<int> received { 0 };
    std::atomic<bool> stop { false };
    std::thread reader;
};

/** Times each batch of the editor's path by hand and a raw batch beside it. */
struct BesideRawSink
{
    template <typename Batch>
    void run (benchmark::State& state, Batch&& editorBatch)
    {
        for (auto _ : state)
        {
            rawSeconds += raw.runBatch();
            const double start = juce::Time::getMillisecondCounterHiRes();
            editorBatch();
            const double seconds = (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
            editorSeconds += seconds;
            state.SetIterationTime (seconds);
        }
        state.SetItemsProcessed (state.iterations() * batch);
        const double n = (double) state.iterations() * batch;
        state.counters["raw_sink_per_s"] = n / rawSeconds;
        state.counters["editor_per_s"] = n / editorSeconds;
        state.counters["of_raw_sink_pct"] = 100.0 * rawSeconds / editorSeconds;
    }

    RawSink raw;
    double rawSeconds = 0.0, editorSeconds = 0.0;
};
} // namespace

static void BM_RawLoopbackUdp (benchmark::State& state)
{
    RawSink raw;
    for (auto _ : state)
        raw.runBatch();
    state.SetItemsProcessed (state.iterations() * batch);
}
BENCHMARK (BM_RawLoopbackUdp)->Unit (benchmark::kMillisecond)->UseRealTime();

static void BM_FakeConsoleToChangeQueue (benchmark::State& state)
{
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    CountingSink sink;
    setChangeRecordSink (&sink);
    {
        osc::OscCom com;
        gOscCom = &com;
        FakeConsole console (loopback::host ("BM_FakeConsoleToChangeQueue"));
        gConsoleAddress = {};
        setConsoleAddress (console.getAddress().toRawUTF8());
        com.connected = 1;
        console.setEditorTarget ("127.0.0.1", gUdpConnection->getLocalPort());
        const auto message = faderMessage();
        struct
        {
            int load() const { return gUdpConnection->getPostedCount(); }
        } postedCount;

        BesideRawSink beside;
        beside.run (state, [&] {
            // Paced by the UDP thread, which only reads and posts: the message thread drains
            // the posted datagrams at its own speed, as it does in the program.
            const int start = sink.count.load();
            std::thread sender ([&] { sendPaced (batch, postedCount, postedCount.load(), [&] { console.sendRaw (message.data(), (int) message.size()); }); });
            while (sink.count.load() - start < batch)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            sender.join();
        });
        gOscCom = nullptr;
    }
    setChangeRecordSink (nullptr);
    juce::MessageManager::deleteInstance();
}
BENCHMARK (BM_FakeConsoleToChangeQueue)->Unit (benchmark::kMillisecond)->UseManualTime()->Iterations (20)->Repetitions (3);

static void BM_FakeConsoleToModel (benchmark::State& state)
{
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    {
        Croot root;
        gConsoleRoot = &root;
        auto* fader = static_cast<Cparam*> (root.findPath ("ch/01/mix/fader"));

        // Values alternate so that every message changes the fader; the batch ends on a value
        // sent nowhere else, so when the fader shows it every message before it was applied.
        const auto low = faderMessage (0.25f), high = faderMessage (0.75f), last = faderMessage (0.5f);
        fader->applyOscArguments (last.data(), (int) last.size());
        const int lastIndex = fader->getValue();

        osc::OscCom com; // made before the queue and deleted after it, as in the program
        gOscCom = &com;
        CmessageQueue queue (nullptr);
        queue.startThread();
        FakeConsole console (loopback::host ("BM_FakeConsoleToModel"));
        gConsoleAddress = {};
        setConsoleAddress (console.getAddress().toRawUTF8());
        com.connected = 1;
        console.setEditorTarget ("127.0.0.1", gUdpConnection->getLocalPort());
        struct
        {
            int load() const { return gUdpConnection->getPostedCount(); }
        } postedCount;

        BesideRawSink beside;
        beside.run (state, [&] {
            fader->applyOscArguments (low.data(), (int) low.size());
            std::thread sender ([&] {
                int i = 0;
                sendPaced (batch, postedCount, postedCount.load(), [&] {
                    const auto& m = ++i == batch ? last : (i % 2 != 0 ? high : low);
                    console.sendRaw (m.data(), (int) m.size());
                });
            });
            while (fader->getValue() != lastIndex)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            sender.join();
        });
        gOscCom = nullptr;
        gConsoleRoot = nullptr;
    }
    juce::MessageManager::deleteInstance();
}
BENCHMARK (BM_FakeConsoleToModel)->Unit (benchmark::kMillisecond)->UseManualTime()->Iterations (20)->Repetitions (3);
