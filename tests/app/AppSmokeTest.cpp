// Starts the real program on the test display and quits it from outside, as a service
// manager or a terminal would: it must come up and leave through its normal quit path.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr int stillRunning = -1;

// Exit status of the child, or stillRunning when it has not ended within the time given.
int waitForExit (pid_t pid, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    do
    {
        int status = 0;
        if (waitpid (pid, &status, WNOHANG) == pid)
            return WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    } while (std::chrono::steady_clock::now() < end);
    return stillRunning;
}
// The X and font libraries the window loads keep allocations past exit that are not the
// program's; the leak checker stays on for every test but this whole-program run.
std::vector<char*> environmentWithoutLeakChecks()
{
    static std::vector<std::string> storage;
    storage.clear();
    std::string asan = "ASAN_OPTIONS=detect_leaks=0";
    for (char** e = environ; *e != nullptr; ++e)
    {
        if (std::strncmp (*e, "ASAN_OPTIONS=", 13) == 0)
            asan = std::string (*e) + ":detect_leaks=0";
        else
            storage.emplace_back (*e);
    }
    storage.push_back (asan);

    std::vector<char*> pointers;
    for (auto& s : storage)
        pointers.push_back (s.data());
    pointers.push_back (nullptr);
    return pointers;
}
} // namespace

class AppQuitsOnSignal : public ::testing::TestWithParam<int>
{
};

TEST_P (AppQuitsOnSignal, StartsAndQuitsThroughTheNormalPath)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";

    const char* argv[] = { ZENTA_APP_PATH, nullptr };
    auto env = environmentWithoutLeakChecks();
    pid_t pid = 0;
    ASSERT_EQ (posix_spawn (&pid, ZENTA_APP_PATH, nullptr, nullptr, const_cast<char**> (argv), env.data()), 0);

    const int early = waitForExit (pid, std::chrono::milliseconds (2000));
    ASSERT_EQ (early, stillRunning) << "the program ended on its own during start-up";

    kill (pid, GetParam());
    const int status = waitForExit (pid, std::chrono::milliseconds (20000));
    if (status == stillRunning)
    {
        kill (pid, SIGKILL);
        waitpid (pid, nullptr, 0);
    }
    EXPECT_EQ (status, 0);
}

INSTANTIATE_TEST_SUITE_P (Signals, AppQuitsOnSignal, ::testing::Values (SIGTERM, SIGINT));
