// The mailbox that carries records, datagrams and meter banks to the message thread: one
// wake-up for everything waiting, posting order kept across kinds and threads and through a
// listener's own message loop, gone listeners skipped, a lost wake-up recovered.
#include "link/MessageMailbox.h"
#include "link/seams/ChangeRecordListener.h"
#include "tests/link/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
/** Writes what it receives into a shared log: a record's index, or a datagram's first byte + 1000. */
struct LoggingListener : juce::MessageListener
{
    explicit LoggingListener (std::vector<int>& sharedLog) : log (sharedLog) {}

    void handleMessage (const juce::Message& message) override
    {
        ChangeRecord r;
        if (ChangeRecordPoster::readRecord (message, r))
            log.push_back (r.index);
        else if (auto* posted = dynamic_cast<const MyMessage*> (&message); posted != nullptr && posted->kind == MsgDatagram)
            log.push_back (1000 + static_cast<const char*> (posted->getData())[0]);
        if (onMessage)
            onMessage();
    }

    std::vector<int>& log;
    std::function<void()> onMessage;
};

/** Hands every datagram it receives to a check. */
struct DatagramChecker : juce::MessageListener
{
    void handleMessage (const juce::Message& message) override
    {
        if (auto* posted = dynamic_cast<const MyMessage*> (&message); posted != nullptr && posted->kind == MsgDatagram)
            onDatagram (*posted);
    }

    std::function<void (const MyMessage&)> onDatagram;
};

ChangeRecord tickRecord (int i) { return { ChangeTick, 3, (uint16_t) i, nullptr }; }

void postDatagram (const MessageMailbox::Target& target, char first)
{
    const char bytes[4] = { first, 0, 0, 0 };
    ReceivedDatagram d;
    d.assign (MsgDatagram, bytes, sizeof (bytes), nullptr);
    messageMailbox().post (target, d);
}

std::vector<int> upTo (int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back (i);
    return v;
}

class MessageMailboxTest : public MessageThreadTest
{
protected:
    std::vector<int> log;
    LoggingListener records { log }, datagrams { log };
    const MessageMailbox::Target recordTarget { &records }, datagramTarget { &datagrams };
    MessageMailbox& mailbox = messageMailbox();
};

TEST_F (MessageMailboxTest, OneWakeUpDeliversEverythingWaitingInOrder)
{
    const int before = mailbox.getWakeUpCount();
    for (int i = 0; i < 1000; ++i)
        mailbox.postRecord (recordTarget, tickRecord (i));
    EXPECT_EQ (mailbox.getWakeUpCount(), before + 1);
    EXPECT_EQ (mailbox.getNumWaiting(), 1000);

    ASSERT_TRUE (dispatchUntil ([&] { return log.size() == 1000; }));
    EXPECT_EQ (log, upTo (1000));
    EXPECT_EQ (mailbox.getNumWaiting(), 0);
}

TEST_F (MessageMailboxTest, RecordsAndDatagramsKeepThePostingOrder)
{
    // One thread stands for the queue and the receive thread taking turns: each record and
    // datagram is posted after the one before it, so they must arrive in that order.
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i)
        expected.push_back (i % 3 == 0 ? 1000 + i % 100 : i);

    std::thread producer ([&] {
        for (int i = 0; i < 200; ++i)
            if (i % 3 == 0)
                postDatagram (datagramTarget, (char) (i % 100));
            else
                mailbox.postRecord (recordTarget, tickRecord (i));
    });
    ASSERT_TRUE (dispatchUntil ([&] { return log.size() == expected.size(); }));
    producer.join();
    EXPECT_EQ (log, expected);
}

