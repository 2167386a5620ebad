// The real program as a child process: started with arguments and environment changes
// (HOME in a folder of the test's own), its standard output collected, quit from outside
// and waited for with generous bounds; a connect it makes waits as patiently as the test.
#pragma once

#include "setup/ConnectPage.h"
#include "tests/support/PatientWait.h"

#include <juce_core/juce_core.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

/** How long a test waits for a program of its own to start, connect, copy or end: on a loaded
    machine it shares one test display with every other test that opens windows, which slows
    a whole start far more than the work inside one process. */
inline constexpr int programWaitMs = 2 * patientWaitMs;

extern char** environ;

class ProgramProcess
{
public:
    static constexpr int stillRunning = -1;

    /** `env`: variables to set (an empty value removes the variable); the connect wait is the
        test's unless `env` names it. Leak checks are off:
        the X and font libraries keep allocations past exit that are not the program's.
        `launcher`: a command that runs the program in its place (nsenter, which becomes it). */
    ProgramProcess (const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                    const std::vector<std::string>& launcher = {})
    {
        std::vector<std::string> argStorage = launcher;
        argStorage.push_back (ZENTA_APP_PATH);
        argStorage.insert (argStorage.end(), args.begin(), args.end());
        std::vector<std::string> envStorage = environmentWith (env);

        int out[2];
        if (pipe (out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_adddup2 (&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose (&actions, out[0]);

        auto argv = pointersTo (argStorage);
        auto envp = pointersTo (envStorage);
        if (posix_spawnp (&pid, argStorage[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = 0;
        posix_spawn_file_actions_destroy (&actions);
        close (out[1]);
        outputPipe = out[0];
        fcntl (outputPipe, F_SETFL, O_NONBLOCK);
    }

    ~ProgramProcess()
    {
        if (pid > 0 && exitStatus == stillRunning)
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
        }
        if (outputPipe >= 0)
            close (outputPipe);
    }

    bool started() const { return pid > 0; }
    pid_t processId() const { return pid; }
    void signal (int number) { kill (pid, number); }

    /** Exit status (128 + signal for a signal), or stillRunning when it has not ended in time. */
    int waitForExit (std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        do
        {
            drainOutput();
            int status = 0;
            if (waitpid (pid, &status, WNOHANG) == pid)
            {
                drainOutput();
                exitStatus = WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
                return exitStatus;
            }
            std::this_thread::sleep_for (std::chrono::milliseconds (20));
        } while (std::chrono::steady_clock::now() < end);
        return stillRunning;
    }

    const std::string& getOutput() const { return output; }

private:
    static std::vector<std::string> environmentWith (const std::map<std::string, std::string>& changes)
    {
        auto all = changes;
        // A connect waits for the console's answer as long as the test waits for the program
        // (unless the test says otherwise): a loaded machine answers after the page's own wait.
        all.try_emplace (ConnectPage::connectWaitVariable, std::to_string (programWaitMs));
        const std::string asan = std::getenv ("ASAN_OPTIONS") != nullptr ? std::getenv ("ASAN_OPTIONS") : "";
        all["ASAN_OPTIONS"] = asan.empty() ? "detect_leaks=0" : asan + ":detect_leaks=0";

        std::vector<std::string> result;
        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry (*e);
            if (all.count (entry.substr (0, entry.find ('='))) == 0)
                result.push_back (entry);
        }
        for (const auto& [name, value] : all)
            if (! value.empty())
                result.push_back (name + "=" + value);
        return result;
    }

    static std::vector<char*> pointersTo (std::vector<std::string>& strings)
    {
        std::vector<char*> pointers;
        for (auto& s : strings)
            pointers.push_back (s.data());
        pointers.push_back (nullptr);
        return pointers;
    }

    void drainOutput()
    {
        char buffer[4096];
        ssize_t n;
        while ((n = read (outputPipe, buffer, sizeof (buffer))) > 0)
            output.append (buffer, (size_t) n);
    }

    pid_t pid = 0;
    int outputPipe = -1;
    int exitStatus = stillRunning;
    std::string output;
};
