// The real program under Xvfb connecting by itself to the console the command line names:
// by name (found through the search) and by address (also when the console answers later than
// the connection page's own wait, which a test gives a longer one), and with -x copying
// everything from the console first, whose state the program then writes into its
// initial-state file on quit.
#include "link/SyncNodePaths.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "setup/ConnectPage.h"
#include "tests/app/ProgramProcess.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/TempAppData.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <cstdlib>

namespace
{
/** Waits for `address` for as long as the console keeps getting node requests: a whole copy
    on a loaded machine takes minutes, a copy that stalls fails after a patient while. */
bool waitWhileCopying (const FakeConsole& console, const char* address)
{
    for (;;)
    {
        const int requests = console.countLogged ("/node");
        if (console.waitForAddress (address, programWaitMs))
            return true;
        if (console.countLogged ("/node") == requests)
            return false;
    }
}

std::map<std::string, std::string> environmentFor (const TempAppData& home, const FakeConsole& console)
{
    return { { "HOME", home.folder.getFullPathName().toStdString() },
             { "ZENTA_EDIT_PROBE_ADDRESS", console.getAddress().toStdString() } };
}

void quit (ProgramProcess& program)
{
    program.signal (SIGTERM);
    ASSERT_EQ (program.waitForExit (std::chrono::milliseconds (programWaitMs)), 0);
}

struct Case
{
    int host;
    bool byName;
    /** The console answers the connect later than the page's own wait, as on a loaded machine. */
    bool lateAnswer = false;
};

class ConnectProgram : public ::testing::TestWithParam<Case>
{
};

TEST_P (ConnectProgram, ConnectsToTheConsoleTheCommandLineNames)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";
    FakeConsole console (GetParam().host);
    ASSERT_TRUE (console.isBound());
    console.setIdentity ("Monitors", "KorvoC", "4.06");
    if (GetParam().lateAnswer)
        console.answerFirstLate ("/status", ConnectPage::connectAnswerTimeoutMs + 2000);
    TempAppData home;

    const std::vector<std::string> args = GetParam().byName ? std::vector<std::string> { "-n", "Monitors" }
                                                            : std::vector<std::string> { "-i", console.getAddress().toStdString() };
    ProgramProcess program (args, environmentFor (home, console));
    ASSERT_TRUE (program.started());

    ASSERT_TRUE (console.waitForAddress ("/status", programWaitMs));
    ASSERT_TRUE (console.waitForAddress ("/formatsubscribe", programWaitMs)) << "connected: the status data is asked for";
    ASSERT_TRUE (console.waitForAddress ("/batchsubscribe", programWaitMs)) << "no question: the main meters follow";
    EXPECT_EQ (0, console.countLogged ("/node")) << "no copy was asked for";
    EXPECT_EQ (GetParam().lateAnswer, console.hasAnsweredLate());
    quit (program);

    const auto prefs = home.read (".config/Zenta-Edit/ZentaEdit.prefs");
    EXPECT_NE (prefs.find ("-guiprefs/mixername \"Monitors\""), std::string::npos) << prefs;
    EXPECT_NE (prefs.find ("-guiprefs/ipaddress \"" + console.getAddress().toStdString() + "\""), std::string::npos) << prefs;
}

INSTANTIATE_TEST_SUITE_P (ByNameAndByAddress, ConnectProgram,
                          ::testing::Values (Case { loopback::host ("ConnectProgram.ByName"), true },
                                             Case { loopback::host ("ConnectProgram.ByAddress"), false },
                                             Case { loopback::host ("ConnectProgram.LateAnswer"), false, true }));

TEST (ConnectProgramCopy, ConnectsCopiesFromTheConsoleAndKeepsItsState)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";
    FakeConsole console (loopback::host ("ConnectProgram.CopyFromConsole"));
    ASSERT_TRUE (console.isBound());
    loadConsoleStateWith (console, { { "ch/01/config/name", "Kick" }, { "bus/03/config/name", "Wedges" } });
    TempAppData home;
    ProgramProcess program ({ "-i", console.getAddress().toStdString(), "-x" }, environmentFor (home, console));
    ASSERT_TRUE (program.started());

    ASSERT_TRUE (waitWhileCopying (console, "/showdump")) << "the whole copy ran";
    std::set<juce::String> asked; // a request resent on a slow machine counts once
    for (const auto& message : console.getLog())
        if (message.address == "/node" && message.arguments.size() == 1)
            asked.insert (message.arguments[0]);
    EXPECT_EQ ((size_t) SyncNodePathTable::count + 1, asked.size()) << "every node, then -prefs/card";
    ASSERT_TRUE (console.waitForAddress ("/batchsubscribe", programWaitMs));
    quit (program);

    const auto init = home.read (".config/Zenta-Edit/ZentaEdit.init");
    EXPECT_NE (init.find ("ch/01/config \"Kick\""), std::string::npos);
    EXPECT_NE (init.find ("bus/03/config \"Wedges\""), std::string::npos);
}

} // namespace
