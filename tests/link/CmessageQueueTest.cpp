// The change queue: coalescing, the full ring, what each kind of record leads to, text-job
// pacing, and producers on several threads, including the queue thread itself.
#include "link/CmessageQueue.h"
#include "model/console/Croot.h"
#include "tests/link/QueueRecorder.h"
#include "tests/support/OscBytes.h"
#include "tests/support/ItemTexts.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Distinct records that differ only in their pointer.
ChangeRecord letter (char c)
{
    // Static, so the same letter always yields the same pointer: two calls with one letter give
    // equal records that may coalesce, and different letters never do. Only 'A' to 'Z' index
    // inside the array.
    static char targets[26];
    return { ChangeLocal, KindChMix, 0, &targets[c - 'A'] };
}

// The category tells the records' sources apart in the tests below, and the index gives their
// order; it is cut to 16 bits, so 60000 still fits.
ChangeRecord tick (int index, int category = 3) { return { ChangeTick, (uint8_t) category, (uint16_t) index, nullptr }; }

// A small tree built by hand: a channel mix with two parameters, a status parameter under "-stat",
// and groups "a" and "b" whose parameters are named "1" to "3", so text jobs with paths like
// "/a/2" find their parameters.
struct QueueTree
{
    std::unique_ptr<Cnode> root = std::make_unique<Cnode> ("/", KindRoot, 0);
    Cnode* mix = nullptr;
    Cparam* fader = nullptr;
    Cparam* on = nullptr;
    Cparam* status = nullptr;
    Cparam* a[3] {};
    Cparam* b[2] {};

    QueueTree()
    {
        // Each addChild returns the child it added, so the chain builds ch/01/mix and keeps the
        // innermost node.
        mix = root->addChild (new Cnode ("ch", KindGroup, 0))->addChild (new Cnode ("01", KindChannel, 0))->addChild (new Cnode ("mix", KindChMix, 0));
        fader = mix->add (new Cparam ("fader", 0, 0.0f, 0.0f, 1024, "#f"));
        on = mix->add (new Cparam ("on", 0, 2, offOn));
        // A parameter under "/-stat", used to show that such records are delivered but not sent.
        status = root->addChild (new Cnode ("-stat", KindRoot, 0))->add (new Cparam ("solo", 0, 2, offOn));
        auto* groupA = root->addChild (new Cnode ("a", KindGroup, 0));
        auto* groupB = root->addChild (new Cnode ("b", KindGroup, 1));
        static const char* const names[] = { "1", "2", "3" };
        for (int i = 0; i < 3; ++i)
            a[i] = groupA->add (new Cparam (names[i], i, 0, 10));
        for (int i = 0; i < 2; ++i)
            b[i] = groupB->add (new Cparam (names[i], i, 0, 10));
        // Runs once every node is in place, so that each node added above gets its path.
        root->buildPaths();
    }
};

// A text the job owns, as the readers hand it over.
char* ownedText (const char* text)
{
    // The copy has no terminator: the job is always given the length separately, e.g. 21 for the
    // three lines "/a/1 1\n/a/2 1\n/a/3 1\n".
    const auto size = std::strlen (text);
    auto* copy = new char[size];
    std::memcpy (copy, text, size);
    return copy;
}

// A received datagram as the link queues it: a heap copy the queue thread frees.
ChangeRecord receivedText (const char* text, size_t size)
{
    // The datagram's size travels in the record's 16-bit index field, and the queue thread deletes
    // the copy, whether it applies it or drops it.
    auto* copy = new char[size];
    std::memcpy (copy, text, size);
    return { ChangeOscText, 0, (uint16_t) size, copy };
}

ChangeRecord received (const char* address, float value)
{
    const auto message = oscMessage (address, value);
    return receivedText (message.data(), message.size());
}

// N - 1 drops only the literal's final terminator, so NULs inside the literal, as in the cut-short
// datagram below, stay part of the bytes.
template <size_t N>
ChangeRecord receivedText (const char (&text)[N]) { return receivedText (text, N - 1); }
} // namespace

