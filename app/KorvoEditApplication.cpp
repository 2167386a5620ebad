#include "app/KorvoEditApplication.h"

#include "app/CommandLine.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "link/OscCom.h"
#include "model/startup/ModelStartup.h"

#include <csignal>
#include <iostream>

namespace
{
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void onQuitSignal (int) { quitSignalled = 1; }

/** How often the message thread looks for a quit signal. */
constexpr int signalPollMs = 100;
} // namespace

KorvoEditApplication::KorvoEditApplication() = default;
KorvoEditApplication::~KorvoEditApplication() = default;

void KorvoEditApplication::installQuitSignals()
{
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset (&action.sa_mask);
    sigaction (SIGINT, &action, nullptr);
    sigaction (SIGTERM, &action, nullptr);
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

    installQuitSignals();
    startTimer (signalPollMs);
    mainWindow = std::make_unique<MainWindow> (args);
}

void KorvoEditApplication::shutdown()
{
    stopTimer();
    if (mainWindow == nullptr)
        return;

    // Nothing changes the model while it is written: the threads stop first.
    mainWindow->getContent().stopThreads();
    mainWindow->storeWindowState();
    saveInitFile();
    savePrefsFile();
    saveShowFile();
    mainWindow = nullptr;
}

void KorvoEditApplication::systemRequestedQuit()
{
    // A transfer in progress winds down first; its progress window then lets the loop end.
    if (gOscCom != nullptr && gOscCom->isThreadRunning())
        gOscCom->cancelTransfer();
    quit();
}

void KorvoEditApplication::timerCallback()
{
    // A signal handler may only set a flag; the quit itself runs here, on the message thread.
    if (quitSignalled != 0)
    {
        quitSignalled = 0;
        systemRequestedQuit();
    }
}
