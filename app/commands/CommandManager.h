// The program's one command manager: it dispatches the keyboard commands, and its key
// mappings listen to the main window and every tool window, so a shortcut works whichever
// of them has the focus.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The manager, created on first use. */
juce::ApplicationCommandManager* getCommandManager();
/** The key listener of the main window and every tool window: the manager's key mappings,
    looked up by the key the user pressed (CommandKeys.h). Creates the manager on first use;
    goes with it. */
juce::KeyListener* getCommandKeys();
/** The manager while it exists, else null (nothing is created). */
juce::ApplicationCommandManager* existingCommandManager();
/** Deletes the manager (the quit does, once the key mappings are written; the main window's
    end does it otherwise).
    It must go while the framework's desktop still exists. */
void deleteCommandManager();
