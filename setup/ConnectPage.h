// The connection page: finds consoles on the network, lists them, connects to the chosen one
// (or a typed address) once its firmware passes, offers the first synchronisation, and
// shows the connection state. It owns no connection: it reads and writes the Local tree's
// network node and calls the link. Everything runs on the message thread; answers from the
// network are checked by the link (and again here) before they reach the list.
//
// The page exists before the link and the model (gConnectPage, made by the main content
// component), because the link hands it every "/xinfo" and "/status" answer received while not
// connected (ConnectPageReplies); it gets the trees once the model exists (attachModel). The
// setup module shows it as its first tab without owning it and hands it its records (until the
// module exists the page holds the module's fan-out slot itself).
//
// An address is only ever four dotted numbers (platform::isDottedIPv4), checked before any use,
// so no host name is ever looked up; a discovery answer is listed only when it names its own
// sender. The connected console's address is the network node's eighth child "ipaddr" (the
// first "ipaddr", what a path lookup finds, is the configured address and is shown nowhere). A
// connect request with no "/status" answer within connectAnswerTimeoutMs (or the wait the
// environment gives, connectWaitVariable) ends in "connection error" (one the page made without
// asking searches again instead, so that the console's next answer connects it); an answer that
// arrived within the wait connects, however late this thread reads it (the framework counts a
// timer off on its own thread, and calls it before the answer waiting behind it), and nothing
// sleeps on the message thread: the receive thread sends the probes 20 ms apart (sendXinfoProbes).
// Such a search, and the link's after a loss (searchAgain), starts at once, not when the status
// record reaches the page: a console's answer handled before that sets the status back to found,
// and the page would read no search to start.
//
// No box is opened while the link hands the page an answer: the offer to connect to the stored
// console, the firmware warning, the question about the first copy and the copy itself (whose
// window runs the message loop until it ends) come once the answer's handling has returned, so
// the console's later answers are taken whatever box is open; a console connected, lost and
// connected again while one is open is heard each time. What the page decides or asks about a
// connection acts only while that connection lasts (each one made is numbered anew,
// PageActions::connectionInUse): its questions about the first copy close when the connection
// ends, and an answer given after that (one whose loop was still on the stack below a later
// connection's question) does nothing. A copy a connection decides on that finds the last
// transfer still winding down starts once it has ended, never waited for on the message thread.
#pragma once

#include "controls/binding/BoundControls.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/xButton.h"
#include "controls/pages/PageActions.h"
#include "controls/pages/RecordConsumer.h"
#include "controls/text/xTextbox.h"
#include "model/core/ChangeRecord.h"
#include "model/core/Cparam.h"
#include "setup/DeviceList.h"
#include "setup/ConnectPageLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class Croot;
class Clocal;
class Clocalprefs;
class Csetnetwork;

