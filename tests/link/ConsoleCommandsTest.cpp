// The wire form of the console commands as the fake console receives them, what is sent
// without a connected console, and senders on several threads at once.
#include "tests/link/SubscriptionFixture.h"

#include "model/console/Caction.h"
#include "model/seams/ConsoleConnection.h"
#include "tests/support/LoopbackAddresses.h"

#include <thread>

namespace
{
using CommandWireForms = SubscriptionOn<loopback::host ("CommandWireForms")>;
using ConcurrentSenders = SubscriptionOn<loopback::host ("ConcurrentSenders")>;
using NotConnectedCommands = SubscriptionOn<loopback::host ("NotConnectedCommands")>;
using ParameterSends = SubscriptionOn<loopback::host ("ParameterSends")>;

// The raw bytes of a received datagram, so encodings can be compared byte for byte.
Bytes bytesOf (const FakeConsole::Received& r)
{
    const auto* data = static_cast<const char*> (r.bytes.getData());
    return Bytes (data, data + r.bytes.getSize());
}
} // namespace

TEST_F (CommandWireForms, EveryCommandArrivesAsBuilt)
{
    // Marked connected, so every command is actually sent.
    com->connected = 1;
    sendKeepAlive();
    sendAddCueCommand (12);
    sendRenameCommand ("scene", 3, "Act 1", "note");
    sendDeleteCommand ("snippet", 7);
    sendCopyCommand ("cue", 1, 2);
    sendSaveCommand ("scene", 4, "Name", "");
    sendLoadCommand ("snippet", 5);
    sendTapeState (4);
    sendAddressOnly ("/status");
    sendShowdump();
    unsubscribeAll();
    sendXinfoProbe (console.getAddress().toRawUTF8());
    // Waits until all twelve datagrams are logged.
    ASSERT_TRUE (settle (12));

    const auto log = console.getLog();
    ASSERT_EQ (12u, log.size());

    // "/xremote" is 8 characters padded with 4 NULs to 12 bytes, then "," padded to 4: 16 bytes
    // with an empty type-tag string.
    const Bytes xremote { '/', 'x', 'r', 'e', 'm', 'o', 't', 'e', 0, 0, 0, 0, ',', 0, 0, 0 };
    EXPECT_EQ (xremote, bytesOf (log[0]));

    const struct
    {
        const char* address;
        const char* typeTags;
        const char* arguments;
    } expected[] = {
        { "/xremote", "", "" },
        { "/add", "sis", "cue|12|" },
        { "/rename", "siss", "scene|3|Act 1|note" },
        { "/delete", "si", "snippet|7" },
        { "/copy", "siii", "cue|1|2|0" },
        { "/save", "sissi", "scene|4|Name||0" },
        { "/load", "siii", "snippet|5|0|0" },
        { "/-stat/tape/state", "i", "4" },
        { "/status", "", "" },
        { "/showdump", "", "" },
        { "/unsubscribe", "", "" },
    };
    for (size_t i = 0; i < std::size (expected); ++i)
    {
        EXPECT_EQ (juce::String (expected[i].address), log[i].address) << i;
        EXPECT_EQ (juce::String (expected[i].typeTags), log[i].typeTags) << i;
        EXPECT_EQ (juce::String (expected[i].arguments), log[i].arguments.joinIntoString ("|")) << i;
    }

    // The discovery probe has no type-tag string at all.
    const Bytes probe { '/', 'x', 'i', 'n', 'f', 'o', 0, 0 };
    EXPECT_EQ (probe, bytesOf (log[11]));
}

TEST_F (NotConnectedCommands, OnlyTheConnectionsOwnMessagesLeaveWithoutAConsole)
{
    // Nothing sets the connection here, so most of these calls send nothing.
    sendKeepAlive();
    sendAddCueCommand (12);
    sendRenameCommand ("scene", 3, "Act 1", "note");
    sendTapeState (4);
    sendShowdump();
    formatSubscribe (SlotStatus, nullptr, 0, 0, 0, 4);
    subscribeMeterBank (2);
    renewSubscription (2);
    unsubscribeSlot (2);
    sendAddressOnly ("/status");
    sendNodeNow (gConsoleRoot->action->setclock);
    sendSoloSwitchesToConsole (*gConsoleRoot, local.get());
    sendConsoleClock (*gConsoleRoot);
    unsubscribeAll();
    // Only three datagrams arrive, yet the local solo switch is still set to 1.
    ASSERT_TRUE (settle (3));
    EXPECT_EQ (1, local->sendsolo->getValue());

    juce::StringArray addresses;
    for (const auto& r : console.getLog())
        addresses.add (r.address);
    EXPECT_EQ ("/xinfo /status /unsubscribe", addresses.joinIntoString (" "));

    // formatSubscribe with no paths marks its slot but sends nothing; here it did not even
    // mark it, as nothing is connected.
    const juce::ScopedLock lock (gSubscriptionLock);
    EXPECT_EQ (0, gSubscriptionCount[SlotStatus]);
}