// The cases show how far back coalescing looks: a repeat four records after its match merges
// ("ABCDA" leaves 4, "ABCDEB" leaves 5), while one five records after it stays ("ABCDEA" leaves
// 6). Without coalescing, "AA" stays two records.
TEST (CmessageQueue, Coalescing)
{
    struct Case { const char* pushed; bool coalesce; int waiting; };
    const Case cases[] = {
        { "AA", true, 1 },     { "ABA", true, 2 },     { "ABCDA", true, 4 },
        { "ABCDEA", true, 6 }, { "ABCDEB", true, 5 },  { "AA", false, 2 },
    };
    for (const auto& c : cases)
    {
        // With no thread started, every record pushed stays waiting, so the count shows exactly
        // what merged.
        CmessageQueue queue (nullptr);
        for (const char* p = c.pushed; *p != 0; ++p)
            queue.push (letter (*p), c.coalesce);
        EXPECT_EQ (queue.getNumWaiting(), c.waiting) << c.pushed << (c.coalesce ? "" : " without coalescing");
    }
}

TEST (CmessageQueue, ModelChangesArePostedHereWhileTheQueueExists)
{
    QueueTree t;
    // Set before any queue exists, so nothing is posted for it.
    t.fader->setValue (1);
    {
        CmessageQueue queue (nullptr);
        t.fader->setValue (100);
        // Each repostValue joins the fader's "N" record still waiting, which is why five changes
        // leave three records.
        t.fader->repostValue();
        t.on->setValue (1);
        t.fader->repostIncoming();
        t.fader->repostValue();
        EXPECT_EQ (queue.getNumWaiting(), 3) << "N fader, N on, I fader";
    }
    // Destroying the queue removed it as the sink, so the later change below goes nowhere.
    EXPECT_EQ (getChangeRecordSink(), nullptr);
    t.fader->setValue (2); // nothing is queued, nothing fails
}

// Once the queue thread has taken the first 'A', an identical record is new work: both are
// delivered.
TEST (CmessageQueue, ARecordAlreadyTakenNoLongerCoalesces)
{
    QueueRecorder recorder;
    CmessageQueue queue (&recorder, &recorder);
    queue.startThread();
    queue.push (letter ('A'), true);
    ASSERT_TRUE (recorder.waitForDelivered (1));
    queue.push (letter ('A'), true);
    ASSERT_TRUE (recorder.waitForDelivered (2));
}

TEST (CmessageQueue, WhatEachKindLeadsTo)
{
    QueueTree t;
    QueueRecorder recorder;
    recorder.connected = true;
    // 767 is the value the 0.75 messages in the tests below also leave in the fader; the expected
    // datagram is built from the parameter itself.
    t.fader->setValue (767);
    t.status->setValue (1);
    char expected[Cparam::oscBufferSize];
    const int expectedSize = t.fader->buildOscMessage (expected);

    {
        // All five records wait before the thread starts, so they are handled in the order pushed.
        CmessageQueue queue (&recorder, &recorder);
        queue.push ({ ChangeLocal, KindChMix, 0, t.fader }, false);
        queue.push ({ ChangeIncoming, KindChMix, 0, t.fader }, false);
        queue.push ({ ChangeLocal, KindRoot, 0, t.status }, false);
        queue.push ({ ChangeLocal, KindChMix, 0, t.mix }, false);
        queue.push (tick (0), false);
        queue.startThread();
        ASSERT_TRUE (recorder.waitForDelivered (5));
        // Taken offline, the sixth record is still delivered and hooked, but not sent.
        recorder.connected = false;
        queue.push ({ ChangeLocal, KindChMix, 0, t.fader }, false);
        ASSERT_TRUE (recorder.waitForDelivered (6));
    }

    const std::vector<ChangeRecord> records = {
        { ChangeLocal, KindChMix, 0, t.fader }, { ChangeLocal, KindChMix, 0, t.fader }, { ChangeLocal, KindRoot, 0, t.status },
        { ChangeLocal, KindChMix, 0, t.mix },   tick (0),                                 { ChangeLocal, KindChMix, 0, t.fader },
    };
    EXPECT_EQ (recorder.delivered, records) << "an incoming change reaches the pages as a local one";
    EXPECT_EQ (recorder.hooked, records);
    ASSERT_EQ (recorder.sent.size(), 1u) << "only the first: 'I', \"/-\", a container and offline are not sent";
    EXPECT_EQ (recorder.sent[0], std::vector<char> (expected, expected + expectedSize));
}

