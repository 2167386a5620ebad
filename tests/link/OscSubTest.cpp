// The subscriptions against the fake console: what a connect subscribes and in which order,
// the renewal schedule and the keep-alive (also across the clock's wrap), the replies that
// fill the meter banks and the model, the watchdog that declares a silent console lost,
// also while the message thread is held up, and the thread's start and stop.
#include "tests/link/SubscriptionFixture.h"
#include "tests/support/RecordingSink.h"

#include "model/fx/Cfxunit.h"
#include "model/console/Curechelper.h"
#include "model/core/NodeRequests.h"
#include "link/seams/TransferProgressUi.h"
#include "tests/support/LoopbackAddresses.h"

#include <thread>

namespace
{
using ConnectOrder = SubscriptionOn<loopback::host ("ConnectOrder")>;
using Renewals = SubscriptionOn<loopback::host ("Renewals")>;
using KeepAliveWrap = SubscriptionOn<loopback::host ("KeepAliveWrap")>;
using KeepAliveSearching = SubscriptionOn<loopback::host ("KeepAliveSearching")>;
using MeterReplies = SubscriptionOn<loopback::host ("MeterReplies")>;
using StatusReplies = SubscriptionOn<loopback::host ("StatusReplies")>;
using WatchdogAutoconnect = SubscriptionOn<loopback::host ("WatchdogAutoconnect")>;
using WatchdogCancel = SubscriptionOn<loopback::host ("WatchdogCancel")>;
using WatchdogReconnect = SubscriptionOn<loopback::host ("WatchdogReconnect")>;
using SoloReplies = SubscriptionOn<loopback::host ("SoloReplies")>;
using UsbDirectoryReplies = SubscriptionOn<loopback::host ("UsbDirectoryReplies")>;
using SubsThread = SubscriptionOn<loopback::host ("SubsThread")>;
using NodeRequests = SubscriptionOn<loopback::host ("NodeRequests")>;
using StatusSilence = SubscriptionOn<loopback::host ("StatusSilence")>;
using TwoNodeRequests = SubscriptionOn<loopback::host ("TwoNodeRequests")>;
using SilentConsole = SubscriptionOn<loopback::host ("SilentConsole")>;
using StaleLoss = SubscriptionOn<loopback::host ("StaleLoss")>;
using WrittenNodeRequest = SubscriptionOn<loopback::host ("WrittenNodeRequest")>;
using NodeRequestDuringTransfer = SubscriptionOn<loopback::host ("NodeRequestDuringTransfer")>;
using ReplyNewerThanPass = SubscriptionOn<loopback::host ("ReplyNewerThanPass")>;
using RequestsAcrossDisconnect = SubscriptionOn<loopback::host ("RequestsAcrossDisconnect")>;
using MeterBankUses = SubscriptionOn<loopback::host ("MeterBankUses")>;
using TickDemands = SubscriptionOn<loopback::host ("TickDemands")>;
using SubscriptionsSentOnce = SubscriptionOn<loopback::host ("SubscriptionsSentOnce")>;

/** A reply whose one blob holds `countWord` and then `words` data words (little-endian). */
Bytes blobReply (const char* address, int32_t countWord, const std::vector<int32_t>& words)
{
    std::vector<uint8_t> blob (4 * (words.size() + 1));
    auto put = [&blob] (size_t i, int32_t v) {
        for (int b = 0; b < 4; ++b)
            blob[4 * i + (size_t) b] = (uint8_t) ((uint32_t) v >> (8 * b));
    };
    put (0, countWord);
    for (size_t i = 0; i < words.size(); ++i)
        put (i + 1, words[i]);
    return oscMessage (address, osc::Blob (blob.data(), (osc::osc_bundle_element_size_t) blob.size()));
}

Bytes blobReply (const char* address, const std::vector<int32_t>& words)
{
    return blobReply (address, (int32_t) words.size(), words);
}

/** Puts `text` into 32-byte field k (counted in words from `firstWord`) of a word list. */
void putText (std::vector<int32_t>& words, int firstWord, const std::string& text)
{
    auto* bytes = reinterpret_cast<char*> (words.data() + firstWord);
    std::memset (bytes, 0, 32);
    std::memcpy (bytes, text.data(), std::min<size_t> (text.size(), 32));
}

void runPasses (OscSub& sub, TestClock& clock, int passes, uint32_t stepMs = 50)
{
    for (int i = 0; i < passes; ++i)
    {
        clock.advance (stepMs);
        sub.runPass (clock.now());
    }
}
} // namespace

