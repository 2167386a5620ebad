// A console that falls silent in the middle of the copy that follows a connect. Once the link
// declares it lost, the copy ends as its Cancel ends it (its window closes, the copy counts as
// not made) and nothing asks the lost console for anything; when the console answers again, the
// program connects again as the user chose (by itself with Auto Connect, on "Try reconnect"
// without) and copies everything anew, in the direction the command line asked for, its progress
// shown. A console that only misses a few answers lets the copy go on where it was and end whole.
// A box the program asks while a copy's window shows stands above it, readable, with the keys.
// The whole program under the window manager against the fake console.
#include "app/TransferProgressWindow.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/SyncNodePaths.h"
#include "model/core/ParamText.h"
#include "model/local/LocalSetupNodes.h"
#include "tests/app/windows/ManagedProgram.h"
#include "tests/app/windows/ModalBoxes.h"
#include "tests/app/windows/WhileModal.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
/** The titles of the link's boxes about a lost connection (no translation is installed). */
constexpr const char* autoReconnectTitle = "    Lost connection!";
constexpr const char* reconnectQuestionTitle = "       Lost connection!";
/** The request of the copy the console falls silent at: one in the middle of it. */
constexpr int silentFromRequest = 101;

/** What happens while the console is silent. */
enum class Silence
{
    lost,                 // longer than the link's watchdog: the connection is declared lost
    lostAfterUserCancels, // the same, the user cancelling the stuck copy before the loss
    short_,               // a few answers missed, well within the watchdog's patience
};

struct LossCase
{
    const char* name;
    int host;
    bool computerToConsole; // "-p"; else "-x"
    bool autoConnect;       // the preference, stored by an earlier run
    Silence silence;
};

void PrintTo (const LossCase& c, std::ostream* out) { *out << c.name; }

/** The copy's request for one node: "/node" with its path (console to computer), or "/" with
    its line, whose path is the line's first word (computer to console). Empty for anything else. */
juce::String copiedPathOf (const FakeConsole::Received& message, bool computerToConsole)
{
    if (message.arguments.size() != 1)
        return {};
    if (! computerToConsole)
        return message.address == "/node" ? message.arguments[0] : juce::String();
    return message.address == "/" ? message.arguments[0].upToFirstOccurrenceOf (" ", false, false) : juce::String();
}

class ConsoleLostDuringCopyInProgram : public ManagedProgram, public ::testing::WithParamInterface<LossCase>
{
protected:
    juce::AlertWindow* copyWindow() { return content().getTransferWindow().getOpenWindow(); }
    bool copyEnded() { return copyWindow() == nullptr && ! gOscCom->isThreadRunning(); }

    /** The requests of the copy logged from `from` on (log positions), in order. */
    std::vector<juce::String> copyRequestsFrom (size_t from, size_t to = std::string::npos) const
    {
        std::vector<juce::String> paths;
        const auto log = console.getLog();
        for (size_t i = from; i < log.size() && i < to; ++i)
            if (auto path = copiedPathOf (log[i], GetParam().computerToConsole); path.isNotEmpty())
                paths.push_back (path);
        return paths;
    }

