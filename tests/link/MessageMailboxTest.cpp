// The mailbox that carries records, datagrams and meter banks to the message thread: one
// wake-up for everything waiting, posting order kept across kinds and threads and through a
// listener's own message loop, gone listeners skipped, a lost wake-up recovered.
#include "link/MessageMailbox.h"
#include "link/seams/ChangeRecordListener.h"
#include "tests/link/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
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
            log.push_back (1000 + static_cast<const char*> (posted->data.getData())[0]);
        if (onMessage)
            onMessage();
    }

    std::vector<int>& log;
    std::function<void()> onMessage;
};

ChangeRecord tickRecord (int i) { return { ChangeTick, 3, (uint16_t) i, nullptr }; }

std::unique_ptr<MyMessage> datagram (char first)
{
    const char bytes[4] = { first, 0, 0, 0 };
    return std::make_unique<MyMessage> (MsgDatagram, bytes, sizeof (bytes));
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
} // namespace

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
                mailbox.post (datagramTarget, datagram ((char) (i % 100)));
            else
                mailbox.postRecord (recordTarget, tickRecord (i));
    });
    ASSERT_TRUE (dispatchUntil ([&] { return log.size() == expected.size(); }));
    producer.join();
    EXPECT_EQ (log, expected);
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
