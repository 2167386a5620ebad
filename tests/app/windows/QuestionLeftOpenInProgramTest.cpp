// A question about the first copy that the user leaves open while the console falls silent past
// the watchdog and then answers again. The program goes on taking the console's answers whatever
// box is open, so "Try reconnect" connects again; the question of the connection that ended goes
// with it, nothing is copied or counted as made, and the connection made again asks anew. With
// the default settings (Auto Connect and Auto Sync off): the console an earlier run kept is
// offered with "Connect to" as the search finds it. The whole program under the window manager,
// with the program's own boxes, against the fake console.
#include "app/TransferProgressWindow.h"
#include "controls/dialogs/ModalDialogSteps.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "model/core/ParamText.h"
#include "model/local/LocalSetupNodes.h"
#include "tests/app/windows/ManagedProgram.h"
#include "tests/app/windows/ModalBoxes.h"
#include "tests/app/windows/WhileModal.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/ScopedEnvironmentVariable.h"

#include <string>
#include <vector>

namespace
{
/** The titles of the questions (no translation is installed): the first copy, its confirmation
    and the link's question after a lost connection. */
constexpr const char* firstCopyTitle = "Synchronize (recommended)";
constexpr const char* firstCopyConfirmationTitle = "Synchronize from PC";
constexpr const char* tryReconnectTitle = "       Lost connection!";

struct LeftOpenQuestion
{
    const char* name;
    int host;
    /** "PC -> Mixer" answered: "Synchronize from PC" is the question left open. */
    bool confirming;
};

void PrintTo (const LeftOpenQuestion& c, std::ostream* out) { *out << c.name; }

class QuestionLeftOpenInProgram : public ManagedProgram, public ::testing::WithParamInterface<LeftOpenQuestion>
{
protected:
    /** The box of that title is open, and the window manager shows it whole. */
    bool shows (const juce::String& title)
    {
        auto* box = openBoxTitled (title);
        return box != nullptr && box->isShowing() && manager.showsWhole (*box);
    }

    /** The button of that text in the box of that title, clicked through the window manager. */
    void answer (const juce::String& title, const juce::String& button)
    {
        auto* box = openBoxTitled (title);
        auto* clicked = box != nullptr ? buttonOfBox (*box, button) : nullptr;
        if (clicked == nullptr)
            return ADD_FAILURE() << "no button " << button << " in " << title;
        manager.click (*clicked);
    }

    /** Every request a copy makes, in either direction ("/node" with a path, "/" with a line). */
    int copyRequests() const { return console.countLogged ("/node") + console.countLogged ("/"); }

    FakeConsole console { GetParam().host };
    const ScopedEnvironmentVariable probes { "ZENTA_EDIT_PROBE_ADDRESS", console.getAddress() };
    ModalDialogSteps programDialogs; // the program's own boxes, as the application installs them
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, programDialogs };
};

TEST_P (QuestionLeftOpenInProgram, TheConsoleFoundAgainConnectsOnTryReconnectAndTheEndedConnectionsQuestionGoes)
{
    const auto& c = GetParam();
    ASSERT_TRUE (manager.isRunning()) << "openbox runs on the test display (tools/install-deps installs it)";
    ASSERT_TRUE (console.isBound());
    console.setIdentity ("Stage", "KorvoC", "4.06");
    loadConsoleStateWith (console, {}); // a copy would find every node answered

    // An earlier run connected to the console and keeps it; Auto Connect and Auto Sync stay off.
    ASSERT_NO_FATAL_FAILURE (start());
    setParamText (prefs().ipaddr, console.getAddress());
    quit();

    const juce::String leftOpen = c.confirming ? firstCopyConfirmationTitle : firstCopyTitle;
    uint32_t firstConnection = 0;
    int probesAtTheLoss = 0;
    std::vector<WhileModal::Step> steps {
        { [this] { return shows ("Connect to KorvoC"); }, [this] { answer ("Connect to KorvoC", "Connect"); } },
    };
    if (c.confirming)
        steps.push_back ({ [this] { return shows (firstCopyTitle); },
                           [this] { answer (firstCopyTitle, "PC -> Mixer"); } });
    steps.push_back ({ [this, leftOpen] { return shows (leftOpen); },
                       [&] {
                           // The user leaves the question open; the console falls silent.
                           firstConnection = gOscCom->connectionNumber.load();
                           console.setSilent (true);
                       } });
    steps.push_back ({ [] { return ! isConsoleConnected(); }, [&] { probesAtTheLoss = console.countLogged ("/xinfo"); } });
    steps.push_back ({ [this] { return shows (tryReconnectTitle); },
                       [this, leftOpen] {
                           EXPECT_EQ (nullptr, openBoxTitled (leftOpen)) << "the question of the connection that ended went with it";
                           answer (tryReconnectTitle, "Try reconnect");
                       } });
    // The program searches for a while (a probe every two seconds) before the console is back.
    steps.push_back ({ [&] { return console.countLogged ("/xinfo") >= probesAtTheLoss + 2; }, [this] { console.setSilent (false); } });
    steps.push_back ({ [&] {
                          return isConsoleConnected() && gOscCom->connectionNumber.load() != firstConnection
                                 && shows (firstCopyTitle);
                      },
                       [this] { answer (firstCopyTitle, "Cancel"); } });
    steps.push_back ({ [] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; }, [] {} });
    const auto stepCount = steps.size();
    WhileModal whileAsked (std::move (steps));

    open(); // the questions show once the loop runs, and the loop runs in each until it is answered
    ASSERT_TRUE (dispatchUntil ([&] { return whileAsked.finished(); })) << whileAsked.stepsTaken() << " of " << stepCount << " steps";
    ASSERT_TRUE (settleRecords());

    EXPECT_TRUE (isConsoleConnected()) << "connected again";
    EXPECT_NE (firstConnection, gOscCom->connectionNumber.load());
    EXPECT_EQ (0, copyRequests()) << "no copy asked for on either connection";
    EXPECT_EQ (0, gLocalRoot->setup->network->sync->getValue()) << "nothing counted as made";
    EXPECT_EQ (nullptr, content().getTransferWindow().getOpenWindow());
}

const LeftOpenQuestion leftOpenQuestions[] = {
    { "Synchronize", loopback::host ("QuestionLeftOpen.Synchronize"), false },
    { "SynchronizeFromPc", loopback::host ("QuestionLeftOpen.Confirmation"), true },
};

INSTANTIATE_TEST_SUITE_P (Questions, QuestionLeftOpenInProgram, ::testing::ValuesIn (leftOpenQuestions),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