    /** Where the first message with this address from `from` on is in the log; the log's size when none. */
    size_t firstLogged (const juce::String& address, size_t from) const
    {
        const auto log = console.getLog();
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].address == address)
                return i;
        return log.size();
    }

    /** Every node a whole copy carries in this direction (the card settings asked for last). */
    std::set<juce::String> wholeCopy() const
    {
        std::set<juce::String> paths;
        for (const auto& path : gSyncNodePaths)
            if (! GetParam().computerToConsole || ! synchronisedLine (*gConsoleRoot, path.c_str() + 1).empty())
                paths.insert (juce::String (path.c_str() + 1));
        if (! GetParam().computerToConsole)
            paths.insert ("-prefs/card");
        return paths;
    }

    void SetUp() override
    {
        ManagedProgram::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE (manager.isRunning()) << "openbox runs on the test display (tools/install-deps installs it)";
        ASSERT_TRUE (console.isBound());
        console.setIdentity ("Stage", "KorvoC", "4.06");
        // Every node the copy asks for answered; two names the editor lacks.
        loadConsoleStateWith (console, { { "ch/01/config/name", "Kick" }, { "bus/03/config/name", "Wedges" } });
    }

    /** An earlier run kept the preference, then the program starts with "-i <console> -x" (or
        "-p"): it connects and copies without asking. The console falls silent as the copy asks
        for the node in its middle, and answers nothing more until the test lets it. Where the
        user cancels first, the console at first only leaves the copy unanswered and goes on
        sending its status, so that the link counts it lost only once the test has cancelled. */
    void startCopying()
    {
        console.setRequestHook ([this] (const OscMessageView& m) {
            FakeConsole::Received asked;
            asked.address = m.getAddress();
            if (m.hasStringArguments (1))
                asked.arguments.add (m[0].text);
            const bool copying = copiedPathOf (asked, GetParam().computerToConsole).isNotEmpty();
            if (copying && holdingCopy.load())
                return false;
            if (wentSilent.load() || ! copying || ++copyRequests < silentFromRequest)
                return true;
            silentAt = (size_t) console.getLogSize() - 1;
            if (GetParam().silence == Silence::lostAfterUserCancels)
                holdingCopy = true;
            else
                console.setSilent (true); // from the console's own thread: at once, this one unanswered
            wentSilent = true;
            return false;
        });
        if (GetParam().autoConnect)
        {
            ASSERT_NO_FATAL_FAILURE (start());
            prefs().autoconnect->setValue (1);
            quit();
        }
        open ({ "-i", console.getAddress(), GetParam().computerToConsole ? "-p" : "-x" });
    }

    /** The console fell silent in the middle of the copy, on the connection made at the start. */
    WhileModal::Step fallSilentMidCopy()
    {
        return { [this] { return wentSilent.load(); }, [this] { firstConnection = gOscCom->connectionNumber.load(); } };
    }

    /** The loss, the search and the console answering again; the program connects again as the
        preference or the user's answer says, and copies anew. */
    std::vector<WhileModal::Step> losingAndConnectingAgain()
    {
        std::vector<WhileModal::Step> steps;
        if (GetParam().silence == Silence::lostAfterUserCancels)
        {
            // The user gives up on the stuck copy before the link declares the console lost.
            steps.push_back ({ [this] {
                                  auto* cancel = copyWindow() != nullptr ? buttonOfBox (*copyWindow(), "Cancel") : nullptr;
                                  return cancel != nullptr && manager.showsWhole (*cancel);
                              },
                               [this] { manager.click (*buttonOfBox (*copyWindow(), "Cancel")); } });
            steps.push_back ({ [this] { return copyEnded(); },
                               [this] {
                                   EXPECT_TRUE (isConsoleConnected()) << "cancelled before the console counted as lost";
                                   holdingCopy = false;
                                   console.setSilent (true);
                               } });
        }
        steps.push_back ({ [] { return ! isConsoleConnected(); }, [this] { lostAt = (size_t) console.getLogSize(); } });
        steps.push_back ({ [this] { return copyEnded(); },
                           [] { EXPECT_EQ (0, gLocalRoot->setup->network->sync->getValue()) << "the copy ended as not made"; } });
        if (GetParam().autoConnect)
            steps.push_back ({ [] { return openBoxTitled (autoReconnectTitle) != nullptr; }, [] {} });
        else
            steps.push_back ({ [this] {
                                  auto* box = openBoxTitled (reconnectQuestionTitle);
                                  return box != nullptr && manager.showsWhole (*box);
                              },
                               [this] { manager.click (*buttonOfBox (*openBoxTitled (reconnectQuestionTitle), "Try reconnect")); } });
        // The program searches for a while (a probe every two seconds) before the console is back.
        steps.push_back ({ [this] { return console.countLogged ("/xinfo") >= probesBefore (lostAt) + 2; },
                           [this] { console.setSilent (false); } });
        steps.push_back ({ [this] { return isConsoleConnected() && gOscCom->connectionNumber.load() != firstConnection; },
                           [] {} });
        steps.push_back ({ [this] { return copyWindow() != nullptr; }, [] {} });
        steps.push_back ({ [this] { return copyEnded(); }, [] {} });
        return steps;
    }

    /** A few answers missed: the console answers again once the request it left unanswered
        was asked for twice more. */
    std::vector<WhileModal::Step> missingAFewAnswers()
    {
        return {
            { [this] {
                 const auto asked = copyRequestsFrom (silentAt);
                 return asked.size() >= 3 && asked[asked.size() - 3] == asked.back();
             },
              [this] { console.setSilent (false); } },
            { [this] { return copyEnded(); }, [] {} },
        };
    }

    int probesBefore (size_t position) const
    {
        int probes = 0;
        const auto log = console.getLog();
        for (size_t i = 0; i < position && i < log.size(); ++i)
            probes += log[i].address == "/xinfo" ? 1 : 0;
        return probes;
    }

    FakeConsole console { GetParam().host };
    const ScopedEnvironmentVariable probes { "ZENTA_EDIT_PROBE_ADDRESS", "127.0.0." + juce::String (GetParam().host) };
    uint32_t firstConnection = 0;
    std::atomic<int> copyRequests { 0 };
    std::atomic<bool> wentSilent { false };
    std::atomic<bool> holdingCopy { false }; // the copy's requests go unanswered, the rest as before
    std::atomic<size_t> silentAt { 0 };
    size_t lostAt = 0;
};

