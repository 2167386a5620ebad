// The keyboard commands of the main content component, its command target: the list of the
// 60 commands, their descriptions for the command manager, and what each one does.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PageActions;
class ToolWindows;

class MainCommands
{
public:
    MainCommands (ToolWindows& windows, PageActions& actions);

    static void getAllCommands (juce::Array<juce::CommandID>& commands);
    static void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info);
    /** False for an id that is not one of ours. */
    bool perform (juce::CommandID id);

    /** Moves the fader a key moves on a strip: its send to the sends-on-fader bus, its
        mono/centre level, or its own fader, by the fine-steps preference. */
    static void moveChannelFader (int strip, int steps);
    /** The load dialog for the channel section's tab: the channel-preset scope of that tab,
        or every section from the mixer and effects tabs. */
    void requestLoadForActiveTab();

private:
    bool performWindowCommand (juce::CommandID id);
    bool performChannelCommand (juce::CommandID id);
    bool performShowAndRecorderCommand (juce::CommandID id);
    bool performMainCommand (juce::CommandID id);
    void saveForActiveTab();
    void stepTab (int delta);
    /** A transport key on the recorder shown: the recording card's or the USB stick's. */
    void transport (int command);

    ToolWindows& windows;
    PageActions& actions;
};
