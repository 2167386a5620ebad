// The content of the main window and the owner of almost everything the program runs: the
// look and feel, the console link and its threads, the model, the mixer view and the page
// modules. On the message thread it hands every change and meter record to the sections,
// pages and open windows in their fixed order, and follows the console's own screen.
//
// It builds in the order each part needs the one before: the look and feel, OscCom, OscSub, the
// show manager (Preset, on the program's file store), the model, the view, then the queue; it
// starts "OSC subs" then "messagequeue". The setup pages' "Initialize" (local/setup/closewindows)
// lands here: every tool window closes, their places are cleared, the standard scale is set and
// the main window takes the design size.
#pragma once

#include "app/ConnectPageLink.h"
#include "app/ConsoleScreenFollower.h"
#include "app/LinkDialogs.h"
#include "app/MainContentViewport.h"
#include "app/PageModules.h"
#include "app/ProgramActions.h"
#include "app/RecordFanOut.h"
#include "app/TransferProgressWindow.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/xButton.h"
#include "controls/pages/ControlRow.h"
#include "controls/text/TextFocusRelease.h"
#include "surface/ChannelSection.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"
#include "link/LinkQueueServices.h"
#include "link/OscSub.h"
#include "link/midi/MidiSurface.h"
#include "link/midi/UserControlSurfacePages.h"
#include "link/usercontrol/UserControlEngine.h"
#include "link/seams/ChangeRecordListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <span>

class CmessageQueue;
class Preset;
namespace osc
{
class OscCom;
}

class CardAlerts;
class MainCommands;
class ToolWindows;