TEST_P (ConsoleLostDuringCopyInProgram, TheCopyEndsNothingAsksTheLostConsoleAndTheProgramConnectsAndCopiesAgain)
{
    const auto& c = GetParam();
    std::vector<WhileModal::Step> steps { fallSilentMidCopy() };
    for (auto& step : c.silence == Silence::short_ ? missingAFewAnswers() : losingAndConnectingAgain())
        steps.push_back (std::move (step));
    const auto stepCount = steps.size();
    WhileModal whileCopying (std::move (steps));

    ASSERT_NO_FATAL_FAILURE (startCopying());
    ASSERT_TRUE (dispatchUntil ([&] { return whileCopying.finished(); })) << whileCopying.stepsTaken() << " of " << stepCount << " steps";
    ASSERT_TRUE (settleRecords());

    EXPECT_TRUE (isConsoleConnected());
    EXPECT_EQ (1, gLocalRoot->setup->network->sync->getValue()) << "the last copy is whole";
    const auto whole = wholeCopy();
    if (c.silence == Silence::short_)
    {
        EXPECT_EQ (firstConnection, gOscCom->connectionNumber.load()) << "never lost, never connected again";
        const auto asked = copyRequestsFrom (0);
        EXPECT_EQ (whole, std::set<juce::String> (asked.begin(), asked.end())) << "the copy went on where it was, to its end";
    }
    else
    {
        // The search's first probe went out after the loss: from it on, until the console was
        // connected again, the program asked it for no node at all.
        const auto searching = firstLogged ("/xinfo", lostAt);
        const auto reconnected = firstLogged ("/status", searching);
        ASSERT_LT (reconnected, (size_t) console.getLogSize()) << "the program asked to connect again";
        EXPECT_EQ (0u, copyRequestsFrom (searching, reconnected).size()) << "a node asked for while not connected";

        const auto again = copyRequestsFrom (reconnected);
        EXPECT_EQ (whole, std::set<juce::String> (again.begin(), again.end())) << "the copy after the connection is whole";
    }

    // The copy's direction held on the connection made again.
    for (const char* path : { "ch/01/config", "bus/03/config" })
        EXPECT_EQ (console.getNodeText (path).toStdString(), synchronisedLine (*gConsoleRoot, path)) << path;
    EXPECT_EQ (c.computerToConsole ? "" : "Kick", static_cast<Cparam*> (gConsoleRoot->findPath ("ch/01/config/name"))->textCopy());
    EXPECT_EQ (nullptr, openBoxTitled (autoReconnectTitle)) << "the notice closed as the program connected again";
}

const LossCase lossCases[] = {
    { "AutoConnectConsoleToComputer", loopback::host ("ConsoleLostDuringCopy.AutoConnectFromConsole"), false, true, Silence::lost },
    { "AutoConnectComputerToConsole", loopback::host ("ConsoleLostDuringCopy.AutoConnectToConsole"), true, true, Silence::lost },
    { "TryReconnectConsoleToComputer", loopback::host ("ConsoleLostDuringCopy.TryReconnect"), false, false, Silence::lost },
    { "AutoConnectAfterTheUserCancelled", loopback::host ("ConsoleLostDuringCopy.UserCancelled"), false, true,
      Silence::lostAfterUserCancels },
    { "AFewAnswersMissed", loopback::host ("ConsoleLostDuringCopy.AFewAnswersMissed"), false, true, Silence::short_ },
};

INSTANTIATE_TEST_SUITE_P (Copies, ConsoleLostDuringCopyInProgram, ::testing::ValuesIn (lossCases),
                          [] (const auto& info) { return std::string (info.param.name); });

/** A box the link asks about the connection while a copy's window shows: it stands over the
    copy's window (both centred over the desk), where the user reads it, and has the keys; also
    once the framework has brought the program's boxes to the front again, as it does whenever a
    window of the program comes to the front while they are open (the desk laid out anew as the
    console is lost, a click on the desk). The copy waits meanwhile for an answer the console
    holds back. */
struct BoxOverTheCopy
{
    const char* name;
    int host;
    const char* title;
    const char* button; // the one the user clicks
    bool question;
};

