// Shared pieces of the link tests: a message thread on the test thread, and reply handlers
// and message listeners that record what reached them.
#pragma once

#include "link/ConsoleCommands.h"
#include "link/MessageMailbox.h"
#include "link/MyMessage.h"
#include "link/OscCom.h"
#include "link/seams/ReplyHandlers.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/OscBytes.h"
#include "tests/support/PatientWait.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/** Creates the message manager on the test thread, so posted messages can be dispatched
    here; tests call dispatchUntil to run the loop until something arrived. */
class MessageThreadTest : public ::testing::Test
{
protected:
    // Before the fixture's members: a message listener needs the message manager.
    MessageThreadTest()
    {
        juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
        gConsoleAddress = {};
    }

    void TearDown() override
    {
        juce::MessageManager::deleteInstance();
        gConsoleAddress = {};
    }

    /** Runs the message loop until `done` is true; false when `timeoutMs` passed first. */
    static bool dispatchUntil (const std::function<bool()>& done, int timeoutMs = patientWaitMs)
    {
        return dispatchMessagesUntil (done, timeoutMs);
    }

    /** Handles every message posted so far: the link's mailbox (datagrams, records) and the
        message loop's own queue. */
    static bool flushMessages()
    {
        auto reached = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([reached] { *reached = true; });
        return dispatchUntil ([reached] { return *reached && messageMailbox().getNumWaiting() == 0; });
    }
};

/** Keeps every datagram posted to it, and the address each came from. */
struct RecordingListener : juce::MessageListener
{
    void handleMessage (const juce::Message& m) override
    {
        if (auto* posted = dynamic_cast<const MyMessage*> (&m))
        {
            const auto* data = static_cast<const char*> (posted->getData());
            datagrams.emplace_back (data, data + posted->getSize());
            senders.emplace_back (posted->getSender());
        }
    }

    std::vector<Bytes> datagrams;
    std::vector<std::string> senders;
};

/** Records every reply handed on by the link. */
struct RecordingHandlers : osc::ReplyHandlers
{
    void handleMeterBank (int bank, const OscMessageView&) override { calls.push_back ("meters " + std::to_string (bank)); }
    void handleStatusReply (const OscMessageView&) override { calls.push_back ("states"); }
    void handlePreferenceReply (const OscMessageView&) override { calls.push_back ("prefs"); }
    void handleSoloReply (const OscMessageView&) override { calls.push_back ("solo"); }
    void handleUsbDirectoryReply (const OscMessageView& m) override { calls.push_back (std::string ("usb ") + m.getAddress()); }

    void queueNodeText (char* text, int length, bool) override
    {
        calls.push_back ("node " + std::string (text, (size_t) length));
        delete[] text;
    }

    void handleXinfoReply (const char* ip, const char* name, const char* model, const char* version) override
    {
        calls.push_back (std::string ("xinfo ") + ip + " " + name + " " + model + " " + version);
    }

    bool isAwaitingConnectReply() override { return awaitingConnect; }

    void handleConnectReply (const char* ip, const char* name) override
    {
        calls.push_back (std::string ("status ") + ip + " " + name);
        if (onConnectReply)
            onConnectReply();
    }

    bool followsConsoleScreen() override { return syncScreen; }
    bool followsConsoleChannel() override { return syncChannel; }

    std::vector<std::string> calls;
    bool awaitingConnect = false, syncScreen = false, syncChannel = false;
    std::function<void()> onConnectReply;
};

#include "tests/support/RecordingSink.h"

/** Records change records and frees the datagram copies of 'O' records it got. */
struct OscRecordSink : RecordingSink
{
    ~OscRecordSink() override
    {
        for (auto& r : records)
            if (r.kind == ChangeOscText)
                delete[] static_cast<char*> (r.pointer);
    }

    /** The datagram of the i-th record (which must be an 'O' record). */
    Bytes datagram (size_t i)
    {
        std::lock_guard<std::mutex> lock (mutex);
        const auto* data = static_cast<const char*> (records.at (i).pointer);
        return Bytes (data, data + records.at (i).index);
    }

    size_t size()
    {
        std::lock_guard<std::mutex> lock (mutex);
        return records.size();
    }
};

/** The link object with recorders installed: the change records it queues go to `sink`,
    the replies it hands on to `handlers`. */
class RecordingLinkTest : public MessageThreadTest
{
protected:
    void SetUp() override
    {
        com = std::make_unique<osc::OscCom>();
        com->setReplyHandlers (&handlers);
        gOscCom = com.get();
    }

    void TearDown() override
    {
        gOscCom = nullptr;
        com.reset();
        MessageThreadTest::TearDown();
    }

    /** Makes `address` with one text argument the outstanding request, as if it had gone out
        once (an answer counts only for a request that went out). */
    void makeRequest (const char* address, const char* argument)
    {
        const juce::ScopedLock lock (gRequestLock);
        com->completePendingRequest();
        ASSERT_TRUE (installPendingRequest (*com, address, argument));
        com->pendingSends = 1;
    }

    /** A datagram as the receive thread meets it: matched on arrival, then handled. */
    void arrive (const Bytes& bytes)
    {
        const bool broughtByCopy = com->matchOnArrival (bytes.data(), (int) bytes.size());
        com->handleDatagram (bytes.data(), bytes.size(), nullptr, broughtByCopy);
    }

    OscRecordSink sink;
    RecordingHandlers handlers;
    std::unique_ptr<osc::OscCom> com;
};
