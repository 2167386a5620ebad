// The transfer thread against the fake console over loopback: a full copy in each
// direction, a dropped answer, a cancel, a copy through a short silence or late answers,
// which request an answer counts for, pan echoes while the computer sends, the text upload
// and the card recorder's lists at the end.
#include "link/CmessageQueue.h"
#include "link/LinkQueueServices.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/OscTransfer.h"
#include "link/SyncNodePaths.h"
#include "link/seams/TransferProgressUi.h"
#include "link/UdpConnection.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/core/Cparam.h"
#include "model/core/NodeRequests.h"
#include "model/fx/Cfxunit.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "model/console/Curechelper.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/link/ConsoleLinkFixture.h"
#include "tests/support/LoopbackAddresses.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
/** Tells when the change queue has handled everything queued before a marker. */
struct MarkerListener : ChangeRecordListener
{
    void recordDelivered (const ChangeRecord& record) override
    {
        if (record.kind == ChangeTick && record.pointer == this)
            ++markers;
        if (record.pointer != nullptr && record.pointer == watched.load())
            ++watchedDeliveries;
    }
    std::atomic<int> markers { 0 };
    /** Counts the records of one node that the queue has handled (sent or not) and delivered. */
    std::atomic<void*> watched { nullptr };
    std::atomic<int> watchedDeliveries { 0 };
};

/** Gives every parameter of every synchronised node a value of its own, so that a copy
    that misses or mixes up a node shows. */
void scramble (Croot& root, unsigned seed = 12345)
{
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };

    auto scrambleParam = [&] (Cnode* node) {
        auto* p = static_cast<Cparam*> (node);
        if (p->getKind() == KindString)
        {
            std::string text ("n"); // appended to: GCC 12 at -O3 warns of a literal plus a string falsely
            text += std::to_string (next() % 1000);
            p->parseText (text.c_str(), (int) text.size());
            return;
        }
        const int span = p->getMaxValue() - p->getMinValue() + 1;
        if (span > 1)
            p->setValue (p->getMinValue() + (int) (next() % (unsigned) span));
    };

    for (const auto& path : gSyncNodePaths)
    {
        auto* node = root.findPath (path.c_str() + 1);
        if (node == nullptr)
            continue;
        if (node->isParam())
        {
            scrambleParam (node);
            continue;
        }
        for (auto* c = node->firstChild(); c != node; c = c->nextSibling())
            if (c->isParam())
                scrambleParam (c);
    }
}

/** Runs the message loop as the default window does and notes the progress it would show. */
struct ProgressRecorder : TransferProgressUi
{
    void showTransfer (osc::OscCom& transfer) override
    {
        while (transfer.isThreadRunning())
        {
            const double p = transfer.getProgress();
            if (p == 0.0 && highest > 0.0)
                break; // the end steps have reset it
            rising = rising && p >= highest;
            highest = std::max (highest, p);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
        }
        transfer.waitForThreadToExit (-1);
    }
    double highest = 0.0;
    bool rising = true;
};

/** The argument of every logged message with this address (from the `from`th logged on), a
    resend counted once. */
std::vector<std::string> requestsTo (const FakeConsole& console, const char* address, size_t from = 0)
{
    std::vector<std::string> requests;
    const auto log = console.getLog();
    for (size_t i = from; i < log.size(); ++i)
        if (const auto& r = log[i]; r.address == address)
        {
            const auto argument = r.arguments.isEmpty() ? std::string() : r.arguments[0].toStdString();
            if (requests.empty() || requests.back() != argument)
                requests.push_back (argument);
        }
    return requests;
}

/** Where the first message with this address (and argument, when given) is in the log; -1 when none. */

int logPosition (const FakeConsole& console, const char* address, const char* argument = nullptr)
{
    const auto log = console.getLog();
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].address == address && (argument == nullptr || (! log[i].arguments.isEmpty() && log[i].arguments[0] == argument)))
            return (int) i;
    return -1;
}

std::vector<std::string> pathsWithoutSlash()
{
    std::vector<std::string> paths;
    for (const auto& p : gSyncNodePaths)
        paths.push_back (p.substr (1));
    return paths;
}

class TransferTest : public ConsoleLinkTest
{
protected:
    explicit TransferTest (int n) : ConsoleLinkTest (n) {}

    void SetUp() override
    {
        ASSERT_TRUE (console.isBound());
        linkToConsole();
        com->connected = 1;

        queue = std::make_unique<CmessageQueue> (&markers);
        queue->startThread();
    }

    void TearDown() override
    {
        closeLink();
        queue.reset();
        ConsoleLinkTest::TearDown();
    }

    void setDirection (int toConsole) { root->guiprefs->syncdir->setValue (toConsole); }

    /** Waits until the change queue has applied every answer that arrived so far. */
    void drainQueue()
    {
        const int before = markers.markers.load();
        queue->push ({ ChangeTick, 0, 0, &markers }, false);
        ASSERT_TRUE (dispatchUntil ([&] { return markers.markers.load() > before; }));
    }

    Cparam* syncFlag() const { return local->setup->network->sync; }

    MarkerListener markers;
    std::unique_ptr<CmessageQueue> queue;
};

template <int N>
class TransferOn : public TransferTest
{
protected:
    TransferOn() : TransferTest (N) {}
};

using AnswerOnArrival = TransferOn<loopback::host ("AnswerOnArrival")>;