TEST_F (ConnectOrder, FirstSubscriptionsInOrderThenTheStreamsFillTheModel)
{
    onConsoleConnected();
    ASSERT_TRUE (settle (9));

    // The console's changes are asked for first, so none made from the first moment is missed.
    auto log = console.getLog();
    ASSERT_EQ (9u, log.size());
    EXPECT_EQ ("/xremote", log[0].address);
    log.erase (log.begin());
    const char* expected[][2] = {
        { "/formatsubscribe", "hidden/states" }, { "/formatsubscribe", "hidden/solo" },
        { "/formatsubscribe", "hidden/prefs" },  { "/batchsubscribe", "meters/0" },
        { "/batchsubscribe", "meters/16" },      { "/batchsubscribe", "meters/5" },
        { "/batchsubscribe", "meters/2" },       { "/batchsubscribe", "meters/6" },
    };
    for (size_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ (juce::String (expected[i][0]), log[i].address) << i;
        EXPECT_EQ (juce::String (expected[i][1]), log[i].arguments[0]) << i;
    }

    EXPECT_EQ (juce::String::repeatedString ("s", 23) + "iii", log[0].typeTags);
    EXPECT_EQ ("/-stat/tape/state", log[0].arguments[1]);
    EXPECT_EQ ("/-stat/urec/rtime", log[0].arguments[22]);
    EXPECT_EQ ("0 0 4", log[0].arguments.joinIntoString (" ", 23));
    EXPECT_EQ ("hidden/solo /-stat/solosw/** 1 80 20", log[1].arguments.joinIntoString (" "));
    EXPECT_EQ ("/-prefs/rta/options 0 0 10", log[2].arguments.joinIntoString (" ", 15));
    EXPECT_EQ ("meters/5 /meters/5 3 0 1", log[5].arguments.joinIntoString (" "));
    EXPECT_EQ ("ssiii", log[3].typeTags);

    EXPECT_EQ (2, local->setup->network->status->getValue());
    EXPECT_EQ (1, com->connected.load());

    // The console now streams what was subscribed: five meter banks and the status data.
    ASSERT_TRUE (dispatchUntil ([this] { return meters.records.size() >= 5 && sub->lastReplyTime.load() != 0; }));
    for (const auto& r : meters.records)
    {
        EXPECT_EQ (ChangeMeters, r.kind);
        EXPECT_EQ (1, r.category);
        EXPECT_EQ (static_cast<void*> (gMeterBanks[r.index]), r.pointer);
    }
    EXPECT_NE (0, gMeterBanks[2][48]);
    EXPECT_EQ (0, gMeterBanks[2][49]); // bank 2 holds 49 words
    EXPECT_TRUE (console.getSubscriptions().contains ("meters/16"));

    disconnectConsole();
    EXPECT_TRUE (waitUntil ([this] { return console.getSubscriptions().isEmpty(); }));
}

// A bank is renewed five times after its subscribe; then, every fifth renewal, a bank the
// console fell silent on, or one aimed at an earlier selection, is subscribed afresh, and a
// bank that streams as it should goes on being renewed.
TEST_F (Renewals, ABankThatStreamsIsRenewedOneThatFellSilentOrFollowsAnOldSelectionIsMadeAgain)
{
    const struct
    {
        const char* name;
        bool streaming;
        int selectAtPass; // the selected strip becomes 4 at this pass; -1 never
        const char* traffic;
    } cases[] = {
        { "silent console", false, -1, "B0 R R R R R B0 R R R R B0" },
        { "streaming", true, -1, "B0 R R R R R R R R R R R" },
        { "streaming, selection moved", true, 200, "B0 R R R R R B4 R R R R R" },
    };
    const std::vector<int32_t> words ((size_t) gMeterBankSizes[2], 7);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TestClock clock (100000);
        clearLog();
        unsubscribeAllSlots();
        root->selidx->setValue (0);
        com->connected = 1;
        sub->startKeepAliveClock (clock.now());
        subscribeMeterBank (2);

        for (int pass = 0; pass < 460; ++pass) // 23 s: a renewal every 2050 ms
        {
            clock.advance (50);
            if (c.streaming)
                sub->handleMeterBlob (2, words.data(), (int) words.size());
            if (pass == c.selectAtPass)
                root->selidx->setValue (4);
            sub->runPass (clock.now());
        }
        ASSERT_TRUE (settle (1));

        juce::StringArray slotTraffic;
        for (const auto& r : console.getLog())
            if (r.arguments.size() > 0 && r.arguments[0] == "meters/2")
                slotTraffic.add (r.address == "/renew" ? "R" : r.address == "/batchsubscribe" ? "B" + r.arguments[2] : r.address);
        EXPECT_EQ (c.traffic, slotTraffic.joinIntoString (" "));
        EXPECT_EQ (11, aliasesSent ("/xremote").size());
        EXPECT_EQ (0, aliasesSent ("/xinfo").size());
    }
}

// A bank is subscribed when it starts being used; asking again for a bank subscribed as it
// would be now (a tab change, a second page, the desk shown again) sends nothing, and only a
// new selected strip or update rate aims it anew.
TEST_F (SubscriptionsSentOnce, ABankSubscribedAlreadyIsNotSentAgainUnlessItsAimMoved)
{
    com->connected = 1;
    subscribeMainMeters();
    const int tabChangeBanks[] = { 6, 9, 14, 10 };
    for (int round = 0; round < 3; ++round)
        for (int bank : tabChangeBanks)
            subscribeMeterBank (bank);
    useMeterBank (9);
    useMeterBank (11);
    useMeterBank (11);
    ASSERT_TRUE (settle (9));
    EXPECT_EQ (aliasesSent ("/batchsubscribe"), juce::StringArray ({ "meters/0", "meters/16", "meters/5", "meters/2", "meters/6",
                                                                     "meters/9", "meters/14", "meters/10", "meters/11" }));

    // A new selection re-aims what follows it when it is asked for; bank 5 follows nothing.
    clearLog();
    root->selidx->setValue (3);
    for (int bank : { 6, 5, 6 })
        subscribeMeterBank (bank);
    ASSERT_TRUE (settle (1));
    ASSERT_EQ (aliasesSent ("/batchsubscribe"), juce::StringArray ({ "meters/6" }));
    EXPECT_EQ (console.getLog()[0].arguments.joinIntoString (" "), "meters/6 /meters/6 3 3 1");

    // So does a new update rate; and a bank given up and used again is subscribed again.
    clearLog();
    root->guiprefs->updrate[0]->setValue (1);
    subscribeMeterBank (0);
    endMeterBank (11);
    endMeterBank (11);
    useMeterBank (11);
    ASSERT_TRUE (settle (3));
    EXPECT_EQ (aliasesSent ("/batchsubscribe"), juce::StringArray ({ "meters/0", "meters/11" }));
    EXPECT_EQ (console.getLog()[0].arguments.joinIntoString (" "), "meters/0 /meters/0 3 3 2");
}

