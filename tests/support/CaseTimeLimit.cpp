// Bounds each test case of a test program when ZENTA_TEST_CASE_TIMEOUT names a number of
// seconds (the test command sets it). A program runs a whole suite, so the time-out of the
// process is no bound for one case: here, a case that runs that long, or a gap that long
// between two cases or after the last, ends the process with the name of the case that was
// running, even where the hang leaves no output behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
unsigned limitSeconds = 0;
// Written before the alarm is armed, read by the handler: a plain buffer a signal handler may read.
char running[512] = "(no test case started yet)";

void endHungCase (int)
{
    static const char before[] = "\n*** time-out: ";
    static const char after[] = " is still running, or the program hangs after it; ended\n";
    [[maybe_unused]] ssize_t w = write (STDERR_FILENO, before, sizeof (before) - 1);
    w = write (STDERR_FILENO, running, strnlen (running, sizeof (running)));
    w = write (STDERR_FILENO, after, sizeof (after) - 1);
    signal (SIGALRM, SIG_DFL);
    raise (SIGALRM);
}

class CaseTimeLimit : public ::testing::EmptyTestEventListener
{
    void OnTestStart (const ::testing::TestInfo& test) override
    {
        alarm (0);
        const std::string name = std::string (test.test_suite_name()) + "." + test.name();
        std::strncpy (running, name.c_str(), sizeof (running) - 1);
        alarm (limitSeconds);
    }

    void OnTestEnd (const ::testing::TestInfo&) override { alarm (limitSeconds); }
};

[[maybe_unused]] const bool installed = []
{
    const char* text = std::getenv ("ZENTA_TEST_CASE_TIMEOUT");
    const long seconds = text != nullptr ? std::strtol (text, nullptr, 10) : 0;
    if (seconds <= 0)
        return false;
    limitSeconds = (unsigned) seconds;
    signal (SIGALRM, endHungCase);
    ::testing::UnitTest::GetInstance()->listeners().Append (new CaseTimeLimit);
    alarm (limitSeconds);
    return true;
}();
} // namespace