TEST_F (AnswerOnArrival, CompletesTheRequestWithoutWaitingForTheMessageLoop)
{
    console.setNodeText ("ch/01/mix", "/ch/01/mix ON -oo OFF +0 OFF -oo");
    ASSERT_TRUE (com->prepareNodeRequest ("/ch/01/mix"));
    ASSERT_TRUE (sendPendingRequest());

    // No message is dispatched here: the receive thread itself matched the answer.
    const auto start = juce::Time::getMillisecondCounter();
    while (gRequestPending.load() != 0 && juce::Time::getMillisecondCounter() - start < (juce::uint32) patientWaitMs)
        juce::Thread::sleep (1);
    EXPECT_EQ (0, (int) gRequestPending.load());

    // The answer still reaches the tree through the message thread and the queue.
    auto* on = static_cast<Cparam*> (root->findPath ("ch/01/mix/on"));
    on->setValue (0);
    EXPECT_TRUE (dispatchUntil ([on] { return on->getValue() == 1; }));
}

/** A request, what was asked before it and the answers that arrive while it waits. */
struct Ask
{
    const char* address = nullptr; // "/node" with a path, "/" with a line of text; null: nothing asked
    const char* argument = nullptr;
    int sends = 0;
    const char* answer = nullptr; // the answer that arrived for it: "/" answers a line, else a node reply's text; null: none
};

struct MatchCase
{
    const char* name;
    Ask before;
    Ask request;
    struct
    {
        const char* text = nullptr; // as an answer above
        bool answers = false;       // the request no longer waits once it arrived
    } replies[2];
};

using AnswerMatching = TransferOn<loopback::host ("AnswerMatching")>;

TEST_F (AnswerMatching, AnAnswerCountsOnlyForTheRequestItAnswersOnceItWentOut)
{
    const MatchCase cases[] = {
        { "the node asked for", {}, { "/node", "ch/01/mix", 1 }, { { "/ch/01/mix ON -oo", true } } },
        { "a node inside the one asked for", {}, { "/node", "ch/02", 1 }, { { "/ch/02/mix ON -oo", true } } },
        { "a node whose name begins with the one asked for", {}, { "/node", "ch/03", 1 },
          { { "/ch/030 ON", false }, { "/ch/03/mix ON -oo", true } } },
        { "the node around the one asked for", {}, { "/node", "ch/04/mix/01", 1 }, { { "/ch/04/mix ON -oo", false } } },
        { "a repeated answer to the node asked just before, which lies inside this one",
          { "/node", "config/lumera/grpname", 2, "/config/lumera/grpname a" },
          { "/node", "config/lumera", 1 },
          { { "/config/lumera/grpname a", false }, { "/config/lumera %0000 0 2", true } } },
        { "a node inside the node asked just before", { "/node", "ch/09/eq", 2, "/ch/09/eq ON" }, { "/node", "ch/09/eq/1", 1 },
          { { "/ch/09/eq/1 PEQ 1k000 +0.00 2.0", true } } },
        { "a late answer to a node asked for and given up (the model asking for another)",
          { "/node", "ch/05/mix/01", 1, nullptr },
          { "/node", "ch/05/mix", 1 },
          { { "/ch/05/mix/01 ON -oo", false }, { "/ch/05/mix ON -oo", true } } },
        { "an answer to a line before the line went out", {}, { "/", "ch/06/mix ON -oo", 0 }, { { "/", false } } },
        { "a repeated answer to the line before", { "/", "ch/07/mix ON -oo", 2, "/" }, { "/", "ch/08/mix ON -oo", 1 },
          { { "/", false }, { "/", true } } },
    };

    // Nothing is answered but what the test sends.
    console.setAnswering (false);
    console.setEditorTarget ("127.0.0.1", gUdpConnection->getLocalPort());
    const auto arrive = [this] (const char* text) {
        const auto bytes = std::strcmp (text, "/") == 0 ? oscMessage ("/") : oscMessage ("node", (std::string (text) + "\n").c_str());
        const int posted = gUdpConnection->getPostedCount();
        ASSERT_TRUE (console.sendRaw (bytes.data(), (int) bytes.size()));
        ASSERT_TRUE (dispatchUntil ([posted] { return gUdpConnection->getPostedCount() > posted; }));
        ASSERT_TRUE (flushMessages()); // the message thread has handled it too
    };
    const auto ask = [this] (const Ask& a) {
        if (std::strcmp (a.address, "/node") == 0)
            ASSERT_TRUE (com->prepareNodeRequest (a.argument));
        else
        {
            const juce::ScopedLock lock (gRequestLock);
            com->completePendingRequest();
            ASSERT_TRUE (installPendingRequest (*com, a.address, a.argument));
        }
        for (int i = 0; i < a.sends; ++i)
            ASSERT_TRUE (sendPendingRequest());
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        {
            const juce::ScopedLock lock (gRequestLock);
            com->completePendingRequest();
        }
        if (c.before.address != nullptr)
        {
            ask (c.before);
            if (c.before.answer != nullptr)
                arrive (c.before.answer);
            ASSERT_EQ (c.before.answer == nullptr ? 1 : 0, (int) gRequestPending.load());
        }
        ask (c.request);
        for (const auto& reply : c.replies)
            if (reply.text != nullptr)
            {
                arrive (reply.text);
                EXPECT_EQ (reply.answers ? 0 : 1, (int) gRequestPending.load()) << reply.text;
            }
    }
}