// Two pages showing one bank: the first to end leaves it subscribed for the other; the main
// banks are the link's own and stay; a use made offline is subscribed with the main meters.
TEST_F (MeterBankUses, ABankEndsWithItsLastUseTheMainBanksNeverAndOfflineUsesComeWithTheConnect)
{
    useMeterBank (11); // offline: counted, nothing sent
    com->connected = 1;
    useMeterBank (9);
    useMeterBank (9); // subscribed already: counted, nothing sent
    endMeterBank (9);
    useMeterBank (6);
    endMeterBank (6);
    subscribeMeterBank (9); // asking again counts no use
    endMeterBank (9);
    ASSERT_TRUE (settle (3));
    EXPECT_EQ (aliasesSent ("/batchsubscribe"), juce::StringArray ({ "meters/9", "meters/6" }));
    EXPECT_EQ (aliasesSent ("/unsubscribe"), juce::StringArray ({ "meters/9" }));
    EXPECT_EQ (sub->meterBankUses (9), 0);

    // The main meters of a new connection, and the use made offline with them; bank 6, kept
    // by the link after its page ended it, needs nothing.
    clearLog();
    subscribeMainMeters();
    ASSERT_TRUE (settle (5));
    EXPECT_EQ (aliasesSent ("/batchsubscribe"), juce::StringArray ({ "meters/0", "meters/16", "meters/5", "meters/2", "meters/11" }));
    endMeterBank (11);
    ASSERT_TRUE (settle (6));
    EXPECT_EQ (aliasesSent ("/unsubscribe"), juce::StringArray ({ "meters/11" }));
}

TEST_F (KeepAliveWrap, KeepAliveAndRenewalsGoOnAcrossTheClockWrap)
{
    TestClock clock (0xffffffffu - 3000);
    com->connected = 1;
    sub->startKeepAliveClock (clock.now());
    subscribeMeterBank (6);

    runPasses (*sub, clock, 200); // 10 s, the wrap after 3 s
    ASSERT_TRUE (settle (1 + 4 + 4));
    EXPECT_EQ (4, aliasesSent ("/xremote").size());
    EXPECT_EQ (4, aliasesSent ("/renew").size());
}

TEST_F (KeepAliveSearching, WhileNotConnectedXinfoEveryTwoSecondsAndTheSearchRepeats)
{
    RecordingSink sink;
    TickDemand tickShown;
    TestClock clock (5000);
    sub->startKeepAliveClock (clock.now());
    local->setup->network->status->setValue (0);
    sink.records.clear();

    runPasses (*sub, clock, 100); // 5 s
    ASSERT_TRUE (settle (2));
    EXPECT_EQ (2, aliasesSent ("/xinfo").size());
    EXPECT_EQ (0, aliasesSent ("/xremote").size());

    int ticks = 0, statusPosts = 0;
    for (const auto& r : sink.records)
    {
        ticks += r.kind == ChangeTick && r.category == 3 && r.index == 0 && r.pointer == nullptr;
        statusPosts += r.pointer == local->setup->network->status;
    }
    EXPECT_EQ (100, ticks);
    EXPECT_EQ (2, statusPosts);
}

TEST_F (MeterReplies, OnlyBlobsOfTheBanksSizeFillTheBank)
{
    com->connected = 1;
    const struct
    {
        const char* address;
        int32_t countWord;
        int words;
        bool taken;
    } cases[] = {
        { "meters/2", 49, 49, true },   { "meters/2", 48, 48, false }, { "meters/2", 49, 48, false },
        { "meters/2", 48, 49, false },  { "meters/2", -1, 49, false }, { "meters/16", 48, 48, true },
        { "meters/17", 48, 48, false }, { "meters/99", 4, 4, false },  { "meters/", 70, 70, false },
        { "meters/0", 70, 70, true },   { "meters/1", 96, 96, true },
    };

    int value = 1000;
    for (const auto& c : cases)
    {
        meters.records.clear();
        std::vector<int32_t> words ((size_t) c.words, ++value);
        const auto reply = blobReply (c.address, c.countWord, words);
        com->handleDatagram (reply.data(), reply.size()); // handed over at once, on this thread

        const int bank = juce::String (c.address).fromFirstOccurrenceOf ("/", false, false).getIntValue();
        if (c.taken)
        {
            ASSERT_EQ (1u, meters.records.size()) << c.address << " " << c.words;
            EXPECT_EQ (bank, meters.records[0].index);
            EXPECT_EQ (value, gMeterBanks[bank][c.words - 1]);
        }
        else
        {
            EXPECT_TRUE (meters.records.empty()) << c.address << " " << c.words;
            if (bank < meterBankCount)
            {
                EXPECT_NE (value, gMeterBanks[bank][0]);
            }
        }
    }

    // Not a blob at all.
    meters.records.clear();
    const auto notABlob = oscMessage ("meters/2", (osc::int32) 49);
    com->handleDatagram (notABlob.data(), notABlob.size());
    EXPECT_TRUE (meters.records.empty());
}

