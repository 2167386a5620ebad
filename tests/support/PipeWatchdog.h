// For a test that puts a named pipe where the program reads a file: a reader that waits on the
// pipe for a writer would hang the test for good. When the test has not finished in a generous
// time, the watchdog opens the pipe for writing and closes it again, so the stuck reader gets
// the pipe's end and the test goes on to fail instead of hanging; hadToUnblock() tells.
#pragma once

#include "tests/support/PatientWait.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

class PipeWatchdog
{
public:
    explicit PipeWatchdog (const juce::File& pipe, int afterMs = patientWaitMs)
        : path (pipe.getFullPathName().toStdString()),
          watcher ([this, afterMs] {
              const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (afterMs);
              while (! finished && std::chrono::steady_clock::now() < end)
                  std::this_thread::sleep_for (std::chrono::milliseconds (20));
              while (! finished)
              {
                  // Succeeds only while a reader waits on the pipe.
                  const int fd = ::open (path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0)
                  {
                      unblocked = true;
                      ::close (fd);
                  }
                  std::this_thread::sleep_for (std::chrono::milliseconds (20));
              }
          })
    {
    }

    ~PipeWatchdog()
    {
        finished = true;
        watcher.join();
    }

    bool hadToUnblock() const { return unblocked; }

private:
    std::string path;
    std::atomic<bool> finished { false };
    std::atomic<bool> unblocked { false };
    std::thread watcher;
};