using ConsoleToComputer = TransferOn<loopback::host ("ConsoleToComputer")>;

TEST_F (ConsoleToComputer, AsksForEveryNodeInOrderAndEndsWithTheSameState)
{
    Croot consoleState;
    consoleState.buildPaths();
    consoleState.resolveSettings();
    scramble (consoleState);
    settleThroughText (consoleState);
    loadSynchronisedState (console, consoleState);
    setDirection (0);
    // Units the copy re-types ask for their parameters again, but the copy brings those itself.
    int retyped = 0;
    for (int u = 0; u < Croot::fxUnitCount; ++u)
        retyped += consoleState.fxUnits[u]->type->getValue() != root->fxUnits[u]->type->getValue();
    ASSERT_GT (retyped, 0);
    clearNodeRequests();

    ProgressRecorder window;
    com->setTransferUi (&window);
    ASSERT_TRUE (com->runTransfer());
    settleLog (console);
    EXPECT_FALSE (com->isThreadRunning());
    EXPECT_NEAR (2120.0 / 2127.0, window.highest, 1e-6) << "progress every ten items";
    EXPECT_TRUE (window.rising);

    auto expected = pathsWithoutSlash();
    expected.push_back ("-prefs/card");
    EXPECT_EQ (expected, requestsTo (console, "/node"));
    EXPECT_EQ (SyncNodePathTable::count, gSyncProgressCount.load());

    const int card = logPosition (console, "/node", "-prefs/card");
    const int showdump = logPosition (console, "/showdump");
    EXPECT_LT (card, showdump);
    EXPECT_LT (showdump, logPosition (console, "/batchsubscribe")) << "main meters after the copy";

    // Every answer is queued as a text job by now; the last line lands in a later turn.
    drainQueue();
    const auto consoleLines = synchronisedStateOf (console);
    EXPECT_TRUE (dispatchUntil ([&] { return synchronisedStateOf (*root) == consoleLines; }));
    EXPECT_EQ (consoleLines, synchronisedStateOf (*root));
    std::string editorDump, consoleDump;
    root->dumpText (editorDump, 0);
    consoleState.dumpText (consoleDump, 0);
    EXPECT_EQ (consoleDump, editorDump);

    EXPECT_FALSE (hasNodeRequestWaiting()) << "no request for parameters the copy brought";
    EXPECT_EQ ("", local->nodereqeuest->textCopy());

    EXPECT_EQ (1, syncFlag()->getValue());
    EXPECT_EQ (0.0, com->getProgress());
    EXPECT_EQ (0, (int) gRequestPending.load());
    EXPECT_EQ (0, (int) com->showdumpAfterTransfer.load());
}

using DroppedAnswer = TransferOn<loopback::host ("DroppedAnswer")>;

TEST_F (DroppedAnswer, IsAskedForAgainAboutHalfASecondLater)
{
    Croot consoleState;
    consoleState.buildPaths();
    loadSynchronisedState (console, consoleState);
    setDirection (0);

    std::atomic<int> seen { 0 };
    std::atomic<int> otherRequestsBetween { 0 }, afterAgain { 0 };
    console.setRequestHook ([&] (const OscMessageView& m) {
        const bool isTarget = std::strcmp (m.getAddress(), "/node") == 0 && m.hasStringArguments (1)
                              && std::strcmp (m[0].text, "ch/02/eq/3") == 0;
        if (isTarget && seen++ == 0)
            return false; // this answer is lost
        if (isTarget)
            return true; // asked again: answered
        if (seen.load() == 1)
            ++otherRequestsBetween;
        else if (seen.load() == 2 && ++afterAgain == 3)
            com->cancelTransfer();
        return true;
    });

    ASSERT_TRUE (com->runTransfer());
    settleLog (console);

    EXPECT_EQ (2, seen.load());
    EXPECT_EQ (0, otherRequestsBetween.load()) << "nothing else is asked while a request waits";
    // The resend waits about half a second; the benchmarks, not this test, look at times.
    const auto requests = requestsTo (console, "/node");
    ASSERT_GE (requests.size(), 5u);
    const auto& paths = pathsWithoutSlash();
    EXPECT_EQ (std::vector<std::string> (paths.begin(), paths.begin() + (long) requests.size() - 1),
               std::vector<std::string> (requests.begin(), requests.end() - 1));
}

using Cancel = TransferOn<loopback::host ("Cancel")>;

TEST_F (Cancel, EndsTheCopyWithShowdumpMainMetersAndSyncOff)
{
    syncFlag()->setValue (1);
    setDirection (0);

    // The console knows nothing: the first request waits until the user cancels.
    std::atomic<bool> cancelled { false };
    console.setRequestHook ([&] (const OscMessageView& m) {
        if (std::strcmp (m.getAddress(), "/node") == 0 && ! cancelled.exchange (true))
            com->cancelTransfer();
        return true;
    });

    ASSERT_TRUE (com->runTransfer());
    settleLog (console);

    EXPECT_EQ (0, syncFlag()->getValue());
    EXPECT_NE (-1, logPosition (console, "/showdump"));
    EXPECT_LT (logPosition (console, "/showdump"), logPosition (console, "/batchsubscribe"));
    EXPECT_EQ (1, (int) requestsTo (console, "/node").size() - 1) << "only the card settings after the cancel";
    EXPECT_EQ (0, (int) gRequestPending.load());
}