void PrintTo (const BoxOverTheCopy& c, std::ostream* out) { *out << c.name; }

class BoxesOverTheCopyInProgram : public ManagedProgram, public ::testing::WithParamInterface<BoxOverTheCopy>
{
protected:
    /** Whether the console holds back its answer; read by its thread, so it outlives it. */
    std::atomic<bool> holding { true };
    FakeConsole console { GetParam().host };
    const ScopedEnvironmentVariable probes { "ZENTA_EDIT_PROBE_ADDRESS", console.getAddress() };
};

TEST_P (BoxesOverTheCopyInProgram, StandsAboveTheCopysWindowReadableWithTheKeys)
{
    const auto& c = GetParam();
    ASSERT_TRUE (manager.isRunning()) << "openbox runs on the test display (tools/install-deps installs it)";
    ASSERT_TRUE (console.isBound());
    loadConsoleStateWith (console, {});
    console.setRequestHook ([this] (const OscMessageView& m) {
        return ! (holding.load() && std::strcmp (m.getAddress(), "/node") == 0 && m.hasStringArguments (1)
                  && std::strcmp (m[0].text, "ch/05/config") == 0);
    });

    juce::Component::SafePointer<juce::AlertWindow> box;
    std::unique_ptr<RealWindowManager::ReadMark> read;
    bool answered = false;
    const auto copyWindow = [this] { return content().getTransferWindow().getOpenWindow(); };
    WhileModal whileCopying ({
        { [&] { return copyWindow() != nullptr && console.countLogged ("/node", "ch/05/config") >= 2; },
          [&] {
              // As the link asks when the console is found lost.
              auto* link = &gOscSub.load()->getUserInterface();
              if (c.question)
                  link->askOkCancel (c.title, "         Try to reconnect?", "Try reconnect", "Cancel", [&answered] (bool) { answered = true; });
              else
                  link->showNotice (c.title, "Auto reconnect is active.");
          } },
        { [&] {
             box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
             return box != nullptr && box->getName() == c.title && manager.isFramed (*box) && ! manager.placeOf (*box).isEmpty()
                    && manager.hasKeyboard (*box) && manager.handledAllAsked();
         },
          [&] {
              EXPECT_NE (copyWindow(), nullptr) << "the copy's window is still up beneath";
              EXPECT_TRUE (manager.showsWhole (*box)) << "nothing of the program lies over the box; at "
                                                      << manager.placeOf (*box).toString() << ", the copy's window at "
                                                      << manager.placeOf (*copyWindow()).toString();
              juce::ModalComponentManager::getInstance()->bringModalComponentsToFront();
          } },
        { [&] { return box != nullptr && manager.handledAllAsked(); },
          [&] { EXPECT_TRUE (manager.showsWhole (*box)) << "the box is still on top once the boxes were brought to the front again"; } },
        // The X server shows the box focused; the program hears of it with the events it reads
        // after that, so the test asks only once it has read them all.
        { [&] { return box != nullptr && manager.hasKeyboard (*box); }, [&] { read = manager.sendReadMark(); } },
        { [&] { return read->isRead(); },
          [&] {
              ASSERT_NE (box, nullptr);
              EXPECT_TRUE (box->hasKeyboardFocus (true)) << "the program gives the box the keys it has";
              for (auto* child : box->getChildren())
                  if (auto* b = dynamic_cast<juce::TextButton*> (child); b != nullptr && b->getButtonText() == c.button)
                      manager.click (*b);
          } },
        { [&] { return box == nullptr; }, [&] { holding = false; } },
        { [&] { return copyWindow() == nullptr && ! gOscCom->isThreadRunning(); }, [] {} },
    });

    open ({ "-i", console.getAddress(), "-x" });
    ASSERT_TRUE (dispatchUntil ([&] { return whileCopying.finished(); })) << whileCopying.stepsTaken() << " of 7 steps";
    EXPECT_EQ (c.question, answered);
    EXPECT_EQ (1, gLocalRoot->setup->network->sync->getValue()) << "the copy went on to its end";
}

const BoxOverTheCopy boxesOverTheCopy[] = {
    { "TheReconnectQuestion", loopback::host ("ConsoleLostDuringCopy.QuestionOverTheCopy"), reconnectQuestionTitle, "Try reconnect", true },
    { "TheAutoReconnectNotice", loopback::host ("ConsoleLostDuringCopy.NoticeOverTheCopy"), autoReconnectTitle, "OK", false },
};

INSTANTIATE_TEST_SUITE_P (Boxes, BoxesOverTheCopyInProgram, ::testing::ValuesIn (boxesOverTheCopy),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
