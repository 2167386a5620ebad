// Starts the real program on the test display and quits it from outside, as a service
// manager or a terminal would: it must come up, leave through its normal quit path and
// write its settings and show files on the way out, as the close button does.
#include "tests/app/ProgramProcess.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/PatientWait.h"
#include "tests/support/TempAppData.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
bool haveDisplay() { return std::getenv ("DISPLAY") != nullptr; }

std::map<std::string, std::string> homeIn (const TempAppData& home)
{
    return { { "HOME", home.folder.getFullPathName().toStdString() } };
}

const char* const writtenOnQuit[] = { ".config/Zenta-Edit/ZentaEdit.prefs", ".config/Zenta-Edit/ZentaEdit.init",
                                      ".config/Zenta-Edit/Xshow/showfile.shw" };
} // namespace

struct QuitCase
{
    const char* name;
    int signal;
    /** A file the quit cannot write, a folder standing in its place; empty for none. */
    const char* blocked;
};

class AppQuitsOnSignal : public ::testing::TestWithParam<QuitCase>
{
};

TEST_P (AppQuitsOnSignal, StartsQuitsThroughTheNormalPathAndWritesItsFiles)
{
    if (! haveDisplay())
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";

    TempAppData home;
    const std::string blocked = GetParam().blocked;
    if (! blocked.empty())
    {
        ASSERT_TRUE (home.file (blocked).createDirectory().wasOk());
    }
    ProgramProcess program ({}, homeIn (home));
    ASSERT_TRUE (program.started());

    // Up and running: the model start-up has written the factory library (the signals are
    // watched from before that; one that comes before the message loop runs waits for it).
    const auto start = std::chrono::steady_clock::now();
    while (! home.file (".config/Zenta-Edit/Xlib").isDirectory() && std::chrono::steady_clock::now() - start < std::chrono::milliseconds (programWaitMs))
        ASSERT_EQ (program.waitForExit (std::chrono::milliseconds (50)), ProgramProcess::stillRunning);
    ASSERT_TRUE (home.file (".config/Zenta-Edit/Xlib").isDirectory());
    for (const char* name : writtenOnQuit)
    {
        if (name != blocked)
        {
            EXPECT_FALSE (home.file (name).exists()) << name << " before the quit";
        }
    }

    // A save that fails puts up a box naming the file; with nobody at the screen to answer
    // it, the program still ends, having written all it could.
    program.signal (GetParam().signal);
    EXPECT_EQ (program.waitForExit (std::chrono::milliseconds (programWaitMs)), 0);
    for (const char* name : writtenOnQuit)
    {
        if (name == blocked)
        {
            EXPECT_TRUE (home.file (name).isDirectory()) << name << " left as it is";
        }
        else
        {
            EXPECT_GT (home.file (name).getSize(), 0) << name;
        }
    }
    EXPECT_NE (home.read (".config/Zenta-Edit/ZentaEdit.prefs").find ("-guiprefs/windows/main"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P (Signals, AppQuitsOnSignal,
                          ::testing::Values (QuitCase { "Term", SIGTERM, "" }, QuitCase { "Int", SIGINT, "" },
                                             QuitCase { "TermWithAFileThatCannotBeSaved", SIGTERM, ".config/Zenta-Edit/ZentaEdit.init" }),
                          [] (const auto& info) { return std::string (info.param.name); });

// The program started against a fake console on 127.0.0.N, quit by SIGTERM.
class ProgramRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! haveDisplay())
            GTEST_SKIP() << "no display (the test command runs this under Xvfb)";
    }

    /** Starts the program with "-i <the console's address>" and `more` options after it. */
    void startAgainst (int host, const std::vector<std::string>& more = {})
    {
        console = std::make_unique<FakeConsole> (host);
        ASSERT_TRUE (console->isBound());
        std::vector<std::string> args { "-i", console->getAddress().toStdString() };
        args.insert (args.end(), more.begin(), more.end());
        program = std::make_unique<ProgramProcess> (args, homeIn (home));
        ASSERT_TRUE (program->started());
    }

    void quit()
    {
        program->signal (SIGTERM);
        ASSERT_EQ (program->waitForExit (std::chrono::milliseconds (programWaitMs)), 0);
    }

    std::string prefs() const { return home.read (".config/Zenta-Edit/ZentaEdit.prefs"); }

    TempAppData home;
    std::unique_ptr<FakeConsole> console;
    std::unique_ptr<ProgramProcess> program;
};

TEST_F (ProgramRun, AddressAndSyncOptionsSetThePreferencesAndTheConsoleAddress)
{
    // The last run synchronised the other way; -x turns it round.
    home.write (".config/Zenta-Edit/ZentaEdit.prefs", "-guiprefs/syncdirection 1\n");
    startAgainst (loopback::host ("ProgramRun.AddressAndSyncOptions"), { "-x" });
    // Not connected yet, the program looks for its console at the address it was given.
    EXPECT_TRUE (console->waitForAddress ("/xinfo", programWaitMs));
    // The quit comes once the copy from the console is under way (the console answers no
    // node request, so it waits there), not at whatever step of the connect it has reached.
    EXPECT_TRUE (console->waitForAddress ("/node", programWaitMs)) << "-x copies from the console";

    quit();
    const auto address = console->getAddress().toStdString();
    EXPECT_NE (prefs().find ("-guiprefs/ipaddress \"" + address + "\""), std::string::npos) << prefs();
    EXPECT_NE (prefs().find ("-guiprefs/syncdirection 0"), std::string::npos);
}

TEST_F (ProgramRun, ConnectsToTheConsoleNamedOnTheCommandLineAndSubscribesItsMeters)
{
    startAgainst (loopback::host ("ProgramRun.ConnectsToTheNamedConsole"));
    EXPECT_TRUE (console->waitForAddress ("/status", programWaitMs));
    EXPECT_TRUE (console->waitForAddress ("/batchsubscribe", programWaitMs)) << "connected, the main meters are asked for";

    quit();
    EXPECT_TRUE (console->waitForAddress ("/unsubscribe", programWaitMs)) << "a quit ends the subscriptions";
    EXPECT_NE (prefs().find ("-guiprefs/mixername \"FakeConsole\""), std::string::npos) << prefs();
}

TEST_F (ProgramRun, AQuitDuringATransferCancelsItAndStillWritesTheFiles)
{
    // -x: once connected, copy everything from the console (which answers no node request,
    // so the copy is still waiting when the quit comes).
    startAgainst (loopback::host ("ProgramRun.QuitDuringATransfer"), { "-x" });
    ASSERT_TRUE (console->waitForAddress ("/node", programWaitMs));

    quit();
    for (const char* name : writtenOnQuit)
        EXPECT_GT (home.file (name).getSize(), 0) << name;
}