/** Runs the message loop while the transfer runs, as the window does; a transfer still running
    after the patient bound is cancelled, so that a wait that never ends fails the test. */
struct BoundedWindow : TransferProgressUi
{
    void showTransfer (osc::OscCom& transfer) override
    {
        endedByItself = dispatchMessagesUntil ([&] { return ! transfer.isThreadRunning(); });
        if (! endedByItself)
            transfer.cancelTransfer();
        transfer.waitForThreadToExit (-1);
    }
    bool endedByItself = false;
};

/** An exchange of the transfer that waits for an answer the console holds back. */
struct HeldExchange
{
    const char* name;
    int direction; // syncdirection: 0 from the console, 1 to it
    bool cardLists; // the card recorder's lists after an upload, not a copy
    const char* address;
    const char* heldArgumentStart; // the request whose answer is held
};

using Disconnect = TransferOn<loopback::host ("Disconnect")>;

TEST_F (Disconnect, EndsEveryExchangeWaitingForTheConsoleAndNothingIsAskedAfter)
{
    const HeldExchange exchanges[] = {
        { "copy from the console", 0, false, "/node", "ch/02/eq/3" },
        { "copy to the console", 1, false, "/", "ch/02/eq/3 " },
        { "card recorder's sessions", 0, true, "/node", "-urec/session/002" },
    };
    for (const auto& e : exchanges)
    {
        SCOPED_TRACE (e.name);
        com->connected = 1;
        Croot consoleState;
        consoleState.buildPaths();
        loadSynchronisedState (console, consoleState);
        setDirection (e.direction);
        syncFlag()->setValue (1);
        root->stat->xcardtype->setValue (e.cardLists ? 12 : 0);
        root->urec->sessionmax->setValue (3);
        for (const char* path : { "-urec/session/001", "-urec/session/002", "-urec/session/003" })
            console.setNodeText (path, juce::String ("/") + path + " \"x\"");

        // Once the held request has been asked for again, the connection ends (as the page's
        // Disconnect or the watchdog ends it).
        std::atomic<int> asked { 0 };
        std::atomic<int> logAtDisconnect { -1 };
        console.setRequestHook ([&] (const OscMessageView& m) {
            const bool held = std::strcmp (m.getAddress(), e.address) == 0 && m.hasStringArguments (1)
                              && juce::String (m[0].text).startsWith (e.heldArgumentStart);
            if (held && ++asked == 2)
                juce::MessageManager::callAsync ([&] {
                    disconnectConsole();
                    logAtDisconnect = console.getLogSize();
                });
            return ! held;
        });

        BoundedWindow window;
        com->setTransferUi (&window);
        const bool ran = e.cardLists ? startTextUpload (new char[4] { '/', 'a', ' ', '1' }, 4) : com->runTransfer();
        ASSERT_TRUE (ran);
        EXPECT_TRUE (window.endedByItself) << "the transfer ended with the connection";
        settleLog (console);
        ASSERT_TRUE (flushMessages());
        ASSERT_GE (logAtDisconnect.load(), 0);

        EXPECT_EQ (0, syncFlag()->getValue()) << "ended as not made";
        EXPECT_EQ (0, (int) gRequestPending.load());
        const auto log = console.getLog();
        for (size_t i = (size_t) logAtDisconnect.load(); i < log.size(); ++i)
            EXPECT_TRUE (log[i].address == "/unsubscribe" || log[i].address.isEmpty())
                << "sent to the lost console: " << log[i].address << " " << log[i].arguments.joinIntoString (" ");
        console.setRequestHook ({});
        com->setTransferUi (nullptr);
    }
}

using LostAndBack = TransferOn<loopback::host ("LostAndBack")>;

// The console falls silent in a copy to it, the line it left unanswered sent again and again,
// and the connection is declared lost; it answers again, and the program connects and copies
// once more: what the lost connection still owed is no answer of the new one's. Taken for the
// first line's answers, those would have it sent once more than the lost line was; a machine
// slow to carry the first answer has it sent again only every half second.
TEST_F (LostAndBack, TheCopyAfterAReconnectionTakesItsFirstLinesFirstAnswer)
{
    scramble (*root);
    setDirection (1);
    constexpr int sendingsBeforeTheLoss = 8;
    std::atomic<int> asked { 0 };
    console.setRequestHook ([&] (const OscMessageView& m) {
        if (std::strcmp (m.getAddress(), "/") != 0 || ! m.hasStringArguments (1) || std::strncmp (m[0].text, "ch/02/mix/05 ", 13) != 0)
            return true;
        if (++asked == sendingsBeforeTheLoss)
            juce::MessageManager::callAsync ([] { disconnectConsole(); }); // as the watchdog ends it
        return false; // silent from this line on
    });
    BoundedWindow window;
    com->setTransferUi (&window);
    ASSERT_TRUE (com->runTransfer());
    ASSERT_TRUE (window.endedByItself) << "the copy ended with the connection";
    ASSERT_EQ (0, (int) com->connected.load());
    settleLog (console);

    console.setRequestHook ({});
    ++com->connectionNumber;
    com->connected = 1;
    const auto start = (size_t) console.getLogSize();
    ASSERT_TRUE (com->runTransfer());
    EXPECT_TRUE (window.endedByItself);
    com->setTransferUi (nullptr);
    settleLog (console);

    const auto first = juce::String (synchronisedLine (*root, gSyncNodePaths[0]).substr (1) + "\n");
    const auto log = console.getLog();
    const auto sendings = std::count_if (log.begin() + (long) start, log.end(), [&] (const FakeConsole::Received& r) {
        return r.address == "/" && ! r.arguments.isEmpty() && r.arguments[0] == first;
    });
    EXPECT_LT (sendings, asked.load() + 1) << "the new copy's first line, against the lost line's " << asked.load() << " sendings";
    EXPECT_GE (sendings, 1);
    EXPECT_EQ (std::vector<std::string>(), nodesDiffering (console, *root)) << "the console holds every value sent";
}