TEST_F (StatusReplies, TheFiftyWordsGoToTheirNodesAndArmTheWatchdog)
{
    com->connected = 1;
    std::vector<int32_t> words (50, 0);
    words[0] = 2;                                    // tape state PLAY
    putText (words, 1, std::string (40, 'p'));      // a path that fills its field: no zero byte
    putText (words, 9, "Title");
    words[17] = 125;                                 // etime
    words[19] = 7;                                   // aes50 state
    putText (words, 20, "StageBox");
    words[36] = 12;                                  // show current
    words[37] = 1;                                   // usb mounted
    words[38] = 3;                                   // dirpos
    words[39] = 40;                                  // maxpos
    words[40] = 4;                                   // xcard type
    words[49] = 77;                                  // urec rtime

    auto wrong = blobReply ("hidden/states", std::vector<int32_t> (words.begin(), words.end() - 1));
    com->handleDatagram (wrong.data(), wrong.size());
    EXPECT_EQ (0u, sub->lastReplyTime.load());
    EXPECT_EQ (0, param ("/-stat/tape/state")->getValue());

    const auto reply = blobReply ("hidden/states", words);
    com->handleDatagram (reply.data(), reply.size());

    EXPECT_NE (0u, sub->lastReplyTime.load());
    EXPECT_EQ (2, param ("/-stat/tape/state")->getValue());
    EXPECT_STREQ (std::string (32, 'p').c_str(), param ("/-stat/tape/path")->textValue());
    EXPECT_STREQ ("Title", param ("/-stat/tape/title")->textValue());
    EXPECT_EQ (125, param ("/-stat/tape/etime")->getValue());
    EXPECT_EQ (7, param ("/-stat/aes50/state")->getValue());
    EXPECT_STREQ ("StageBox", param ("/-stat/aes50/A")->textValue());
    EXPECT_STREQ ("", param ("/-stat/aes50/B")->textValue());
    EXPECT_EQ (12, param ("/-show/prepos/current")->getValue());
    EXPECT_EQ (1, param ("/-stat/usbmounted")->getValue());
    EXPECT_EQ (3, local->rec->usb->dirpos->getValue());
    EXPECT_EQ (40, local->rec->usb->maxpos->getValue());
    EXPECT_EQ (4, param ("/-stat/xcardtype")->getValue());
}

namespace
{
/** Everything `console` sent so far has been taken in by the receive thread. */
bool takenIn (const FakeConsole& console)
{
    const auto start = juce::Time::getMillisecondCounter();
    while (gUdpConnection->getPostedCount() + gUdpConnection->getDroppedCount() < console.getSentCount())
    {
        if (juce::Time::getMillisecondCounter() - start > (juce::uint32) patientWaitMs)
            return false;
        juce::Thread::sleep (2);
    }
    return true;
}

/** Connects, lets the status reply arm the watchdog and fills status nodes that a
    disconnect must reset; then lets 10 s pass in silence: the console sends nothing more, and
    what it sent arrived before the clock moves (the watchdog goes by the status data's arrival). */
void loseConnection (FakeConsole& console, OscSub& sub, TestClock& clock, const std::function<Cparam*(const char*)>& param)
{
    onConsoleConnected();
    sub.startKeepAliveClock (clock.now());
    sub.lastReplyTime = clock.now();
    console.setSilent (true);
    ASSERT_TRUE (takenIn (console));
    param ("/-stat/xcardtype")->setValue (3);
    param ("/-stat/aes50/state")->setValue (2);
    param ("/-stat/aes50/A")->parseText ("Box", 3);
    param ("/-stat/tape/path")->parseText ("dir", 3);
    param ("/-stat/tape/state")->setValue (2);
    param ("/-stat/usbmounted")->setValue (1);
    gConsoleRoot->urec->sessionpos->setValue (5);
    runPasses (sub, clock, 201); // 10.05 s
}

void expectStatusReset (const std::function<Cparam*(const char*)>& param)
{
    EXPECT_EQ (0, param ("/-stat/xcardtype")->getValue());
    EXPECT_EQ (31, param ("/-stat/aes50/state")->getValue());
    EXPECT_STREQ ("", param ("/-stat/aes50/A")->textValue());
    EXPECT_STREQ ("", param ("/-stat/tape/path")->textValue());
    EXPECT_EQ (0, param ("/-stat/tape/state")->getValue());
    EXPECT_EQ (0, param ("/-stat/usbmounted")->getValue());
    EXPECT_EQ (0, gConsoleRoot->urec->sessionpos->getValue());
}
} // namespace