TEST_F (ParameterSends, NodeNowSendsHiddenPathsSoloSwitchesAndTheClock)
{
    com->connected = 1;
    auto* setclock = gConsoleRoot->action->setclock;
    // The 14 digits parsed here are sent as one string argument.
    setclock->parseText ("20260101120000", 14);
    sendNodeNow (setclock);
    sendNodeNow (param ("/ch/01/mix/fader"));
    // The console clock is sent with the current time, so only its length and its digits are
    // checked.
    sendConsoleClock (*gConsoleRoot);
    sendSoloSwitchesToConsole (*gConsoleRoot, local.get()); // through the link's own sender
    // Three datagrams plus one for each of the 80 solo switches, numbered "01" to "80".
    ASSERT_TRUE (settle (3 + 80));

    const auto log = console.getLog();
    EXPECT_EQ ("/-action/setclock s 20260101120000", log[0].address + " " + log[0].typeTags + " " + log[0].arguments[0]);
    EXPECT_EQ ("/ch/01/mix/fader f", log[1].address + " " + log[1].typeTags);
    EXPECT_EQ ("/-action/setclock", log[2].address);
    EXPECT_EQ (14, log[2].arguments[0].length());
    EXPECT_TRUE (log[2].arguments[0].containsOnly ("0123456789"));
    EXPECT_EQ (1, local->sendsolo->getValue());
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ ("/-stat/solosw/" + juce::String (i + 1).paddedLeft ('0', 2) + " i", log[3 + (size_t) i].address + " " + log[3 + (size_t) i].typeTags);
}

TEST_F (ConcurrentSenders, ThreadsSendingAtOnceNeverMixTheirDatagrams)
{
    com->connected = 1;
    constexpr int perThread = 150;
    // A 200-character name makes each rename datagram long, so any mixing between senders would
    // corrupt it visibly.
    const juce::String longName = juce::String::repeatedString ("n", 200);

    std::vector<std::thread> threads;
    threads.emplace_back ([] { for (int i = 0; i < perThread; ++i) sendTapeState (i); });
    auto* faderParam = param ("/ch/01/mix/fader");
    auto* clockParam = gConsoleRoot->action->setclock;
    clockParam->parseText ("20260101120000", 14);
    threads.emplace_back ([faderParam] { for (int i = 0; i < perThread; ++i) sendNodeNow (faderParam); });
    threads.emplace_back ([clockParam] { for (int i = 0; i < perThread; ++i) sendNodeNow (clockParam); });
    threads.emplace_back ([&] { for (int i = 0; i < perThread; ++i) { sendRenameCommand ("scene", i, longName.toRawUTF8(), "x"); juce::Thread::sleep (1); } });
    threads.emplace_back ([] { for (int i = 0; i < perThread; ++i) { renewSubscription (i % 17); juce::Thread::sleep (1); } });
    // A bank subscribed already is not sent again: each is given up before it is asked for.
    threads.emplace_back ([] { for (int i = 0; i < perThread; ++i) { unsubscribeSlot (i % 17); subscribeMeterBank (i % 17); juce::Thread::sleep (1); } });
    for (auto& t : threads)
        t.join();

    // Loopback drops datagrams only when the receiver falls behind; every sender paces itself.
    ASSERT_TRUE (settle (7 * perThread)) << console.getLogSize();
    int tape = 0, rename = 0, renew = 0, batch = 0, unsubscribe = 0, fader = 0, clock = 0;
    // Each datagram is checked whole: the right type tags and arguments for its address; any other
    // address fails the test.
    for (const auto& r : console.getLog())
    {
        if (r.address == "/-stat/tape/state")
            tape += r.typeTags == "i";
        else if (r.address == "/ch/01/mix/fader")
            fader += r.typeTags == "f";
        else if (r.address == "/-action/setclock")
            clock += r.typeTags == "s" && r.arguments[0] == "20260101120000";
        else if (r.address == "/rename")
            rename += r.typeTags == "siss" && r.arguments[2] == longName && r.arguments[3] == "x";
        else if (r.address == "/renew")
            renew += r.typeTags == "s" && r.arguments[0].startsWith ("meters/");
        else if (r.address == "/batchsubscribe")
            batch += r.typeTags == "ssiii" && r.arguments[1] == "/" + r.arguments[0];
        else if (r.address == "/unsubscribe")
            unsubscribe += r.typeTags == "s" && r.arguments[0].startsWith ("meters/");
        else
            ADD_FAILURE() << "unexpected datagram '" << r.address << "'";
    }
    EXPECT_EQ (perThread, tape);
    EXPECT_EQ (perThread, rename);
    EXPECT_EQ (perThread, renew);
    EXPECT_EQ (perThread, batch);
    EXPECT_EQ (perThread, unsubscribe);
    EXPECT_EQ (perThread, fader);
    EXPECT_EQ (perThread, clock);
}