/** What the console's own desk moves while a copy runs: as the copy's request for the node `at`
    reaches it (or, `onTheNext`, the request after that one), before it is answered, the
    console moves the fader of the strip mix `moved`. Whose value both sides then hold: the
    console's move when it came after the copy passed the node, the program's line when the
    line came after it; either, as long as both sides hold it, when the program may have taken
    the move in before it read the line. */
struct ConsoleMove
{
    enum Kept { move, line, either };
    const char* at;
    bool onTheNext;
    const char* moved;
    Kept kept;
};

struct CopyWithMoves
{
    const char* name;
    int direction;
    std::vector<ConsoleMove> moves;
};

class ConsoleMoves : public TransferOn<loopback::host ("ConsoleMoves")>
{
protected:
    /** Whether the parameter takes `value` back from its node's line: a move the console
        reports by value and a copy carries as text then end the same on both sides. */
    static bool readsBackAs (Croot& scratch, const char* path, int value)
    {
        auto* param = static_cast<Cparam*> (scratch.findPath (path));
        param->setValue (value);
        const auto line = synchronisedLine (scratch, param->getParent()->getPath());
        param->setValue (param->getMinValue() == value ? param->getMaxValue() : param->getMinValue());
        Cnode* context = &scratch;
        scratch.applyTextLine (line.c_str(), &context);
        return param->getValue() == value;
    }

    /** The console's hook: each move made once, when its request comes. */
    std::function<bool (const OscMessageView&)> moveAt (const CopyWithMoves& copy, Croot& scratch, std::vector<int>& values,
                                                        std::atomic<int>& made, std::atomic<int>& told)
    {
        auto seen = std::make_shared<std::vector<int>> (copy.moves.size(), 0); // the console's thread alone
        const char* address = copy.direction == 1 ? "/" : "/node";
        return [this, &copy, &scratch, &values, &made, &told, seen, address] (const OscMessageView& m) {
            if (std::strcmp (m.getAddress(), address) != 0 || ! m.hasStringArguments (1))
                return true;
            const std::string text (m[0].text, (size_t) m[0].textLength);
            const std::string asked = text.substr (0, text.find (' '));
            for (size_t i = 0; i < copy.moves.size(); ++i)
            {
                const auto& move = copy.moves[i];
                auto& phase = (*seen)[i];
                if (phase == 0 && asked == move.at)
                    phase = move.onTheNext ? 1 : 2;
                else if (phase == 1 && asked != move.at)
                    phase = 2;
                if (phase != 2)
                    continue;
                phase = 3;
                ++made;
                if (changeOnConsole (console, scratch, (std::string (move.moved) + "/fader").c_str(), values[i]))
                    ++told;
            }
            return true;
        };
    }
};

// The console's desk moves faders while a copy runs, in either direction, from the first moment
// of the connection: the program asks for the console's changes as it connects, takes in what
// the console reported before it reads a line to send, asks again for a node the console changed
// before taking its line in, and applies a change the console made after answering a node after
// that answer. Both sides then hold the same value on every node, the later change kept.
TEST_F (ConsoleMoves, BothSidesHoldTheLaterChangeOnEveryNodeAfterACopyFromTheFirstMomentOfTheConnection)
{
    const CopyWithMoves copies[] = {
        { "to the console",
          1,
          { { "ch/05/mix", false, "ch/05/mix", ConsoleMove::line },
            { "ch/05/mix", false, "ch/01/mix", ConsoleMove::move },
            { "ch/05/mix", false, "ch/20/mix", ConsoleMove::either },
            { "ch/07/mix", true, "ch/07/mix", ConsoleMove::move } } },
        { "from the console",
          0,
          { { "ch/05/mix", false, "ch/05/mix", ConsoleMove::move },
            { "ch/05/mix", false, "ch/01/mix", ConsoleMove::move },
            { "ch/05/mix", false, "ch/20/mix", ConsoleMove::move },
            { "ch/07/mix", true, "ch/07/mix", ConsoleMove::move } } },
    };

    unsigned seed = 7;
    for (const auto& copy : copies)
    {
        SCOPED_TRACE (copy.name);
        // Each side its own values; the moves to values neither holds.
        scramble (*root, ++seed);
        Croot consoleState;
        consoleState.buildPaths();
        consoleState.resolveSettings();
        scramble (consoleState, ++seed);
        settleThroughText (consoleState);
        loadSynchronisedState (console, consoleState);
        std::vector<int> values, programs;
        Croot scratch;
        scratch.buildPaths();
        for (const auto& move : copy.moves)
        {
            const auto path = std::string (move.moved) + "/fader";
            const int mine = static_cast<Cparam*> (root->findPath (path.c_str()))->getValue();
            const int theirs = static_cast<Cparam*> (consoleState.findPath (path.c_str()))->getValue();
            int value = 100;
            while (value == mine || value == theirs || ! readsBackAs (scratch, path.c_str(), value))
                value += 7;
            values.push_back (value);
            programs.push_back (mine);
        }

        // Connected as the connection page connects, and the copy started at once, as Auto Sync
        // starts it.
        setDirection (copy.direction);
        if (com->connected.load())
            disconnectConsole();
        std::atomic<int> made { 0 }, told { 0 };
        console.setRequestHook (moveAt (copy, scratch, values, made, told));
        onConsoleConnected();
        BoundedWindow window;
        com->setTransferUi (&window);
        ASSERT_TRUE (com->runTransfer());
        EXPECT_TRUE (window.endedByItself);
        com->setTransferUi (nullptr);
        console.setRequestHook ({});
        EXPECT_EQ ((int) copy.moves.size(), made.load());
        EXPECT_EQ (made.load(), told.load()) << "the console told the program of each move";

        drainQueue();
        EXPECT_TRUE (dispatchUntil ([&] { return nodesDiffering (console, *root).empty(); }));
        EXPECT_EQ (std::vector<std::string>(), nodesDiffering (console, *root)) << "both sides hold the same";
        for (size_t i = 0; i < copy.moves.size(); ++i)
        {
            const auto& move = copy.moves[i];
            const int held = static_cast<Cparam*> (root->findPath ((std::string (move.moved) + "/fader").c_str()))->getValue();
            if (move.kept == ConsoleMove::move)
            {
                EXPECT_EQ (values[i], held) << move.moved << " moved at " << move.at << ": the console's move came later";
            }
            else if (move.kept == ConsoleMove::line)
            {
                EXPECT_EQ (programs[i], held) << move.moved << " moved at " << move.at << ": the program's line came later";
            }
        }
    }
}