// The receive thread hands datagrams over a few at a time: bursts from another thread, between
// change records, arrive whole and in order, bytes are never overwritten before their datagram
// was delivered, and once the lists have the room a burst needs the next bursts make none.
TEST_F (MessageMailboxTest, DatagramsArriveWholeAndInOrderInRoomKeptFromBatchToBatch)
{
    constexpr int bursts = 10, perBurst = 200, perPost = 7;
    // Datagram n: every byte of its own pattern, up to the longest a datagram may be.
    auto sizeOf = [] (int n) { return 4 * (1 + (n * 37) % (ReceivedDatagram::capacity / 4)); };
    auto byteOf = [] (int n, int i) { return (char) ((n * 131 + i) % 251); };
    auto senderOf = [] (int n) { return "10.0." + std::to_string (n % 256) + ".1"; };

    std::vector<std::string> problems;
    int received = 0;
    auto check = [&] (const MyMessage& m) {
        const int n = received++;
        const auto* bytes = static_cast<const char*> (m.getData());
        bool whole = (int) m.getSize() == sizeOf (n) && m.getSender() == senderOf (n);
        for (int i = 0; whole && i < sizeOf (n); ++i)
            whole = bytes[i] == byteOf (n, i);
        if (! whole)
            problems.push_back ("datagram " + std::to_string (n));
    };
    DatagramChecker checker;
    checker.onDatagram = check;
    const MessageMailbox::Target checkerTarget (&checker);

    std::atomic<int> burstsDelivered { 0 }, burstsPosted { 0 };
    std::vector<int> roomMadeAfterBurst;
    std::thread receiveThread ([&] {
        std::vector<std::vector<char>> bytes (perPost, std::vector<char> ((size_t) ReceivedDatagram::capacity));
        std::vector<ReceivedDatagram> group (perPost);
        std::vector<std::string> senders (perPost);
        for (int burst = 0; burst < bursts; ++burst)
        {
            while (burstsDelivered.load() < burst)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
            roomMadeAfterBurst.push_back (mailbox.getRoomMadeCount());
            for (int first = burst * perBurst; first < (burst + 1) * perBurst; first += perPost)
            {
                const int count = std::min (perPost, (burst + 1) * perBurst - first);
                for (int k = 0; k < count; ++k)
                {
                    const int n = first + k;
                    for (int i = 0; i < sizeOf (n); ++i)
                        bytes[(size_t) k][(size_t) i] = byteOf (n, i);
                    senders[(size_t) k] = senderOf (n);
                    group[(size_t) k].assign (MsgDatagram, bytes[(size_t) k].data(), sizeOf (n), senders[(size_t) k].c_str());
                }
                mailbox.postDatagrams (checkerTarget, group.data(), count);
                // The caller's bytes are its own again at once.
                for (auto& b : bytes)
                    std::fill (b.begin(), b.end(), 'x');
                if (first % 10 < perPost)
                    mailbox.postRecord (recordTarget, tickRecord (first));
            }
            ++burstsPosted;
        }
    });
    for (int burst = 0; burst < bursts; ++burst)
    {
        // The whole burst waits before it is delivered, so each batch is a burst.
        for (int waited = 0; burstsPosted.load() <= burst && waited < 30000; ++waited)
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        const bool delivered = dispatchUntil ([&] { return received == (burst + 1) * perBurst; });
        burstsDelivered = delivered ? burst + 1 : bursts; // a failure lets the thread end
        if (! delivered)
            break;
    }
    receiveThread.join();

    EXPECT_EQ (received, bursts * perBurst);
    EXPECT_EQ (problems, std::vector<std::string> {});
    std::vector<int> records;
    for (int burst = 0; burst < bursts; ++burst)
        for (int first = burst * perBurst; first < (burst + 1) * perBurst; first += perPost)
            if (first % 10 < perPost)
                records.push_back (first);
    EXPECT_EQ (log, records);
    // The two lists that change places at each batch have grown to a burst's size by the third
    // burst; the rest travel in the room they kept.
    ASSERT_EQ (roomMadeAfterBurst.size(), (size_t) bursts);
    EXPECT_EQ (mailbox.getRoomMadeCount(), roomMadeAfterBurst[2]);
}

TEST_F (MessageMailboxTest, ADatagramLongerThanItMayBeIsCut)
{
    std::vector<char> bytes ((size_t) ReceivedDatagram::capacity + 8, 'x');
    ReceivedDatagram d;
    d.assign (MsgDatagram, bytes.data(), (int) bytes.size(), "127.0.0.1 and a long tail");
    EXPECT_EQ (d.size, ReceivedDatagram::capacity);
    EXPECT_STREQ (d.sender, "127.0.0.1 and a");

    int delivered = -1;
    DatagramChecker checker;
    checker.onDatagram = [&] (const MyMessage& m) { delivered = (int) m.getSize(); };
    const MessageMailbox::Target checkerTarget (&checker);
    d.size = (int) bytes.size(); // as a caller may leave it
    mailbox.post (checkerTarget, d);
    ASSERT_TRUE (dispatchUntil ([&] { return delivered >= 0; }));
    EXPECT_EQ (delivered, ReceivedDatagram::capacity);
}

TEST_F (MessageMailboxTest, AListenerRunningItsOwnLoopSeesTheRestInOrder)
{
    // The fourth record runs a loop of its own (as a progress window does) after one more
    // record was posted: the records after it still arrive before the new one.
    records.onMessage = [&] {
        if (log.size() != 4)
            return;
        mailbox.postRecord (recordTarget, tickRecord (10));
        dispatchUntil ([&] { return log.size() == 11; });
    };
    for (int i = 0; i < 10; ++i)
        mailbox.postRecord (recordTarget, tickRecord (i));

    ASSERT_TRUE (dispatchUntil ([&] { return log.size() == 11; }));
    EXPECT_EQ (log, upTo (11));
}

TEST_F (MessageMailboxTest, AGoneListenerIsSkipped)
{
    {
        LoggingListener gone (log);
        mailbox.postRecord (MessageMailbox::Target (&gone), tickRecord (99));
    }
    mailbox.postRecord (recordTarget, tickRecord (1));
    ASSERT_TRUE (dispatchUntil ([&] { return ! log.empty(); }));
    EXPECT_EQ (log, std::vector<int> { 1 });
}

TEST_F (MessageMailboxTest, AWakeUpLostWithTheMessageManagerIsSentAgain)
{
    mailbox.postRecord (recordTarget, tickRecord (1));
    juce::MessageManager::deleteInstance(); // the wake-up goes with it, undelivered
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();

    mailbox.postRecord (recordTarget, tickRecord (2));
    ASSERT_TRUE (dispatchUntil ([&] { return log.size() == 2; }));
    EXPECT_EQ (log, (std::vector<int> { 1, 2 }));
}

} // namespace