class ConnectPage : public juce::Component,
                    public RecordConsumer,
                    public juce::TableListBoxModel,
                    private juce::TextEditor::Listener,
                    private juce::Timer
{
public:
    /** How long a connect request waits for the console's "/status" answer before the page
        shows "connection error" (or, for one it made without asking, searches again). */
    static constexpr int connectAnswerTimeoutMs = 4000;
    /** The environment variable that gives a connect request a wait of its own, in
        milliseconds: on a machine so loaded that an answer comes later than the wait above
        (tests that need the connection set it). Unset, the wait above. */
    static constexpr const char* connectWaitVariable = "ZENTA_EDIT_CONNECT_WAIT_MS";
    static constexpr int maximumConnectWaitMs = 60 * 60 * 1000;
    /** The wait `setting` (the variable's text, or null) gives a connect request: a whole
        number from 1 to maximumConnectWaitMs, else connectAnswerTimeoutMs. */
    static int connectAnswerWaitMs (const char* setting);
    /** When the wait is over with an answer on its way to the page (the message thread held
        up), how soon it looks again whether that answer connected. */
    static constexpr int answerOnItsWayLookMs = 50;
    /** How long the copy after a scene recall from the command line waits for the console to
        load the scene. */
    static constexpr int sceneLoadMs = 10;
    /** How often a copy decided on while the last transfer winds down looks whether it ended. */
    static constexpr int windDownLookMs = 20;

    /** The page exists before the model does (the main content builds it first); it binds
        its controls and acts on answers once attachModel has handed it the trees. The
        program's actions (which outlive the page) learn the model of the console it connects to. */
    explicit ConnectPage (PageActions& programActions);
    ~ConnectPage() override;

    /** The console tree (its preferences, "-prefs" name, "-action" and shows) and the Local
        tree (its network node and connection flags). Both outlive the page's use of them. */
    void attachModel (Croot& consoleRoot, Clocal& localRoot);
    bool hasModel() const noexcept { return console != nullptr && local != nullptr; }

    /** Probes the console's default address, each local network's broadcast address and the
        all-ones broadcast (where ZENTA_EDIT_PROBE_ADDRESS sends them all elsewhere). */
    static void discoverConsoles();

    // From the link, on the message thread, while not connected.
    void handleXinfoReply (const char* ip, const char* name, const char* model, const char* version);
    void handleStatusReply (const char* ip, const char* name);
    /** The decision after a connect: a transfer, the main meters or a question; then the
        console's clock when the preference asks for it. True once it decided (always, with
        a model). A copy or a question comes once the console's answer has been handled. */
    bool decideSynchronisation();
    /** The connection ended: the questions about its first copy that are still open close
        (an answer to them would act on nothing). */
    void connectionEnded();

    /** A change record; only 'N' records are acted on. */
    void update (const ChangeRecord& record) override;
    /** Its bound controls' parameters and the network status, synchronisation, console name
        and synchronisation direction it follows (nothing before it has the model). */
    bool watchedNodes (std::vector<const void*>& nodes) const override;

    void rescan();
    /** Looks for consoles anew, as for a connection made without asking that failed or was
        lost: the list emptied and searched, so the stored console's next answer is offered
        or connected again. Now, whatever status another answer has set meanwhile. */
    void searchAgain();
    void selectDevice (int row);
    void connectPressed();
    void disconnectPressed();
    void renameMixer();

    const DeviceList& getDevices() const noexcept { return devices; }
    int getSelectedRow() const noexcept { return selectedRow; }
    juce::String getStatusText() const { return statusLabel.getText(); }
    juce::TextEditor& getManualAddressEditor() noexcept { return manualAddress; }
    juce::TextEditor& getNameEditor() noexcept { return nameEditor; }
    juce::Button& getButton (const juce::String& text);
    juce::TableListBox& getTable() noexcept { return table; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    // TableListBoxModel
    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;
    void sortOrderChanged (int column, bool forwards) override;
    int getColumnAutoSizeWidth (int column) override;

private:
    /** A setting of the page that is set (any value above 0; some have several). */
    static bool isOn (const Cparam* param) noexcept { return param != nullptr && param->getValue() > 0; }

    void createControls();
    void createTable();
    void placeControls();
    void showLocalAddresses();
    void bindControls();

    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;
    void handleClicks();
    void timerCallback() override;

    void useTypedAddress();
    void offerAutomaticConnection (int row);
    void askToConnect (const juce::String& ip);
    void connectWithoutAsking (int row);
    bool isStoredConsole (const juce::String& ip, const juce::String& name) const;
    void acceptConsole (const juce::String& ip, const juce::String& name);
    void dropConnection();
    void askBeforeSwitching (int row);
    void refreshTable();
    void repostStatus();

    void statusChanged();
    void showStatus (int status);
    void consoleChanged();
    void syncChanged();
    void syncDirectionChanged();

    void startTransfer();
    /** Whether `connection` (a number connectionInUse gave) is still the one in use. */
    bool isInUse (uint32_t connection);
    /** The copy decided on for `connection`, once the answer that connected has been handled
        (after `delayMs`), then the console's clock when wanted; nothing once the connection
        has ended. */
    void copyThenSetClock (uint32_t connection, int delayMs);
    /** The same, now or, while the last transfer still runs or winds down, once it has ended. */
    void copyWhenFree (uint32_t connection);
    void askSynchronisation (uint32_t connection);
    void confirmComputerToConsole (uint32_t connection);
    void clearShowPositions();
    void sendClockWhenWanted();

    juce::Image pictureFor (const juce::String& model);

    Csetnetwork& net() const;
    Clocalprefs& pref() const;

    PageActions& actions;
    Croot* console = nullptr;
    Clocal* local = nullptr;

    BoundControls bound; // before the controls it holds
    DeviceList devices;
    juce::TableListBox table { "device list table", this };
    juce::Font cellFont;
    int selectedRow = -1;
    juce::String selectedModel, selectedIp, selectedName, selectedFirmware;

    xTextbox manualAddress, nameEditor;
    xButton manualButton, rescanButton, connectButton, syncButton, renameButton;
    juce::Label thisComputer, addressesCaption, statusLabel, syncDirection;
    std::array<juce::Label, connectPageLayout::addressLabelCount> addressLabels;
    juce::ToggleButton mixerToPc { "Mixer -> PC" }, pcToMixer { "PC -> Mixer" };
    tButton autoSync { "Auto Sync" }, autoConnect { "Auto Connect" };

    juce::Image picture; // the last model picture loaded; "Pelmo" has none and keeps it
    /** The offer to connect to the stored console is on its way or open: one at a time. */
    bool autoConnecting = false;
    /** The outstanding connect request was made without asking anybody. */
    bool connectingByItself = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConnectPage)
};

/** The one connection page, set by its owner for the program's lifetime. */
extern ConnectPage* gConnectPage;