using NotConnected = TransferOn<loopback::host ("TransferNotConnected")>;

// A transfer asked for while no console is connected (an answer given after the connection
// ended, a click that came late): none starts, nothing is sent, and no copy is counted as made.
TEST_F (NotConnected, ATransferAskedForStartsNothingSendsNothingAndCountsNothingMade)
{
    com->connected = 0;
    struct Ask
    {
        const char* name;
        int direction;
        bool upload;
    };
    for (const auto& ask : { Ask { "copy from the console", 0, false }, Ask { "copy to the console", 1, false },
                             Ask { "text upload", 0, true } })
    {
        SCOPED_TRACE (ask.name);
        setDirection (ask.direction);
        syncFlag()->setValue (0);
        const int sent = gUdpConnection->getSentCount();

        const bool started = ask.upload ? startTextUpload (new char[4] { '/', 'a', ' ', '1' }, 4) : com->runTransfer();
        EXPECT_FALSE (started);
        EXPECT_FALSE (com->isThreadRunning());
        drainQueue();
        EXPECT_EQ (0, syncFlag()->getValue()) << "nothing counted as made";
        EXPECT_EQ (sent, gUdpConnection->getSentCount()) << "nothing sent";
        EXPECT_EQ (nullptr, gUploadBuffer);
    }
}

using ComputerToConsole = TransferOn<loopback::host ("ComputerToConsole")>;

TEST_F (ComputerToConsole, LeavesTheConsoleHoldingTheEditorsState)
{
    scramble (*root);
    setDirection (1);

    ASSERT_TRUE (com->runTransfer());
    settleLog (console);

    const auto log = console.getLog();
    ASSERT_FALSE (log.empty());
    EXPECT_EQ ("/-action/undopt", log.front().address);

    // Every node whose line fits is sent once, in order; the console then holds the
    // editor's lines.
    std::vector<std::string> expected;
    for (const auto& path : gSyncNodePaths)
    {
        const auto line = synchronisedLine (*root, path.c_str());
        if (! line.empty() && line.size() < 511)
            expected.push_back (line.substr (1) + "\n");
    }
    EXPECT_EQ ((size_t) gSyncNodePaths.size(), expected.size()) << "every synchronised node fits a line";
    EXPECT_EQ (expected, requestsTo (console, "/"));
    EXPECT_EQ (synchronisedStateOf (*root), synchronisedStateOf (console));

    // The hidden show and preference values follow, then "/showdump".
    const int showdump = logPosition (console, "/showdump");
    ASSERT_NE (-1, showdump);
    EXPECT_EQ ("/-prefs/card/ADATsync", log[(size_t) showdump - 1].address);
    EXPECT_EQ ("/-show/showfile/show/inputs", log[(size_t) showdump - 21].address);
    EXPECT_EQ (0, (int) com->ignorePanEchoes.load());
    EXPECT_EQ (1, syncFlag()->getValue());
}

/** The link disturbed for a moment in the middle of a copy, far shorter than the watchdog's
    wait, and the first request for the item after the disturbed one lost: each answer of the
    disturbed item comes late or all at once, or only the last asking is answered. An answer to
    the one counted for the other leaves that one never asked again; answers counted as due
    that never come must not hold up every item after. */
struct Disturbance
{
    const char* name;
    int stallMs; // the link stalls: what is sent meanwhile arrives at once when it ends
    int lateMs;  // every answer comes this late, from the item until the one after the next
    int cutMs;   // the link is cut: what is sent meanwhile is lost
};

