// Change records per second delivered to a listener on the message thread: from a plain
// producer thread through the poster alone, and from the change queue's thread. The message
// thread is this one, dispatching until every record has arrived; records_per_wake_up is how
// many records one wake-up of the message thread delivered on average. Datagrams the same way,
// posted as the receive thread posts them, a read's worth at a time: room_made_per_datagram is how
// often the mailbox's lists had to grow, per datagram.
#include "bench/CountingListener.h"
#include "link/CmessageQueue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <thread>

namespace
{
constexpr int batch = 50000;

ChangeRecord tick (int i) { return { ChangeTick, 3, (uint16_t) i, nullptr }; }

void dispatchUntil (const CountingListener& listener, int count)
{
    auto* manager = juce::MessageManager::getInstance();
    while (listener.received < count)
        manager->runDispatchLoopUntil (1);
}

void countWakeUps (benchmark::State& state, int wakeUpsBefore)
{
    const int wakeUps = messageMailbox().getWakeUpCount() - wakeUpsBefore;
    state.counters["records_per_wake_up"] = wakeUps > 0 ? (double) state.iterations() * batch / wakeUps : 0.0;
}

void BM_RecordsToMessageThread (benchmark::State& state)
{
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    {
        CountingListener listener;
        ChangeRecordPoster poster (listener);
        const int wakeUpsBefore = messageMailbox().getWakeUpCount();
        for (auto _ : state)
        {
            listener.received = 0;
            std::thread producer ([&] {
                for (int i = 0; i < batch; ++i)
                    poster.recordDelivered (tick (i));
            });
            dispatchUntil (listener, batch);
            producer.join();
        }
        state.SetItemsProcessed (state.iterations() * batch);
        countWakeUps (state, wakeUpsBefore);
    }
    juce::MessageManager::deleteInstance();
}

void BM_QueueRecordsToMessageThread (benchmark::State& state)
{
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    {
        CountingListener listener;
        ChangeRecordPoster poster (listener);
        CmessageQueue queue (&poster);
        queue.startThread();
        const int wakeUpsBefore = messageMailbox().getWakeUpCount();
        for (auto _ : state)
        {
            listener.received = 0;
            std::thread producer ([&] {
                for (int i = 0; i < batch; ++i)
                    queue.push (tick (i), false);
            });
            dispatchUntil (listener, batch);
            producer.join();
        }
        state.SetItemsProcessed (state.iterations() * batch);
        countWakeUps (state, wakeUpsBefore);
        queue.stopThread (2000);
    }
    juce::MessageManager::deleteInstance();
}
/** Counts the datagrams delivered to it. */
struct DatagramCounter : juce::MessageListener
{
    void handleMessage (const juce::Message& message) override
    {
        if (auto* posted = dynamic_cast<const MyMessage*> (&message); posted != nullptr && posted->kind == MsgDatagram)
            ++received;
    }
    int received = 0;
};

void BM_DatagramsToMessageThread (benchmark::State& state)
{
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    {
        DatagramCounter listener;
        const MessageMailbox::Target target (&listener);
        auto& mailbox = messageMailbox();
        const char fader[32] = "/ch/01/mix/fader\0\0\0\0,f\0\0\0\0\0";
        const int madeBefore = mailbox.getRoomMadeCount();
        for (auto _ : state)
        {
            listener.received = 0;
            std::thread receiveThread ([&] {
                // As the receive thread posts them: a read's worth at a time.
                std::array<ReceivedDatagram, 32> read;
                for (auto& datagram : read)
                    datagram.assign (MsgDatagram, fader, (int) sizeof (fader), "127.0.0.1");
                for (int i = 0; i < batch; i += (int) read.size())
                    mailbox.postDatagrams (target, read.data(), std::min ((int) read.size(), batch - i));
            });
            auto* manager = juce::MessageManager::getInstance();
            while (listener.received < batch)
                manager->runDispatchLoopUntil (1);
            receiveThread.join();
        }
        state.SetItemsProcessed (state.iterations() * batch);
        state.counters["room_made_per_datagram"] = (double) (mailbox.getRoomMadeCount() - madeBefore) / ((double) state.iterations() * batch);
    }
    juce::MessageManager::deleteInstance();
}
} // namespace

BENCHMARK (BM_RecordsToMessageThread)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_QueueRecordsToMessageThread)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DatagramsToMessageThread)->UseRealTime()->Unit (benchmark::kMillisecond);