TEST (CmessageQueue, ReceivedMessagesAreAppliedToTheConsoleTreeAndFreed)
{
    Croot console;
    // Received messages are applied to the tree this global points to; it is cleared before the
    // tree goes out of scope.
    gConsoleRoot = &console;
    auto* fader = static_cast<Cparam*> (console.findPath ("ch/01/mix/fader"));
    ASSERT_NE (fader, nullptr);
    // Starts the fader from 0, so that only an applied message can move it to 767.
    fader->setValueIncoming (0);

    QueueRecorder recorder;
    {
        CmessageQueue queue (&recorder, &recorder);
        // A comment line, an unknown channel and a truncated datagram must each be skipped without
        // a delivered record; only the last, valid message produces one.
        queue.push (receivedText ("  # a comment    "), false);
        queue.push (received ("/ch/99/mix/fader", 0.5f), false);
        queue.push (receivedText ("/ch/01/mix/fader\0\0\0\0,f\0\0\x3f\x40"), false); // cut short
        queue.push (received ("/ch/01/mix/fader", 0.75f), false);
        queue.startThread();
        ASSERT_TRUE (recorder.waitForDelivered (1));
        // Freed unapplied when the queue goes away with them still waiting.
        queue.stopThread (patientWaitMs);
        queue.push (received ("/ch/01/mix/fader", 0.25f), false);
    }
    gConsoleRoot = nullptr;

    EXPECT_EQ (fader->getValue(), 767);
    ASSERT_EQ (recorder.delivered.size(), 1u) << "the 'O' records themselves are not delivered";
    EXPECT_EQ (recorder.delivered[0].kind, ChangeLocal);
    EXPECT_EQ (recorder.delivered[0].pointer, fader);
}

// A node's text from the console (a copy's answer), then a message changing a parameter of that
// node: the message came later and its value stays; a fence behind them passes once both are in.
TEST (CmessageQueue, WhatTheConsoleSentIsAppliedInTheOrderItArrived)
{
    Croot console;
    gConsoleRoot = &console;
    auto* fader = static_cast<Cparam*> (console.findPath ("ch/01/mix/fader"));
    ASSERT_NE (fader, nullptr);
    fader->setValueIncoming (500);

    // fencePassed runs on the queue thread while the test reads, hence the atomics; it records the
    // fader as it stood when the fence was reached.
    struct Mark : ChangeFenceMark
    {
        void fencePassed (uint16_t number) override
        {
            seenThen = fader->getValue();
            passed = number;
        }
        Cparam* fader = nullptr;
        std::atomic<int> seenThen { -1 };
        std::atomic<int> passed { 0 };
    } mark;
    mark.fader = fader;

    QueueRecorder recorder;
    {
        CmessageQueue queue (&recorder, &recorder);
        const char line[] = "/ch/01/mix ON -oo OFF +0 OFF -oo\n";
        // The console's text for the node is queued before the message, so the message's value
        // must win.
        console.queueTextJob (ownedText (line), (int) sizeof (line) - 1, true, TextSource::ConsoleCopy);
        queue.push (received ("/ch/01/mix/fader", 0.75f), false);
        // The fence's number travels in the index field; 7 is what the mark must report.
        queue.push ({ ChangeFence, 0, 7, &mark }, false);
        queue.startThread();
        ASSERT_TRUE (QueueRecorder::waitUntil ([&] { return mark.passed.load() == 7; }));
        ASSERT_TRUE (queue.stopThread (patientWaitMs));
    }
    gConsoleRoot = nullptr;

    EXPECT_EQ (767, fader->getValue()) << "the later message's value";
    EXPECT_EQ (767, mark.seenThen.load()) << "the fence passed once the text and the message were in";
}