const Disturbance disturbances[] = {
    { "stalled for 3 s", 3000, 0, 0 },
    { "answering 600 ms late", 0, 600, 0 },
    { "cut for 3 s", 0, 0, 3000 },
};

/** The console's request hook for a disturbance at `item`: the first word of the text argument
    of a request to `address`. */
std::function<bool (const OscMessageView&)> disturbAt (FakeConsole& console, const char* address, std::string item,
                                                       const Disturbance& d)
{
    struct Progress
    {
        int phase = 0; // 0 before the item, 1 at it, 2 once the next was lost, 3 after
        std::string next;
    };
    auto progress = std::make_shared<Progress>(); // the console's thread alone reads it
    return [&console, address, item, d, progress] (const OscMessageView& m) {
        if (std::strcmp (m.getAddress(), address) != 0 || ! m.hasStringArguments (1))
            return true;
        const std::string text (m[0].text, (size_t) m[0].textLength);
        const std::string asked = text.substr (0, text.find (' '));
        auto& p = *progress;
        if (p.phase == 0)
        {
            if (asked != item)
                return true;
            if (d.stallMs > 0)
                console.stallFor (d.stallMs);
            if (d.cutMs > 0)
                console.dropFor (d.cutMs);
            console.setAnswerDelay (d.lateMs);
            p.phase = 1;
            return true;
        }
        if (asked == item)
            return true;
        if (p.phase == 1)
        {
            p.next = asked;
            p.phase = 2;
            return false; // lost on the way
        }
        if (p.phase == 2 && asked != p.next)
        {
            console.setAnswerDelay (0);
            p.phase = 3;
        }
        return true;
    };
}

class ShortSilence : public TransferOn<loopback::host ("ShortSilence")>
{
protected:
    /** Runs a copy with the link disturbed at `item` (of requests to `address`); returns where
        the copy's messages begin in the console's log. */
    size_t copyDisturbedAt (const char* address, const char* item, const Disturbance& d)
    {
        const auto start = (size_t) console.getLogSize();
        console.setRequestHook (disturbAt (console, address, item, d));
        BoundedWindow window;
        com->setTransferUi (&window);
        EXPECT_TRUE (com->runTransfer());
        EXPECT_TRUE (window.endedByItself) << "the copy went on to its end";
        com->setTransferUi (nullptr);
        settleLog (console);
        console.setRequestHook ({});
        return start;
    }
};

TEST_F (ShortSilence, EveryLineOfACopyToTheConsoleReachesItAndItHoldsEveryValue)
{
    scramble (*root);
    setDirection (1);
    std::vector<std::string> lines;
    for (const auto& path : gSyncNodePaths)
        lines.push_back (synchronisedLine (*root, path.c_str()).substr (1) + "\n");

    for (const auto& d : disturbances)
    {
        SCOPED_TRACE (d.name);
        // The console holds its own values before the copy: a line that never reaches it shows.
        Croot before;
        before.buildPaths();
        loadSynchronisedState (console, before);
        const auto start = copyDisturbedAt ("/", "ch/02/mix/05", d);

        EXPECT_EQ (lines, requestsTo (console, "/", start)) << "every line, in order";
        EXPECT_EQ (std::vector<std::string>(), nodesDiffering (console, *root)) << "the console holds every value sent";
        EXPECT_EQ (1, syncFlag()->getValue());
    }
}

TEST_F (ShortSilence, EveryNodeOfACopyFromTheConsoleIsAskedForAndApplied)
{
    setDirection (0);
    auto paths = pathsWithoutSlash();
    paths.push_back ("-prefs/card");

    unsigned seed = 1;
    for (const auto& d : disturbances)
    {
        SCOPED_TRACE (d.name);
        // A state of its own for each copy, so that a node the copy does not apply shows. The
        // disturbed node lies inside the next one: its answers name a node the next one holds.
        Croot consoleState;
        consoleState.buildPaths();
        consoleState.resolveSettings();
        scramble (consoleState, ++seed);
        settleThroughText (consoleState);
        loadSynchronisedState (console, consoleState);
        clearNodeRequests();
        const auto start = copyDisturbedAt ("/node", "config/lumera/grpname", d);

        EXPECT_EQ (paths, requestsTo (console, "/node", start)) << "every node, in order";
        drainQueue();
        EXPECT_TRUE (dispatchUntil ([&] { return nodesDiffering (console, *root).empty(); }));
        EXPECT_EQ (std::vector<std::string>(), nodesDiffering (console, *root)) << "every node applied";
        EXPECT_EQ (1, syncFlag()->getValue());
    }
}

using PanEchoes = TransferOn<loopback::host ("PanEchoes")>;

