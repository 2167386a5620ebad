// The application object: checks the command line, owns the main window and, once the
// message loop has ended, stores the main window's place and writes the settings and show
// files. SIGINT and SIGTERM end the program through the same quit path as the close button.
#pragma once

#include "controls/dialogs/ModalDialogSteps.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class KorvoEditApplication : public juce::JUCEApplication
{
public:
    class MainWindow;

    KorvoEditApplication();
    ~KorvoEditApplication() override;

    const juce::String getApplicationName() override { return "Zenta-Edit"; }
    const juce::String getApplicationVersion() override { return "4.4.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    /** Cancels a running transfer (it winds down before the link is deleted) and posts the quit. */
    void systemRequestedQuit() override;
    void anotherInstanceStarted (const juce::String&) override {}
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }

    MainWindow* getMainWindow() const noexcept { return mainWindow.get(); }

private:
    /** SIGINT and SIGTERM write a byte into a pipe that the message loop watches; the quit
        itself then runs on the message thread. */
    void watchQuitSignals();
    void stopWatchingQuitSignals();

    // The questions of the pages and the show operations, asked in the framework's boxes
    // while the program runs.
    ModalDialogSteps dialogSteps;
    std::unique_ptr<InstalledSeam<FileDialogSteps>::Installer> dialogsInstalled;
    std::unique_ptr<MainWindow> mainWindow;
};
