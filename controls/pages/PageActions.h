// What any page, section or pop-up asks of the program around it: a tool window opened by its
// id, a channel tab, an effect editor, the name or icon selector, a meter bank subscribed or
// ended, a console-state parameter sent at once, the show's and the recorders' commands, a
// question to the user. The program fills it in once (app/ProgramActions), and only it hands
// out the process's own trees, show manager, buffers, meter banks, link and user-control
// engine. The defaults open nothing, send nothing, subscribe nothing and have no trees, so the
// commands below do nothing until a derived class hands the trees in (consoleTree, localTree,
// getShowManager, entryCopyBuffer, channelPresetBuffer, userControlEngine): a page works alone
// in a test that hands its own.
#pragma once

#include "controls/pages/ChannelTabId.h"
#include "controls/pages/ToolWindowId.h"

#include "link/CardRecorder.h"
#include "link/SubscriptionTables.h"
#include "store/LibrarySlots.h"

#include <juce_core/juce_core.h>

#include <optional>

class Cfilestore;
class Clocal;
class Cnode;
class Cparam;
class Croot;
class MidiSurface;
class Preset;
class UserControlEngine;
struct ChannelPresetBuffer;

namespace juce
{
class Component;
}

/** A question with the asker's own buttons (two or three; the last one is the cancel). */
struct Question
{
    juce::String title;
    juce::String message;
    juce::StringArray buttons { "Ok", "Cancel" };
};

class PageActions
{
public:
    virtual ~PageActions() = default;

    // Tool windows.
    /** Opens the window, or raises an open one and puts it back to its stored place. */
    virtual void showWindow (ToolWindowId) {}
    /** Closes an open window (as its close button does), opens a closed one. */
    virtual void toggleWindow (ToolWindowId) {}
    /** Closes the window when it is open. */
    virtual void closeWindow (ToolWindowId) {}
    virtual bool isWindowOpen (ToolWindowId) { return false; }
    /** The window's saved-state slot in "-guiprefs/windows" (its row's in the program's window
        table), whose "actpage" says it was left open; -1 where no program keeps windows. */
    virtual int windowSlot (ToolWindowId) { return -1; }
    /** The user bank ("-guiprefs/banks" index) a window shows, whose name is its title unless
        it has its own (its row's in the program's window table); -1 for none, or where no
        program keeps windows. */
    virtual int windowUserBank (ToolWindowId) { return -1; }
    /** Sizes an open window to its page again (a section that changed its size), keeping
        the window's right edge where it is. */
    virtual void fitWindowToPage (ToolWindowId) {}
    /** The analyser's compact preference changed: its open window takes the limits and size
        of the new layout. */
    virtual void toggleRtaCompact() {}
    /** Every open tool window back to its default size (a page that changed its layout). */
    virtual void resetWindowSizes() {}

    // The channel section.
    /** Shows a tab of the channel section, as a click on it would. */
    virtual void showChannelTab (ChannelTab::Tab /*tab*/) {}
    virtual ChannelTab::Tab currentChannelTab() { return ChannelTab::mixer; }
    /** The next (1) or previous (-1) strip of the active bank becomes the selected channel. */
    virtual void stepSelectedChannel (int /*step*/) {}
    /** Opens or raises the effect editor window of slot 0..7 (rebuilt when asked); false
        while there is no effect host. */
    virtual bool openEffectEditor (int /*slot*/, bool /*rebuild*/) { return false; }
    /** The effect host's window side: shows `content` (the host's, kept alive while shown) in
        the effect window of slot 0..7 under `title`. A closed window opens at its stored place;
        an open one keeps its place and takes the new title and content. False while there are
        no windows. */
    virtual bool showEffectWindow (int /*slot*/, juce::Component& /*content*/, const juce::String& /*title*/) { return false; }
    /** Brings the main-section toggle to the front with keyboard focus. */
    virtual void focusMainSectionToggle() {}
    /** The desk (the main window's fader section), for what is laid over its strips; null
        while there is none. */
    virtual juce::Component* desk() { return nullptr; }

    // Pop-ups pointing at the component that asked.
    /** The name and colour selector of strip 0..79. */
    virtual void openNameSelector (juce::Component& /*anchor*/, int /*strip*/) {}
    /** The scribble icon choice of strip 0..79. */
    virtual void openIconSelector (juce::Component& /*anchor*/, int /*strip*/) {}
    /** The channel-preset choice: mode 0 save, 1 load, for channel tab 0..9. */
    virtual void openChannelPresetSelect (juce::Component& /*anchor*/, int /*mode*/, int /*tab*/) {}
    /** The paste of the copied channel preset into selected strips (-1: the console asked). */
    virtual void openPasteSelect (juce::Component& /*anchor*/, int /*channel*/) {}
    /** The interface-scale choice. */
    virtual void openScaleSelect (juce::Component& /*anchor*/) {}