class MainContentComponent : public juce::Component,
                             public juce::ChangeListener,
                             public juce::MessageListener,
                             public juce::ApplicationCommandTarget
{
public:
    static constexpr int contentWidth = 1172;
    static constexpr int contentHeight = 712;

    /** The window applies the interface scale preference (it changed). */
    std::function<void()> onInterfaceScaleChanged;
    /** The window leaves full screen and takes the design size, centred or where it is (the
        setup page's "Initialize" closed every tool window and set the standard scale, or a
        fixed scale was chosen). */
    std::function<void (bool centred)> onDesignSize;
    static constexpr int bankCount = 9;
    static constexpr int channelSectionWidth = ChannelSection::sectionWidth;
    static constexpr int mainSectionHeight = 712;
    static constexpr int mainSectionCompactWidth = 51;
    static constexpr int mainSectionFullWidth = 188;

    /** Builds the whole system: look and feel, link objects and threads, the model (from
        the settings files), the mixer view and the pages. */
    MainContentComponent();
    /** Stops every thread that posts here or calls into pages, then deletes the pages,
        the link objects and the model. */
    ~MainContentComponent() override;

    /** Where the left column's parts sit: the header button with its "Edit" caption, the
        k-th "bank" row bank k's button. What follows the window's size (the channel section,
        the main section and its toggle) is placed in resized. */
    static std::span<const ControlRow> rows();

    /** Sets the program's colour table on a look and feel (DefaultLookAndFeel starts with it). */
    static void initLookAndFeel (juce::LookAndFeel& lookAndFeel);

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { repaint(); }
    /** One change record from the queue or one meter record from the subscriptions. */
    void handleMessage (const juce::Message& message) override;
    /** The fan-out of one record; handleMessage calls it for every record it carries. */
    void handleRecord (const ChangeRecord& record);

    /** Where pages join to receive records. */
    RecordFanOut& getFanOut() noexcept { return fanOut; }
    /** What pages ask of the program (windows, tabs, pop-ups, the link). */
    PageActions& getActions() noexcept { return actions; }
    TransferProgressWindow& getTransferWindow() noexcept { return transferWindow; }
    /** The connection page (also gConnectPage); the setup module will show it as a tab. */
    ConnectPage& getConnectPage() noexcept { return *connectPage; }

    juce::Button& getBankButton (int i) { return *bankButtons[(size_t) i]; }
    juce::Button& getHeaderButton() { return *headerButton; }
    juce::Button& getMainSectionToggle() { return *mainSectionToggle; }
    juce::Viewport& getViewport() { return *viewport; }
    /** The desk; null only when the model could not be built. */
    FaderSection* getFaderSection() noexcept { return faderSection.get(); }
    /** The channel section; null only when the model could not be built. */
    ChannelSection* getChannelSection() noexcept { return channelSection.get(); }
    /** The main section at the right edge; null only when the model could not be built. */
    MainSection* getMainSection() noexcept { return mainSection.get(); }

    // The keyboard commands.
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform (const InvocationInfo& info) override;
    MainCommands& getCommands() noexcept { return *commands; }

    /** The tool windows: opening, placing, closing and sizing them. */
    ToolWindows& getToolWindows() noexcept { return *windows; }
    /** The pages the tool windows show. */
    PageModules& getModules() noexcept { return *modules; }

    /** The main section's width for the maincompact preference. */
    static int mainSectionWidthFor (bool compact);

    /** Stops the transfer, the MIDI input and thread, the subscriptions and the queue (in
        that order); from then on nothing changes the model, posts here or sends. The
        destructor calls it too. */
    void stopThreads();

private:
    void createLookAndFeel();
    void createConnectPage();
    void createLink();
    void createBankButtons();
    void createChannelSection();
    void createMixerView();
    void createMainSection();
    void createToolWindows();
    void createPageModules();
    void createUserControls();
    void startThreads();
    void repostStartValues();
    void showActiveBank();

    bool handleEditorPreference (const ChangeRecord& record);
    /** What the setup pages ask of the program through the Local tree. */
    bool handleSetupRequest (const ChangeRecord& record);
    void mainCompactChanged();
    void activeBankChanged();
    void activeDcaChanged();
    void bankNameChanged (int bank);
    void headerClicked();
    void bankButtonClicked (int bank);

    // Declared first: everything below draws with it, so it goes last.
    std::unique_ptr<juce::LookAndFeel> lookAndFeel;

    LinkDialogs linkDialogs;
    TransferProgressWindow transferWindow;
    std::unique_ptr<ConnectPage> connectPage;
    ConnectPageReplies replyHandlers;
    LinkQueueServices queueServices;
    ChangeRecordPoster recordPoster { *this };
    std::unique_ptr<osc::OscCom> oscCom;
    std::unique_ptr<OscSub> oscSub;
    std::unique_ptr<Preset> preset; // the show manager, gPreset
    UserControlSurfacePages userControlPages; // the surface's user buttons and encoders
    std::unique_ptr<MidiSurface> midiSurface; // the "MidiCom" thread and the control surface
    std::unique_ptr<CmessageQueue> messageQueue;

    RecordFanOut fanOut;
    ProgramActions actions;
    std::unique_ptr<UserControlEngine> userControls; // on the trees; the assign pages and the surface call it
    std::unique_ptr<ChannelSection> channelSection;
    std::unique_ptr<PageModules> modules;
    std::unique_ptr<CardAlerts> cardAlerts; // the recording card's alerts, window open or not
    std::unique_ptr<ToolWindows> windows;
    std::unique_ptr<MainCommands> commands;
    ConsoleScreenFollower screenFollower;

    std::unique_ptr<iButton> headerButton;
    std::unique_ptr<iButton> mainSectionToggle; // bound to the maincompact preference
    std::array<std::unique_ptr<xButton>, bankCount> bankButtons;
    std::unique_ptr<MainContentViewport> viewport;
    std::unique_ptr<FaderSection> faderSection;
    std::unique_ptr<MainSection> mainSection;
    juce::TooltipWindow tooltipWindow { nullptr, 700 };
    TextFocusRelease textFocusRelease; // in every window of the program

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