TEST_F (PanEchoes, AreIgnoredWhileTheComputerSendsItsState)
{
    setDirection (1);
    auto* pan = static_cast<Cparam*> (root->findPath ("ch/05/mix/pan"));
    auto* fader = static_cast<Cparam*> (root->findPath ("ch/05/mix/fader"));
    ASSERT_NE (nullptr, pan);
    ASSERT_NE (nullptr, fader);
    pan->setValue (pan->getMinValue());
    fader->setValue (fader->getMinValue());

    // The console echoes the strip's pan and fader; the copy ends a few nodes later.
    std::atomic<int> afterEcho { -1 };
    console.setRequestHook ([&] (const OscMessageView& m) {
        if (std::strcmp (m.getAddress(), "/") != 0 || ! m.hasStringArguments (1))
            return true;
        if (std::strncmp (m[0].text, "ch/05/mix ", 10) == 0)
        {
            console.sendFloat ("/ch/05/mix/pan", 1.0f);
            console.sendFloat ("/ch/05/mix/fader", 1.0f);
            afterEcho = 0;
        }
        else if (afterEcho.load() >= 0 && ++afterEcho == 5)
        {
            com->cancelTransfer();
        }
        return true;
    });

    ASSERT_TRUE (com->runTransfer());
    settleLog (console);
    drainQueue();
    // The fader's echo came after the pan's: once it is applied, the pan's was handled.
    EXPECT_TRUE (dispatchUntil ([fader] { return fader->getValue() == fader->getMaxValue(); })) << "other messages are applied";
    EXPECT_EQ (pan->getMinValue(), pan->getValue()) << "the echo of a pan is dropped";
    EXPECT_EQ (0, (int) com->ignorePanEchoes.load());

    // After the copy a pan from the console counts again.
    console.sendFloat ("/ch/05/mix/pan", 1.0f);
    EXPECT_TRUE (dispatchUntil ([&] { return pan->getValue() == pan->getMaxValue(); }));
}

using Upload = TransferOn<loopback::host ("Upload")>;

TEST_F (Upload, SendsTheLinesThatStartWithASlash)
{
    const char text[] = "/ch/01/mix/fader 0.75\n# a comment\n\nnot a node\r\n/ch/02/mix/on ON";
    auto* copy = new char[sizeof (text) - 1];
    std::memcpy (copy, text, sizeof (text) - 1);

    ASSERT_TRUE (startTextUpload (copy, (int) sizeof (text) - 1));
    settleLog (console);

    const std::vector<std::string> expected = { "ch/01/mix/fader 0.75", "ch/02/mix/on ON" };
    EXPECT_EQ (expected, requestsTo (console, "/"));
    EXPECT_EQ (-1, logPosition (console, "/showdump")) << "an upload is not a full copy";
    EXPECT_EQ (-1, logPosition (console, "/node"));
    EXPECT_EQ (0, local->setup->nodedata->getValue());
    EXPECT_EQ (nullptr, gUploadBuffer);

    // Not connected: the text is freed and nothing runs.
    com->connected = 0;
    EXPECT_FALSE (startTextUpload (new char[4] { '/', 'a', ' ', '1' }, 4));
    EXPECT_EQ (2u, requestsTo (console, "/").size());
}

using HeadampTrims = TransferOn<loopback::host ("HeadampTrims")>;

TEST_F (HeadampTrims, AGainFromTheConsoleNeverSendsTheTrimBackOneFromTheEditorDoes)
{
    // The queue as the program has it: local changes go to the console, then the rules run.
    LinkQueueServices services;
    queue = std::make_unique<CmessageQueue> (&markers, &services);
    queue->startThread();

    // Strip 1 takes local input 1, whose head amplifier re-posts the strip's trim.
    auto param = [this] (const char* path) { return static_cast<Cparam*> (root->findPath (path)); };
    param ("ch/01/config/source")->setValue (1);
    auto* gain = param ("headamp/000/gain");
    auto* trim = param ("ch/01/preamp/trim");
    markers.watched = trim;

    // The console's node reply for the head amplifier: its trim record is handled, not sent.
    console.setNodeText ("headamp/000", "/headamp/000 +20.0 ON");
    ASSERT_TRUE (com->prepareNodeRequest ("headamp/000"));
    ASSERT_TRUE (sendPendingRequest());
    ASSERT_TRUE (dispatchUntil ([this] { return markers.watchedDeliveries.load() >= 1; }, patientWaitMs));
    EXPECT_FLOAT_EQ (20.0f, gain->toFloat());

    // A change after it reaches the console; whatever was sent before has arrived with it.
    param ("ch/02/mix/on")->setValue (1);
    ASSERT_TRUE (console.waitForAddress ("/ch/02/mix/on", patientWaitMs));
    EXPECT_EQ (0, console.countLogged ("/ch/01/preamp/trim")) << "the console's own gain came back as a trim";

    // The same gain moved in the editor: both it and the trim it re-posts go to the console.
    gain->parseText ("+30.0", 5);
    ASSERT_TRUE (console.waitForAddress ("/headamp/000/gain", patientWaitMs));
    EXPECT_EQ (1, console.countLogged ("/ch/01/preamp/trim")); // re-posted before the gain itself
    queue.reset();
}

using CardRecorder = TransferOn<loopback::host ("CardRecorder")>;

TEST_F (CardRecorder, SessionsAndMarkersAreAskedForAtTheEnd)
{
    root->stat->xcardtype->setValue (12);
    root->urec->sessionmax->setValue (3);
    root->urec->markermax->setValue (2);
    for (const char* path : { "-urec/session/001", "-urec/session/002", "-urec/session/003", "-urec/marker/001", "-urec/marker/002" })
        console.setNodeText (path, juce::String ("/") + path + " \"x\"");

    ASSERT_TRUE (startTextUpload (new char[4] { '/', 'a', ' ', '1' }, 4));

    const std::vector<std::string> expected = { "-urec/session/001", "-urec/session/002", "-urec/session/003",
                                                "-urec/marker/001", "-urec/marker/002" };
    EXPECT_EQ (expected, requestsTo (console, "/node"));
}

} // namespace