TEST (CmessageQueue, TextJobsAdvanceAlternatelyOneLinePerTurn)
{
    QueueTree t;
    QueueRecorder recorder;
    {
        CmessageQueue queue (&recorder, &recorder);
        // Two jobs of 21 and 14 bytes; the second uses "\r\n" and has a last line without a line
        // feed, and both must still be read.
        t.root->queueTextJob (ownedText ("/a/1 1\n/a/2 1\n/a/3 1\n"), 21, true);
        t.root->queueTextJob (ownedText ("/b/1 1\r\n/b/2 1"), 14, true);
        // Each job is one waiting record, however many lines it holds.
        EXPECT_EQ (queue.getNumWaiting(), 2);
        queue.startThread();
        ASSERT_TRUE (recorder.waitForDelivered (5));
        ASSERT_TRUE (queue.stopThread (patientWaitMs)); // what it delivered is all it does
    }

    // Each line's change is handled before the job's next line: the records interleave.
    const std::vector<void*> expected = { t.a[0], t.b[0], t.a[1], t.b[1], t.a[2] };
    std::vector<void*> changed;
    for (const auto& r : recorder.delivered)
        changed.push_back (r.pointer);
    EXPECT_EQ (changed, expected);
}

TEST (CmessageQueue, JobsStillWaitingAreFreed)
{
    QueueTree t;
    {
        CmessageQueue queue (nullptr);
        t.root->queueTextJob (ownedText ("/a/1 5\n/a/2 5\n"), 14, true);
        // A literal is passed with false, so the job does not own it and must not free it; the
        // owned text above is freed unapplied.
        t.root->queueTextJob ("/b/1 5", 6, false);
    }
    EXPECT_EQ (t.a[0]->getValue(), 0) << "dropped unapplied";
}

TEST (CmessageQueue, AFullRingMakesProducersWaitUntilThereIsRoom)
{
    QueueRecorder recorder;
    CmessageQueue queue (&recorder, &recorder);
    // One slot less than the ring holds, 20479, fills it: the next push finds no room.
    for (int i = 0; i < CmessageQueue::ringSlots - 1; ++i)
        queue.push (tick (i), false);
    EXPECT_EQ (queue.getNumWaiting(), 20479);

    std::atomic<bool> pushed { false };
    std::thread producer ([&] {
        queue.push (tick (60000), false);
        pushed = true;
    });
    // The producer is counted inside its push while it waits for room.
    ASSERT_TRUE (QueueRecorder::waitUntil ([&] { return queue.getPushesInProgress() == 1; }));
    EXPECT_FALSE (pushed.load()) << "the producer waits inside its push";

    queue.startThread();
    producer.join();
    // 20479 ticks plus the one that waited; the waiting push lands last, after every earlier tick
    // in order.
    ASSERT_TRUE (recorder.waitForDelivered (20480));
    queue.stopThread (patientWaitMs);
    EXPECT_EQ (recorder.delivered.back(), tick (60000));
    for (int i = 0; i < 20479; ++i)
        ASSERT_EQ (recorder.delivered[(size_t) i], tick (i));
}

TEST (CmessageQueue, StoppingReleasesProducersWaitingOnAFullRing)
{
    QueueRecorder recorder;
    CmessageQueue queue (&recorder, &recorder);

    // The rules are busy with the first record until the queue is asked to stop.
    std::atomic<bool> busy { false };
    // The hook holds the queue thread on the first record until the stop is requested, so the ring
    // stays full.
    recorder.onHook = [&] (const ChangeRecord&) {
        busy = true;
        while (! queue.threadShouldExit())
            juce::Thread::sleep (1);
    };
    queue.push (tick (0), false);
    queue.startThread();
    ASSERT_TRUE (QueueRecorder::waitUntil ([&] { return busy.load(); }));
    // The first record has already left the ring, so these 20479 fill it again.
    for (int i = 0; i < CmessageQueue::ringSlots - 1; ++i)
        queue.push (tick (i), false);

    std::atomic<int> returned { 0 };
    std::vector<std::thread> producers;
    for (int p = 0; p < 3; ++p)
        producers.emplace_back ([&] {
            // These three pushes wait on the full ring; once the stop releases them, their
            // datagrams are dropped and their copies freed.
            queue.push (received ("/ch/01/mix/fader", 0.5f), false); // dropped and freed
            returned.fetch_add (1);
        });
    ASSERT_TRUE (QueueRecorder::waitUntil ([&] { return queue.getPushesInProgress() == 3; }));
    EXPECT_EQ (returned.load(), 0);

    // The stop itself releases them: the rules never let go of the first record before it.
    EXPECT_TRUE (queue.stopThread (patientWaitMs));
    for (auto& p : producers)
        p.join();
    EXPECT_EQ (returned.load(), 3);
    // Only the first record, the one held by the hook, was ever delivered.
    EXPECT_EQ (recorder.deliveredCount(), 1u);
}

