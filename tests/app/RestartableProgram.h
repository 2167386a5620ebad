// The whole program in the test's process, which can quit the way the application does for the
// close button and a signal (tool windows closed, key mappings and settings written) and
// start again on the files it wrote; keys reach its windows as the window system hands them.
#pragma once

#include "app/commands/CommandManager.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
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

    /** Before the start: scene 3 "Verse" in the editor's show folder; it sets ch/07's fader to -20. */
    void writeVerseScene()
    {
        std::string header = "#4.0# \"Verse\"";
        header.resize (127, ' ');
        home.write (".config/Zenta-Edit/Xshow/scene.003", header + "\n/ch/07/mix/fader -20\n");
    }

    /** After the start: the editor's show holds "Verse" as scene 3, Show Control and Alt+G step
        the editor's scenes and are at it, and a load is asked about first. */
    void stepToVerseAskingFirst()
    {
        auto& scene = *gConsoleRoot->editShow->showfile->scenes[3];
        scene.name->parseText ("Verse");
        scene.hasdata->setValue (1);
        prefs().show_control[0]->setValue (1); // the editor's scenes
        gConsoleRoot->prefs->confirm_sceneload->setValue (1);
        gLocalRoot->scenes->scenecontrol[0]->pos->setValue (3);
    }

    /** Runs the message loop until everything posted before this call has been handled. */
    static bool drain() { return dispatchPostedMessages(); }
};