TEST_F (WatchdogAutoconnect, TenSecondsOfSilenceDisconnectsAndReconnectsByItself)
{
    TestClock clock (0xffffffffu - 5000); // the silence spans the wrap
    auto* prefs = dynamic_cast<Clocalprefs*> (root->guiprefs);
    ASSERT_NE (nullptr, prefs);
    prefs->autoconnect->setValue (1);
    auto p = [this] (const char* path) { return param (path); };

    loseConnection (console, *sub, clock, p);
    EXPECT_EQ (1, com->connected.load()); // the loss is handled on the message thread
    ASSERT_TRUE (dispatchUntil ([this] { return com->connected.load() == 0; }));

    expectStatusReset (p);
    EXPECT_EQ (0, local->setup->network->status->getValue());
    EXPECT_EQ (1, local->tryreconnect->getValue());
    EXPECT_EQ (0, local->setup->network->sync->getValue());
    EXPECT_EQ ("    Lost connection!|Auto reconnect is active.", ui.notices.joinIntoString (";"));
    EXPECT_TRUE (ui.questions.isEmpty());
    EXPECT_NE (0u, sub->lastReplyTime.load());

    // More than 2 s of silence re-subscribed the status and solo data on every pass before
    // the loss: passes 41 to 201 (2.05 s to 10.05 s), two subscriptions each, after the
    // three of the connect. Counted as the passes decided, however slowly they arrive.
    const int silentPasses = 201 - 40;
    const int expected = 3 + 2 * silentPasses;
    ASSERT_TRUE (console.waitForAddress ("/formatsubscribe", patientWaitMs, expected));
    const auto aliases = aliasesSent ("/formatsubscribe");
    EXPECT_EQ (expected, aliases.size());
    for (int i = 3; i < aliases.size(); i += 2)
        ASSERT_EQ ("hidden/states hidden/solo", aliases[i] + " " + aliases[i + 1]) << "pass " << (i - 3) / 2;
}

TEST_F (WatchdogCancel, WithoutAutoconnectTheUserIsAskedAndCancelSearchesAgain)
{
    TestClock clock (20000);
    auto p = [this] (const char* path) { return param (path); };
    ui.answerOk = false;
    local->autoconnsync->setValue (2); // "-i <console> -x": connected and copied without asking

    loseConnection (console, *sub, clock, p);
    ASSERT_TRUE (dispatchUntil ([this] { return com->connected.load() == 0; }));

    expectStatusReset (p);
    EXPECT_EQ ("       Lost connection!|         Try to reconnect?|Try reconnect|Cancel", ui.questions.joinIntoString (";"));
    EXPECT_EQ (0, local->setup->network->status->getValue());
    EXPECT_EQ (0, local->tryreconnect->getValue());
    EXPECT_EQ (0, local->autoconnsync->getValue()) << "the search finds the console, but connects only when the user asks";
    EXPECT_EQ (0u, sub->lastReplyTime.load());
}

TEST_F (WatchdogReconnect, TryReconnectPreparesTheReconnect)
{
    TestClock clock (20000);
    auto p = [this] (const char* path) { return param (path); };
    ui.answerOk = true;

    loseConnection (console, *sub, clock, p);
    ASSERT_TRUE (dispatchUntil ([this] { return com->connected.load() == 0; }));

    EXPECT_EQ (1, ui.questions.size());
    EXPECT_EQ (0, local->setup->network->status->getValue());
    EXPECT_EQ (1, local->tryreconnect->getValue());
    EXPECT_NE (0u, sub->lastReplyTime.load());

    // Not connected, the armed watchdog only restarts itself; nothing is asked again.
    runPasses (*sub, clock, 400);
    ASSERT_TRUE (flushMessages());
    EXPECT_EQ (1, ui.questions.size());
}

TEST_F (StatusSilence, AStatusReplyKeepsTheConnection)
{
    TestClock clock (20000);
    com->connected = 1;
    sub->lastReplyTime = clock.now();
    std::vector<int32_t> words (50, 0);
    const auto reply = blobReply ("hidden/states", words);
    for (int second = 0; second < 30; ++second)
    {
        runPasses (*sub, clock, 20);
        com->handleDatagram (reply.data(), reply.size());
    }
    ASSERT_TRUE (flushMessages());
    EXPECT_EQ (1, com->connected.load());
    EXPECT_TRUE (ui.questions.isEmpty());
    EXPECT_EQ (0, aliasesSent ("/formatsubscribe").size());
}

TEST_F (ReplyNewerThanPass, AStatusReplyHandledAfterThePassReadTheClockIsNoSilence)
{
    // The pass reads the clock, then the message thread handles a status reply and stamps
    // it a millisecond later, then the pass checks the silence: the reply is newer than the
    // pass, not 2^32 - 1 ms old. Also across the clock's wrap.
    for (const uint32_t start : { 20000u, 0xffffffffu - 500u })
    {
        SCOPED_TRACE (start);
        TestClock clock (start);
        com->connected = 1;
        sub->lastReplyTime = clock.now();
        const auto reply = blobReply ("hidden/states", std::vector<int32_t> (50, 0));
        for (int pass = 0; pass < 40; ++pass)
        {
            clock.advance (49);
            const uint32_t passClock = clock.now();
            clock.advance (1);
            com->handleDatagram (reply.data(), reply.size());
            ASSERT_EQ (sub->lastReplyTime.load(), clock.now() != 0 ? clock.now() : 1u);
            sub->runPass (passClock);
        }
        ASSERT_TRUE (flushMessages());
        EXPECT_EQ (1, com->connected.load());
        EXPECT_TRUE (ui.questions.isEmpty());
        EXPECT_TRUE (ui.notices.isEmpty());
        EXPECT_EQ (0, aliasesSent ("/formatsubscribe").size()) << "no silence, so no re-subscription";
    }
}