TEST (CmessageQueue, TheQueueThreadNeverWaitsForItsOwnFullRing)
{
    QueueRecorder recorder;
    CmessageQueue queue (&recorder, &recorder);
    constexpr int selfPushed = 30000;

    // The first record makes the rules queue more than the ring holds, from the queue thread.
    recorder.onHook = [&] (const ChangeRecord& r) {
        if (r.category == 7)
            for (int i = 0; i < selfPushed; ++i)
                queue.push (tick (i, 8), false);
    };
    queue.push (tick (0, 7), false);
    for (int i = 1; i < CmessageQueue::ringSlots - 1; ++i)
        queue.push (tick (i), false);

    // Category 9 comes from an outside thread that does wait for room while the queue thread is
    // busy.
    std::thread outsider ([&] {
        for (int i = 0; i < 1000; ++i)
            queue.push (tick (i, 9), false);
    });
    queue.startThread();
    outsider.join();
    // 20479 records in the ring (the trigger and 20478 ticks), the 30000 self-pushed ones and the
    // outsider's 1000.
    ASSERT_TRUE (recorder.waitForDelivered (20479 + selfPushed + 1000));
    queue.stopThread (patientWaitMs);

    // The queue thread's own records keep their order among themselves.
    int nextSelf = 0;
    for (const auto& r : recorder.delivered)
    {
        if (r.category == 8)
        {
            ASSERT_EQ (r.index, nextSelf++);
        }
    }
    EXPECT_EQ (nextSelf, selfPushed);
}

TEST (CmessageQueue, SeveralProducersOneConsumer)
{
    QueueRecorder recorder;
    CmessageQueue queue (&recorder, &recorder);
    queue.startThread();

    constexpr int producerCount = 4, perProducer = 30000;
    std::vector<std::thread> producers;
    for (int p = 0; p < producerCount; ++p)
        producers.emplace_back ([&queue, p] {
            for (int i = 0; i < perProducer; ++i)
                queue.push ({ ChangeTick, (uint8_t) p, (uint16_t) i, nullptr }, i % 2 == 0);
        });
    for (auto& p : producers)
        p.join();
    ASSERT_TRUE (recorder.waitForDelivered (producerCount * perProducer));
    queue.stopThread (patientWaitMs);

    std::vector<int> next (producerCount, 0);
    // The category holds the producer's number, so each producer's indices must arrive as 0, 1, 2,
    // and so on.
    for (const auto& r : recorder.delivered)
        ASSERT_EQ (r.index, next[r.category]++) << "producer " << (int) r.category;
    EXPECT_EQ (recorder.delivered.size(), (size_t) producerCount * perProducer);
}

TEST (CmessageQueue, PostsRecordsToAMessageListener)
{
    struct Listener : juce::MessageListener
    {
        void handleMessage (const juce::Message& message) override
        {
            ChangeRecord r;
            // readRecord gives the record carried by a posted message, and fails for any other
            // message.
            if (ChangeRecordPoster::readRecord (message, r))
                records.push_back (r);
        }
        std::vector<ChangeRecord> records;
    };

    auto* manager = juce::MessageManager::getInstance();
    {
        Listener listener;
        ChangeRecordPoster poster (listener);
        CmessageQueue queue (&poster);
        // The queue's destructor clears this global again, as checked after the block.
        gMessageQueue = &queue;
        queue.push (tick (5), false);
        queue.push (letter ('B'), false);
        queue.startThread();
        const auto start = juce::Time::getMillisecondCounter();
        // No application loop runs in the test, so the test thread dispatches messages itself
        // until both records arrive or the wait runs out.
        while (listener.records.size() < 2 && juce::Time::getMillisecondCounter() - start < (juce::uint32) patientWaitMs)
            manager->runDispatchLoopUntil (10);
        ASSERT_EQ (listener.records.size(), 2u);
        EXPECT_EQ (listener.records[0], tick (5));
        EXPECT_EQ (listener.records[1], letter ('B'));
    }
    EXPECT_EQ (gMessageQueue.load(), nullptr) << "cleared with the queue";
    juce::MessageManager::deleteInstance();
}
