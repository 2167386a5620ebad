// The whole program in the test's process, which can quit the way the application does for the
// close button and a signal (tool windows closed, key mappings and settings written) and
// start again on the files it wrote; keys reach its windows as the window system hands them.
#pragma once

#include "app/commands/CommandManager.h"
#include "model/startup/ModelStartup.h"
#include "store/ModelFiles.h"
#include "tests/support/WholeProgramFixture.h"

#include <atomic>
#include <memory>

class RestartableProgram : public WholeProgram
{
protected:
    /** Builds the window and runs the first message-loop turn (commands, key mappings,
        windows that were open). */
    void start()
    {
        open();
        ASSERT_TRUE (dispatchUntil ([] { return getCommandManager()->getNumCommands() > 0; }));
        ASSERT_TRUE (drain());
    }

    /** The quit the application runs for the close button and for SIGINT or SIGTERM alike
        (MainWindow::writeFilesAtQuit: tool windows closed, key mappings and settings written),
        then the end of the loop: the window (and the model with it) goes. */
    void quit()
    {
        window->writeFilesAtQuit();
        window = nullptr;
    }

    /** A signal takes the close button's path. */
    void quitBySignal() { quit(); }

    void restart()
    {
        quit();
        start();
    }

    static bool pressKey (juce::Component& target, const juce::KeyPress& key)
    {
        auto* peer = target.getPeer();
        return peer != nullptr && peer->handleKeyPress (key);
    }

    /** Runs the message loop until everything posted before this call has been handled. */
    static bool drain() { return dispatchPostedMessages(); }
};
