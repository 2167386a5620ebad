// Starts the real program on the test display and quits it from outside, as a service
// manager or a terminal would: it must come up, leave through its normal quit path and
// write its settings and show files on the way out, as the close button does.
#include "tests/app/ProgramProcess.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"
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

class AppQuitsOnSignal : public ::testing::TestWithParam<int>
{
};

TEST_P (AppQuitsOnSignal, StartsQuitsThroughTheNormalPathAndWritesItsFiles)
{
    if (! haveDisplay())
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";

    TempAppData home;
    ProgramProcess program ({}, homeIn (home));
    ASSERT_TRUE (program.started());

    // Up and running: the model start-up has written the factory library.
    const auto start = std::chrono::steady_clock::now();
    while (! home.file (".config/Zenta-Edit/Xlib").isDirectory() && std::chrono::steady_clock::now() - start < std::chrono::seconds (30))
        ASSERT_EQ (program.waitForExit (std::chrono::milliseconds (50)), ProgramProcess::stillRunning);
    ASSERT_EQ (program.waitForExit (std::chrono::milliseconds (1000)), ProgramProcess::stillRunning);
    for (const char* name : writtenOnQuit)
        EXPECT_FALSE (home.file (name).exists()) << name << " before the quit";

    program.signal (GetParam());
    EXPECT_EQ (program.waitForExit (std::chrono::milliseconds (30000)), 0);
    for (const char* name : writtenOnQuit)
        EXPECT_GT (home.file (name).getSize(), 0) << name;
    EXPECT_NE (home.read (".config/Zenta-Edit/ZentaEdit.prefs").find ("-guiprefs/windows/main"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P (Signals, AppQuitsOnSignal, ::testing::Values (SIGTERM, SIGINT));

TEST (ProgramRun, AddressAndSyncOptionsSetThePreferencesAndTheConsoleAddress)
{
    if (! haveDisplay())
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";

    FakeConsole console (loopback::host ("ProgramRun.AddressAndSyncOptions"));
    ASSERT_TRUE (console.isBound());
    TempAppData home;
    // The last run synchronised the other way; -x turns it round.
    home.write (".config/Zenta-Edit/ZentaEdit.prefs", "-guiprefs/syncdirection 1\n");

    ProgramProcess program ({ "-i", console.getAddress().toStdString(), "-x" }, homeIn (home));
    ASSERT_TRUE (program.started());
    // Not connected yet, the program looks for its console at the address it was given.
    EXPECT_TRUE (console.waitForAddress ("/xinfo", 30000));

    program.signal (SIGTERM);
    ASSERT_EQ (program.waitForExit (std::chrono::milliseconds (30000)), 0);
    const auto prefs = home.read (".config/Zenta-Edit/ZentaEdit.prefs");
    EXPECT_NE (prefs.find ("-guiprefs/ipaddress \"" + console.getAddress().toStdString() + "\""), std::string::npos) << prefs;
    EXPECT_NE (prefs.find ("-guiprefs/syncdirection 0"), std::string::npos);
}

TEST (ProgramRun, ConnectsToTheConsoleNamedOnTheCommandLineAndSubscribesItsMeters)
{
    if (! haveDisplay())
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";

    FakeConsole console (loopback::host ("ProgramRun.ConnectsToTheNamedConsole"));
    ASSERT_TRUE (console.isBound());
    TempAppData home;
    ProgramProcess program ({ "-i", console.getAddress().toStdString() }, homeIn (home));
    ASSERT_TRUE (program.started());

    EXPECT_TRUE (console.waitForAddress ("/status", 30000));
    EXPECT_TRUE (console.waitForAddress ("/batchsubscribe", 30000)) << "connected, the main meters are asked for";

    program.signal (SIGTERM);
    ASSERT_EQ (program.waitForExit (std::chrono::milliseconds (30000)), 0);
    EXPECT_TRUE (console.waitForAddress ("/unsubscribe", 5000)) << "a quit ends the subscriptions";
    const auto prefs = home.read (".config/Zenta-Edit/ZentaEdit.prefs");
    EXPECT_NE (prefs.find ("-guiprefs/mixername \"FakeConsole\""), std::string::npos) << prefs;
}

TEST (ProgramRun, AQuitDuringATransferCancelsItAndStillWritesTheFiles)
{
    if (! haveDisplay())
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";

    FakeConsole console (loopback::host ("ProgramRun.QuitDuringATransfer"));
    ASSERT_TRUE (console.isBound());
    TempAppData home;
    // -x: once connected, copy everything from the console (which answers no node request,
    // so the copy is still waiting when the quit comes).
    ProgramProcess program ({ "-i", console.getAddress().toStdString(), "-x" }, homeIn (home));
    ASSERT_TRUE (program.started());
    ASSERT_TRUE (console.waitForAddress ("/node", 30000));

    program.signal (SIGTERM);
    ASSERT_EQ (program.waitForExit (std::chrono::milliseconds (30000)), 0);
    for (const char* name : writtenOnQuit)
        EXPECT_GT (home.file (name).getSize(), 0) << name;
}