    // The recorders, talkback, show stepping and the channel preset in memory, on the trees
    // and buffers handed in (nothing without them).
    /** The recording card's transport: 0 stop, 1 play/pause, 2 previous, 3 next marker, 4 record;
        the program tells the user when play was refused for the session's sample rate. */
    virtual void cardRecorderTransport (int command);
    /** The recording card's commands on the console tree; none while there is no console tree. */
    std::optional<CardRecorder> cardRecorder();
    /** The USB recorder's transport (a TapeCommand): the next tape state sent to the console. */
    virtual void tapeRecorderTransport (int command);
    /** Talk key 0 (A) or 1 (B) pressed or let go: the talkback state set and sent. */
    virtual void talk (int key, bool pressed);
    /** One step of show control (a ShowStepCommand) on the list the selection chooses. */
    virtual void stepShow (int command);
    /** Strip 0..71 copied into the channel preset in memory; false when it did not fit whole. */
    virtual bool copyChannelPreset (int strip);
    /** The channel preset in memory (what the paste and the library's channel page read);
        null while there is none. */
    virtual ChannelPresetBuffer* channelPresetBuffer() { return nullptr; }

    // The console.
    /** Subscribes meter bank 0..16 now (again: the banks that follow the selection re-aim);
        counts no use, so nothing ends it but an endMeterBank. */
    virtual void subscribeMeterBank (int /*bank*/) {}
    /** One more use of meter bank 0..16, subscribed now; pages use banks through
        Page::useMeterBank, which counts each page once. */
    virtual void useMeterBank (int /*bank*/) {}
    /** One use of meter bank 0..16 ends; the link unsubscribes it once no use is left. */
    virtual void endMeterBank (int /*bank*/) {}
    /** The latest values of every meter bank, what the pages' meters read at each step;
        silence by default. */
    virtual const MeterBankTable& meterBanks();
    /** Sends a parameter at once, "/-" paths included (the queue never sends those). */
    virtual void sendNodeNow (Cparam& /*param*/) {}
    /** The model of the console in use, 0..8 (ConsoleModelNames); 0 until one reports it. */
    virtual int consoleModel() { return modelInUse; }
    /** The console in use is model 0..8 from now on (the connection page learnt it); the
        model's start-up takes its built-in initial state from it. Others are ignored. */
    virtual void setConsoleModel (int model);

    // The link's connection, for the connection page.
    /** The console answered a connect: the link counts it connected, subscribes what the
        program shows and offers the first copy. */
    virtual void consoleConnected() {}
    /** Ends the connection: the subscriptions, the connection and status nodes, the console's
        show and the meters. */
    virtual void disconnectConsole() {}
    /** The meter banks the main window always shows, subscribed again (after a copy). */
    virtual void subscribeMainMeters() {}
    /** The connection in use, each one made numbered anew (from 1); 0 while no console is
        connected. What was decided or asked about one connection acts only while it lasts. */
    virtual uint32_t connectionInUse() { return 0; }
    /** A console's answer to the connect request arrived and is still on its way to the page:
        it came in time, however long the page takes to read it. */
    virtual bool connectAnswerOnItsWay() { return false; }

    // The show.
    /** The show manager (its scene and snippet files and the channel presets); null while
        there is none. */
    virtual Preset* getShowManager() { return nullptr; }
    /** The file store the show's scenes, snippets and library slots are kept in: by default
        the show manager's; null while there is none. */
    virtual Cfilestore* showFileStore();
    /** Where a copied scene (`scene`) or snippet is kept for the export and the next paste;
        null while there is none. */
    virtual Cnode* entryCopyBuffer (bool /*scene*/) { return nullptr; }
    /** The whole console state saved as a scene file of the user's choice. */
    virtual void saveConsoleAsScene();
    /** The channel, effects and routing libraries' slots, on the console tree and the show's
        file store; none while there is no console tree. */
    std::optional<LibrarySlots> librarySlots();

    // The setup pages.
    /** Opens the shortcut-key editor pointing at the component that asked. */
    virtual void openKeyMapEditor (juce::Component& /*anchor*/) {}
    /** The MIDI control surface and its devices; null while there is none. */
    virtual MidiSurface* getMidiSurface() { return nullptr; }
    /** The MIDI control surface switched on or off with the console's remote-control setting,
        and shown whole again when on (after its bank layout changed). */
    virtual void followRemoteSetting() {}
    /** Starts a full copy from the console in the progress window, returning once it has
        ended; false when none started: no console connected, or a transfer still runs. */
    virtual bool copyFromConsole() { return false; }
    /** A transfer runs, or winds down after a cancel: a copy asked now is refused. */
    virtual bool isTransferRunning() { return false; }

    // The user controls.
    /** The user-control engine on `console` and `local`, the one the assign pages press and
        recall through; null while there is none on those trees (by default: none). */
    virtual UserControlEngine* userControlEngine (const Croot& /*console*/, const Clocal& /*local*/) { return nullptr; }

    /** Asks the user; the index of the button chosen, the last (cancel) when nobody answers.
        Pages ask through Page::ask, which calls back only while the page still exists. */
    virtual int ask (const Question& question);

protected:
    /** The trees the commands above act on (show stepping, the scene save, the talkback and
        the recorders, the library); null while there is none, as by default. */
    virtual Croot* consoleTree() { return nullptr; }
    virtual Clocal* localTree() { return nullptr; }

private:
    int modelInUse = 0;
};
