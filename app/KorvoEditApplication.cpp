#include "app/KorvoEditApplication.h"

#include "app/CommandLine.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "link/OscCom.h"

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace
{
int quitPipe[2] = { -1, -1 };

extern "C" void onQuitSignal (int)
{
    // Only what is safe in a signal handler: one write; the message loop does the rest.
    const char byte = 1;
    [[maybe_unused]] const auto written = write (quitPipe[1], &byte, 1);
}
} // namespace

KorvoEditApplication::KorvoEditApplication() = default;
KorvoEditApplication::~KorvoEditApplication() = default;

void KorvoEditApplication::watchQuitSignals()
{
    if (pipe2 (quitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    juce::LinuxEventLoop::registerFdCallback (quitPipe[0], [this] (int fd) {
        char bytes[16];
        while (read (fd, bytes, sizeof (bytes)) > 0) {}
        quittingBySignal = true;
        systemRequestedQuit();
    });

    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset (&action.sa_mask);
    sigaction (SIGINT, &action, nullptr);
    sigaction (SIGTERM, &action, nullptr);
}

void KorvoEditApplication::stopWatchingQuitSignals()
{
    if (quitPipe[0] < 0)
        return;
    // A second signal during shut-down still ends the program through the pipe's byte,
    // which nobody reads any more: harmless.
    juce::LinuxEventLoop::unregisterFdCallback (quitPipe[0]);
}

void KorvoEditApplication::initialise (const juce::String& commandLine)
{
    const auto args = getCommandLineParameterArray();
    if (commandLine.isNotEmpty())
    {
        const auto verdict = checkCommandLine (args, std::cout);
        if (verdict != CommandLineVerdict::start)
        {
            setApplicationReturnValue (exitStatusFor (verdict));
            quit();
            return;
        }
    }

    // Without a display there is no window to build the program in; nothing is read or written.
    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
    {
        std::cerr << "Zenta-Edit: no display to open the main window on" << std::endl;
        setApplicationReturnValue (1);
        quit();
        return;
    }

    watchQuitSignals();
    dialogsInstalled = std::make_unique<InstalledSeam<FileDialogSteps>::Installer> (fileDialogStepsSeam, dialogSteps);
    // Damaged files the start finds are told once the window shows and the loop runs.
    noticesInstalled = std::make_unique<InstalledSeam<FileNotices>::Installer> (fileNoticesSeam, fileNoticeBoard);
    mainWindow = std::make_unique<MainWindow> (args);
}

void KorvoEditApplication::shutdown()
{
    stopWatchingQuitSignals();
    unattendedQuit.stopTimer();
    if (mainWindow == nullptr)
        return;

    // After a quit during a transfer: no box can show any more, so a failure goes to
    // standard error.
    noticesInstalled = nullptr;
    writeFilesOnce (false);
    mainWindow = nullptr;
    dialogsInstalled = nullptr;
}

void KorvoEditApplication::writeFilesOnce (bool tell)
{
    if (filesWritten || mainWindow == nullptr)
        return;
    filesWritten = true;
    mainWindow->writeFilesAtQuit();
    if (! tell)
        return;
    // A quit by a signal may have nobody at the screen (a log-out, a script): the box says
    // what failed, and the program still ends when nobody answers it.
    if (quittingBySignal && fileNoticeBoard.hasWaitingNotices())
        unattendedQuit.startTimer (unattendedQuitBoxMs);
    fileNoticeBoard.tellUser();
    unattendedQuit.stopTimer();
}

void KorvoEditApplication::systemRequestedQuit()
{
    // A transfer in progress winds down first; its progress window then lets the loop end.
    if (gOscCom != nullptr && gOscCom->isThreadRunning())
        gOscCom->cancelTransfer();
    else
        writeFilesOnce (true);
    quit();
}
