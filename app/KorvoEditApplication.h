// The application object: checks the command line, owns the main window and, when a quit is
// asked for, stores the main window's place and writes the settings and show files while
// the message loop still runs, so that a file that could not be written is told in the
// window. The close button, SIGINT and SIGTERM all end the program through this one quit.
//
// The quit runs in this order because a file that could not be written must still be told in a
// box: while the loop runs, close the tool windows and pop-ups, write the key mappings, stop
// "OSC subs" and "messagequeue", store the window's place, write the init, preference and show
// files (MainWindow::writeFilesAtQuit), tell what failed, and only then end the loop; shutdown()
// then deletes the window (the link objects and the show manager, the view, last the model). A
// quit while a copy runs cancels the copy instead, and the files are written in shutdown() (a
// failure then goes to standard error, as no box can show). A second quit while a box is up
// just ends the loop; the box of a quit by a signal (nobody may be at the screen) ends the
// program by itself after 15 s. A file the start held back (told then as left as it is) is no
// failed save: the quit passes it by and shows no box for it.
#pragma once

#include "controls/dialogs/ModalDialogSteps.h"
#include "store/FileNoticeBoard.h"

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
    /** Writes the files and tells what could not be written, then posts the quit; a running
        transfer is cancelled instead (it winds down before the link is deleted) and the files
        are written once the loop has ended. A second request while a box is up just quits,
        and so does a quit by a signal whose box nobody answers. */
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
    /** The files of the session's end, once; `tell` shows what failed (the loop still runs). */
    void writeFilesOnce (bool tell);

    // The questions of the pages and the show operations, asked in the framework's boxes
    // while the program runs.
    ModalDialogSteps dialogSteps;
    std::unique_ptr<InstalledSeam<FileDialogSteps>::Installer> dialogsInstalled;
    // What the user must hear about the program's files: damaged ones found at the start,
    // saves that failed.
    FileNoticeBoard fileNoticeBoard;
    std::unique_ptr<InstalledSeam<FileNotices>::Installer> noticesInstalled;
    bool filesWritten = false;
    bool quittingBySignal = false;
    /** How long a box of a quit by a signal waits for an answer before the program ends. */
    static constexpr int unattendedQuitBoxMs = 15000;
    /** Ends the program when nobody answers the box of a quit by a signal. The application
        holds it, so an answered box leaves nothing waiting behind the end of the loop. */
    struct UnattendedQuit : juce::Timer
    {
        void timerCallback() override
        {
            stopTimer();
            juce::JUCEApplicationBase::quit();
        }
    } unattendedQuit;
    std::unique_ptr<MainWindow> mainWindow;
};
