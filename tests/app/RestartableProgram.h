// The whole program in the test's process, which can quit the way the close button and the
// application's shut-down do (tool windows closed, key mappings and settings written) and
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

    /** The close button, then the application's shut-down steps. */
    void quit()
    {
        window->closeButtonPressed();
        shutDown();
    }

    /** SIGINT or SIGTERM: the shut-down steps without the close button, so the tool windows
        are still open while the files are written. */
    void quitBySignal() { shutDown(); }

    /** The application's steps once the message loop has ended: the threads stop, the places
        and the preferences are written, the window (and the model with it) goes. */
    void shutDown()
    {
        content().stopThreads();
        window->storeWindowState();
        savePrefsFile();
        window = nullptr;
    }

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