TEST_F (SilentConsole, AConsoleThatFallsSilentIsDeclaredLost)
{
    TestClock clock (50000);
    onConsoleConnected();
    ASSERT_TRUE (dispatchUntil ([this] { return sub->lastReplyTime.load() != 0; }));

    // Every status reply already on its way is handled now, before the clock moves: a late
    // one would re-arm the watchdog in the middle of the silence.
    console.setSilent (true);
    ASSERT_TRUE (dispatchUntil ([this] {
        return gUdpConnection->getPostedCount() + gUdpConnection->getDroppedCount() >= console.getSentCount();
    }));
    ASSERT_TRUE (flushMessages());
    runPasses (*sub, clock, 150); // 7.5 s: status re-subscribed, still connected
    ASSERT_TRUE (flushMessages());
    EXPECT_EQ (1, com->connected.load());

    runPasses (*sub, clock, 60);
    ASSERT_TRUE (dispatchUntil ([this] { return com->connected.load() == 0; }));
    EXPECT_EQ (1, ui.questions.size());
    EXPECT_EQ (0, local->setup->network->status->getValue());
}

namespace
{
struct HeldUpCase
{
    const char* name;
    bool consoleAnswers;
};

class MessageThreadHeldUp : public SubscriptionTest, public ::testing::WithParamInterface<HeldUpCase>
{
protected:
    MessageThreadHeldUp() : SubscriptionTest (loopback::host ("MessageThreadHeldUp")) {}
};

const HeldUpCase heldUpCases[] = {
    { "ConsoleAnswering", true },
    { "ConsoleSilent", false },
};

// The message thread handles nothing for 20 s of the link's clock, twice the watchdog's limit, as
// on a machine so busy that it is starved: the console that goes on sending its status data
// meanwhile stays connected, as the watchdog goes by when the data arrived, not when it was
// handled; a console silent meanwhile is declared lost all the same. Each second of the clock
// waits until the console's next status data has been taken in.
TEST_P (MessageThreadHeldUp, TheWatchdogGoesByWhenTheStatusDataArrived)
{
    const bool answering = GetParam().consoleAnswers;
    TestClock clock (0xffffffffu - 5000); // across the wrap
    onConsoleConnected();
    sub->startKeepAliveClock (clock.now());
    ASSERT_TRUE (dispatchUntil ([this] { return sub->lastReplyTime.load() != 0; })) << "the status data armed the watchdog";
    if (! answering)
        console.setSilent (true);
    ASSERT_TRUE (takenIn (console));

    bool lost = false;
    for (int second = 0; second < 20 && ! lost; ++second)
    {
        const int streamed = console.getStreamedTotal ("hidden/states");
        runPasses (*sub, clock, 20);
        if (answering)
        {
            ASSERT_TRUE (waitUntil ([&] { return console.getStreamedTotal ("hidden/states") > streamed; })) << second;
        }
        ASSERT_TRUE (takenIn (console));
        lost = sub->lastReplyTime.load() == 0; // found lost: the watchdog is off until that is handled
    }
    EXPECT_EQ (! answering, lost);

    ASSERT_TRUE (flushMessages());
    EXPECT_EQ (answering ? 1 : 0, com->connected.load());
    EXPECT_EQ (answering ? 0 : 1, ui.questions.size());
}

INSTANTIATE_TEST_SUITE_P (Watchdog, MessageThreadHeldUp, ::testing::ValuesIn (heldUpCases),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace

TEST_F (StaleLoss, ALossFoundOnAnEndedConnectionLeavesTheNextOneAlone)
{
    TestClock clock (20000);
    onConsoleConnected();
    sub->startKeepAliveClock (clock.now());
    sub->lastReplyTime = clock.now();
    console.setSilent (true);
    ASSERT_TRUE (takenIn (console));
    runPasses (*sub, clock, 201); // 10.05 s of silence: the loss is posted, not yet handled
    ASSERT_EQ (0u, sub->lastReplyTime.load()) << "found lost";

    // The user disconnects and connects again before the message thread gets to the loss.
    disconnectConsole();
    onConsoleConnected();
    ASSERT_TRUE (flushMessages()); // the loss among them

    EXPECT_EQ (1, com->connected.load());
    EXPECT_EQ (2, local->setup->network->status->getValue());
    EXPECT_TRUE (ui.questions.isEmpty());
    EXPECT_TRUE (ui.notices.isEmpty());
}

TEST_F (SoloReplies, TheReplyAfterOurOwnSwitchesIsIgnoredTheNextApplied)
{
    com->connected = 1;
    const auto allOn = blobReply ("hidden/solo", std::vector<int32_t> (80, 1));

    local->sendsolo->setValue (1);
    com->handleDatagram (allOn.data(), allOn.size());
    EXPECT_EQ (0, local->sendsolo->getValue());
    EXPECT_EQ (0, param ("/-stat/solosw/01")->getValue());

    com->handleDatagram (allOn.data(), allOn.size());
    EXPECT_EQ (1, param ("/-stat/solosw/01")->getValue());
    EXPECT_EQ (1, param ("/-stat/solosw/80")->getValue());

    // A short report changes only the switches it carries.
    const auto shortReport = blobReply ("hidden/solo", std::vector<int32_t> (10, 0));
    com->handleDatagram (shortReport.data(), shortReport.size());
    EXPECT_EQ (0, param ("/-stat/solosw/10")->getValue());
    EXPECT_EQ (1, param ("/-stat/solosw/11")->getValue());

    // A count word that does not match the blob: nothing applied.
    const auto lying = blobReply ("hidden/solo", 80, std::vector<int32_t> (10, 1));
    com->handleDatagram (lying.data(), lying.size());
    EXPECT_EQ (0, param ("/-stat/solosw/10")->getValue());

    // A refused report right after our own switches is still the one that answered them:
    // it clears the flag, and the next good report is applied.
    local->sendsolo->setValue (1);
    com->handleDatagram (lying.data(), lying.size());
    EXPECT_EQ (0, local->sendsolo->getValue());
    com->handleDatagram (allOn.data(), allOn.size());
    EXPECT_EQ (1, param ("/-stat/solosw/10")->getValue());
}

TEST_F (UsbDirectoryReplies, AChunkFillsItsEntriesAndRepostsTheTitle)
{
    RecordingSink sink;
    com->connected = 1;
    auto* title = param ("/-stat/tape/title");

    std::vector<int32_t> words (336, 0);
    for (int i = 0; i < 42; ++i)
        putText (words, 8 * i, "file" + std::to_string (i));
    const auto chunk3 = blobReply ("usb/dirnames3", words);
    com->handleDatagram (chunk3.data(), chunk3.size());

    auto* dir = local->rec->usb;
    EXPECT_STREQ ("", dir->entries[83]->name->textValue());
    EXPECT_STREQ ("file0", dir->entries[84]->name->textValue());
    EXPECT_STREQ ("file41", dir->entries[125]->name->textValue());
    EXPECT_STREQ ("", dir->entries[126]->name->textValue());
    EXPECT_STREQ ("file0", local->findPath ("rec/usb/dir/85/name") != nullptr
                               ? static_cast<Cparam*> (local->findPath ("rec/usb/dir/85/name"))->textValue()
                               : "missing");

    sink.records.clear();
    std::vector<int32_t> seven (7, 0x41414141);
    const auto tooShort = blobReply ("usb/dirnames1", seven);
    com->handleDatagram (tooShort.data(), tooShort.size());
    EXPECT_STREQ ("", dir->entries[0]->name->textValue());
    ASSERT_EQ (1u, sink.records.size());
    EXPECT_EQ (static_cast<void*> (title), sink.records[0].pointer);

    // Unknown chunks and empty ones are dropped whole.
    sink.records.clear();
    for (const char* address : { "usb/dirnames7", "usb/dirnames0", "usb/dirnames12" })
    {
        const auto reply = blobReply (address, words);
        com->handleDatagram (reply.data(), reply.size());
    }
    const auto empty = blobReply ("usb/dirnames2", std::vector<int32_t>());
    com->handleDatagram (empty.data(), empty.size());
    EXPECT_TRUE (sink.records.empty());
}

TEST_F (NodeRequests, TheModelsRequestIsSentOnceAndCleared)
{
    TestClock clock (1000);
    com->connected = 1;
    local->nodereqeuest->parseText ("/ch/01/mix", 10);

    runPasses (*sub, clock, 3);
    ASSERT_TRUE (console.waitForAddress ("/node", patientWaitMs));
    EXPECT_EQ (juce::StringArray ({ "ch/01/mix" }), aliasesSent ("/node"));
    EXPECT_STREQ ("", local->nodereqeuest->textValue());
    EXPECT_EQ (1, gRequestPending.load());
}

TEST_F (TwoNodeRequests, TwoUnitsRetypedInOnePassBothAskTheConsole)
{
    TestClock clock (1000);
    clearNodeRequests();
    com->connected = 1;
    root->fxUnits[0]->type->setValue (5);
    root->fxUnits[1]->type->setValue (7);

    runPasses (*sub, clock, 4);
    EXPECT_TRUE (console.waitForAddress ("/node", patientWaitMs, 2));
    EXPECT_EQ (juce::StringArray ({ "fx/1/par", "fx/2/par" }), aliasesSent ("/node"));
    EXPECT_STREQ ("", local->nodereqeuest->textValue());
    com->connected = 0;
}

TEST_F (RequestsAcrossDisconnect, RequestsLeftAtADisconnectAreNotSentOnTheNextConnection)
{
    TestClock clock (1000);
    clearNodeRequests();
    onConsoleConnected();
    sub->startKeepAliveClock (clock.now());
    // Two units retyped (as a copy does), then the link goes before a pass sent them.
    root->fxUnits[0]->type->setValue (5);
    root->fxUnits[1]->type->setValue (7);
    disconnectConsole();
    EXPECT_STREQ ("", local->nodereqeuest->textValue());

    // Offline edits, then the next connection: only what is asked from now on is sent.
    onConsoleConnected();
    runPasses (*sub, clock, 4);
    local->nodereqeuest->parseText ("/ch/01/mix", 10);
    runPasses (*sub, clock, 2);
    ASSERT_TRUE (console.waitForAddress ("/node", patientWaitMs));
    ASSERT_TRUE (settle (0));
    EXPECT_EQ (juce::StringArray ({ "ch/01/mix" }), aliasesSent ("/node"));
    disconnectConsole();
}

TEST_F (WrittenNodeRequest, APathWrittenWhileQueuedRequestsWaitIsSentInTurn)
{
    TestClock clock (1000);
    clearNodeRequests();
    com->connected = 1;
    queueNodeRequest ("fx/1/par");
    queueNodeRequest ("fx/2/par");
    local->nodereqeuest->parseText ("/ch/01/mix", 10);

    runPasses (*sub, clock, 5);
    ASSERT_TRUE (console.waitForAddress ("/node", patientWaitMs, 3));
    EXPECT_EQ (juce::StringArray ({ "fx/1/par", "fx/2/par", "ch/01/mix" }), aliasesSent ("/node"));
    EXPECT_STREQ ("", local->nodereqeuest->textValue());
    EXPECT_FALSE (hasNodeRequestWaiting());
}

namespace
{
/** Starts the transfer and returns at once, so that the test thread keeps going. */
struct NoTransferWindow : TransferProgressUi
{
    void showTransfer (osc::OscCom&) override {}
};
} // namespace

TEST_F (NodeRequestDuringTransfer, ATransferStartingAsTheRequestIsMadeKeepsItsOwnRequest)
{
    TestClock clock (1000);
    clearNodeRequests();
    com->connected = 1;
    root->guiprefs->syncdir->setValue (0); // console to computer: the transfer asks for nodes
    queueNodeRequest ("fx/3/par");

    // The transfer's first request is never answered; the transfer is cancelled once it is out.
    console.setRequestHook ([this] (const OscMessageView& m) {
        if (std::strcmp (m.getAddress(), "/node") == 0 && m.hasStringArguments (1) && std::strcmp (m[0].text, "fx/3/par") != 0)
            com->cancelTransfer();
        return true;
    });

    // The pass takes the request while the request slot is held here; the transfer starts
    // before the slot is free again.
    std::thread pass;
    {
        const juce::ScopedLock lock (gRequestLock);
        pass = std::thread ([this, &clock] { sub->runPass (clock.now() + 50); });
        for (int waited = 0; hasNodeRequestWaiting() && waited < patientWaitMs; waited += 5)
            juce::Thread::sleep (5);
        NoTransferWindow window;
        com->setTransferUi (&window);
        ASSERT_TRUE (com->runTransfer());
        com->setTransferUi (nullptr);
    }
    pass.join();
    ASSERT_TRUE (dispatchUntil ([this] { return ! com->isThreadRunning(); }, patientWaitMs));

    // Not sent while the transfer ran (everything sent before its "/showdump" has arrived
    // with it): the request waited, and goes out once, at the next pass.
    ASSERT_TRUE (console.waitForAddress ("/showdump", patientWaitMs));
    EXPECT_FALSE (aliasesSent ("/node").contains ("fx/3/par"));
    runPasses (*sub, clock, 2);
    ASSERT_TRUE (waitUntil ([this] { return aliasesSent ("/node").contains ("fx/3/par"); }));
    const auto requests = aliasesSent ("/node");
    EXPECT_EQ (1, (int) std::count (requests.begin(), requests.end(), juce::String ("fx/3/par")));
    com->connected = 0;
}

TEST_F (TickDemands, TicksAreQueuedOnlyWhileAPageWantsThem)
{
    RecordingSink sink;
    TestClock clock (5000);
    auto ticks = [&sink] {
        return std::count_if (sink.records.begin(), sink.records.end(), [] (const ChangeRecord& r) { return r.kind == ChangeTick; });
    };
    runPasses (*sub, clock, 20);
    EXPECT_EQ (0, ticks()) << "nobody wants them: nothing wakes the message thread";
    {
        TickDemand shown, alsoShown;
        runPasses (*sub, clock, 20);
        EXPECT_EQ (20, ticks());
    }
    runPasses (*sub, clock, 20);
    EXPECT_EQ (20, ticks());
}

TEST_F (SubsThread, TicksWhileRunningAndStopsAtOnce)
{
    RecordingSink sink;
    TickDemand tickShown;
    sub->startThread();
    // A stop during the start-up wait ends that wait: the thread leaves by itself and is
    // never killed.
    EXPECT_TRUE (sub->stopThread (patientWaitMs));

    sub->startThread();
    EXPECT_TRUE (waitUntil ([&sink] {
        std::lock_guard<std::mutex> lock (sink.mutex);
        return std::any_of (sink.records.begin(), sink.records.end(), [] (const ChangeRecord& r) { return r.kind == ChangeTick; });
    }));
    EXPECT_TRUE (sub->stopThread (patientWaitMs));
}
