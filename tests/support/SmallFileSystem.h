// A small file system of the test's own, to fill up, make read-only or hold an immutable file:
// a tmpfs mounted on a folder in a mount namespace that only a holder process and the programs
// started in it share, so the machine's own mounts never change (and an immutable file goes
// with the file system). The test reaches its files through the holder's view of the file
// system (/proc/<holder>/root/...), and can start a program inside it. Mounting needs root
// (the test command runs as root); where the machine allows no mount namespace, whyNot() says
// why and the test skips.
#pragma once

#include "tests/support/PatientWait.h"

#include <juce_core/juce_core.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

class SmallFileSystem
{
public:
    /** Mounts a tmpfs of `size` (mount's own form: "8m", "64k") on `mountPoint`, an existing
        empty folder. */
    SmallFileSystem (const juce::File& mountPoint, const std::string& size) : point (mountPoint)
    {
        if (::geteuid() != 0)
        {
            why = "a file system of the test's own needs root (the test command runs as root)";
            return;
        }
        const std::string script = "mount -t tmpfs -o size=\"$1\",mode=0755 tmpfs \"$2\" && echo mounted && exec cat";
        holder = spawn ({ "unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh", size,
                          point.getFullPathName().toStdString() },
                        true);
        if (holder <= 0)
        {
            why = "unshare could not be started";
            return;
        }
        if (readLine (std::chrono::milliseconds (patientWaitMs)) != "mounted")
            why = "this machine allows no mount namespace with a tmpfs of the test's own (unshare --mount, mount -t tmpfs)";
    }

    ~SmallFileSystem()
    {
        // The holder's cat ends with its input, and the file system with the last process in it.
        if (toHolder >= 0)
            ::close (toHolder);
        if (fromHolder >= 0)
            ::close (fromHolder);
        if (holder > 0)
        {
            for (int waited = 0; waited < patientWaitMs && ::waitpid (holder, nullptr, WNOHANG) == 0; waited += 20)
                ::usleep (20000);
            if (::kill (holder, 0) == 0)
            {
                ::kill (holder, SIGKILL);
                ::waitpid (holder, nullptr, 0);
            }
        }
    }

    SmallFileSystem (const SmallFileSystem&) = delete;
    SmallFileSystem& operator= (const SmallFileSystem&) = delete;

    /** Empty when the file system is mounted; otherwise why it is not, for the skip. */
    const std::string& whyNot() const { return why; }

    /** The mounted folder as the test's own process reaches it. */
    juce::File folder() const { return juce::File ("/proc/" + juce::String (holder) + "/root" + point.getFullPathName()); }

    /** What starts a command inside: put before the program and its arguments. */
    std::vector<std::string> launcher() const
    {
        return { "nsenter", "--mount=/proc/" + std::to_string (holder) + "/ns/mnt", "--" };
    }

    /** Writes a file "filler" until no byte more fits; true when the disk is full. */
    bool fill() const
    {
        const int fd = ::open (folder().getChildFile ("filler").getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const std::vector<char> block (4096, 'f');
        ssize_t n = 0;
        while ((n = ::write (fd, block.data(), block.size())) > 0)
        {
        }
        const bool full = n < 0 && errno == ENOSPC;
        ::close (fd);
        return full;
    }

    /** Room again: the filler goes. */
    bool makeRoom() const { return folder().getChildFile ("filler").deleteFile(); }

    /** Makes a file of this file system (as the test reaches it) immutable, as `chattr +i`
        does: nobody may write, replace or delete it, not even an administrator, until the
        file system goes with the test. False where the machine does not allow it. */
    static bool makeImmutable (const juce::File& file)
    {
        const int fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool made = ::ioctl (fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags |= FS_IMMUTABLE_FL;
        made = made && ::ioctl (fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close (fd);
        return made;
    }

    /** Mounts the file system again read-only (as a write-protected disk, for every user). */
    bool makeReadOnly()
    {
        auto command = launcher();
        command.insert (command.end(), { "mount", "-o", "remount,ro", point.getFullPathName().toStdString() });
        const pid_t pid = spawn (command, false);
        int status = 0;
        return pid > 0 && ::waitpid (pid, &status, 0) == pid && WIFEXITED (status) && WEXITSTATUS (status) == 0;
    }

private:
    /** Starts a command found on the PATH; `talk` connects its input and output to this object. */
    pid_t spawn (const std::vector<std::string>& command, bool talk)
    {
        std::vector<std::string> storage = command;
        std::vector<char*> argv;
        for (auto& s : storage)
            argv.push_back (s.data());
        argv.push_back (nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        int in[2] = { -1, -1 }, out[2] = { -1, -1 };
        if (talk)
        {
            if (::pipe2 (in, O_CLOEXEC) != 0 || ::pipe2 (out, O_CLOEXEC) != 0)
                return -1;
            posix_spawn_file_actions_adddup2 (&actions, in[0], STDIN_FILENO);
            posix_spawn_file_actions_adddup2 (&actions, out[1], STDOUT_FILENO);
        }
        pid_t pid = 0;
        if (::posix_spawnp (&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy (&actions);
        if (talk)
        {
            ::close (in[0]);
            ::close (out[1]);
            toHolder = in[1];
            fromHolder = out[0];
        }
        return pid;
    }

    /** One line from the holder, or what came before the time ran out. */
    std::string readLine (std::chrono::milliseconds limit) const
    {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            pollfd p { fromHolder, POLLIN, 0 };
            if (::poll (&p, 1, 50) <= 0)
                continue;
            char c = 0;
            if (::read (fromHolder, &c, 1) != 1 || c == '\n')
                break;
            line.push_back (c);
        }
        return line;
    }

    juce::File point;
    std::string why;
    pid_t holder = 0;
    int toHolder = -1;
    int fromHolder = -1;
};
