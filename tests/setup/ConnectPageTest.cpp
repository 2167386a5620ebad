// The connection page in the whole program built in this process, against fake consoles on
// loopback: the search lists each console once, only a console that names itself is listed,
// the firmware test, a connect with the page's and the window's connected texts and the
// subscriptions that follow, a console that stops answering, one that answers later than the
// page's own wait (which a test gives a longer one, read from the environment), refused
// addresses, and a copy from the console whose later changes reach a bound control. An answer
// about the first copy given once its connection has ended acts on nothing, and a copy a
// connection decides on while the lost one's copy winds down starts once that has ended. A
// search the page or the link starts after a connection made without asking failed or was lost
// goes on whatever status a console's answer sets before the page reads the searching one.
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/OscTransfer.h"
#include "link/SyncNodePaths.h"
#include "link/UdpConnection.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/startup/ConsoleModels.h"
#include "setup/ConnectPage.h"
#include "tests/app/windows/WhileModal.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/OscBytes.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/WholeProgramFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <utility>

namespace
{
constexpr int generousMs = FakeConsole::patientMs;

/** Answers the page's questions from its fields; `whileAsked` looks at the program while a
    question is open, as a user sees it before answering. */
struct WatchedDialogs : AnsweringDialogs
{
    int askQuestion (const juce::String& title, const juce::String& message, const juce::StringArray& buttons) override
    {
        if (whileAsked)
            whileAsked (title);
        return AnsweringDialogs::askQuestion (title, message, buttons);
    }
    bool wasAsked (const juce::String& title) const
    {
        for (auto& line : asked)
            if (line.startsWith ("question|" + title + "|") || line.startsWith ("warning|" + title + "|"))
                return true;
        return false;
    }
    int timesAsked (const juce::String& title) const
    {
        int n = 0;
        for (auto& line : asked)
            n += line.startsWith ("question|" + title + "|") ? 1 : 0;
        return n;
    }
    std::function<void (const juce::String&)> whileAsked;
};

class ConnectionOn : public WholeProgram
{
protected:
    WatchedDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer dialogsInstalled { fileDialogStepsSeam, dialogs };

    /** The program, its searches sent to `probeHost` (127.0.0.N) instead of the broadcasts. */
    void openProbing (int probeHost, const juce::StringArray& args = {})
    {
        setenv ("ZENTA_EDIT_PROBE_ADDRESS", loopback::address (probeHost).toRawUTF8(), 1);
        open (args);
    }

    /** The program searching where `console` answers; true once the page lists it. */
    bool openListing (const FakeConsole& console)
    {
        if (! console.isBound())
            return false;
        openProbing (console.getAddress().fromLastOccurrenceOf (".", false, false).getIntValue());
        return listed (console);
    }

    ConnectPage& page() { return window->getContent().getConnectPage(); }
    Csetnetwork& network() { return *gLocalRoot->setup->network; }

    /** Waits until the console has answered the search and the page lists it. */
    bool listed (const FakeConsole& console)
    {
        return dispatchUntil ([&] { return page().getDevices().findRow (console.getAddress()) >= 0; });
    }

    /** Clicks the row on the page, as a user picks a console. */
    void chooseRow (DesktopMouse& mouse, int row)
    {
        auto& table = page().getTable();
        mouse.click (table.getPosition() + table.getCellPosition (3, row, true).getCentre());
        ASSERT_TRUE (dispatchUntil ([&] { return page().getSelectedRow() == row && page().getButton ("Connect").isEnabled(); }));
    }

    void clickButton (DesktopMouse& mouse, const juce::String& text)
    {
        mouse.click (page().getButton (text).getBounds().getCentre());
    }

    bool dispatchUntilLogged (const FakeConsole& console, const juce::String& address)
    {
        return dispatchUntil ([&] { return console.countLogged (address) > 0; });
    }

    void typeAddress (const juce::String& text)
    {
        page().getManualAddressEditor().setText (text);
        page().getButton ("Manual IP").triggerClick();
        ASSERT_TRUE (dispatchPostedMessages()); // the click is posted
    }

};

// One console found by the search, the other at a typed address (the editor asks the current
// address every 2 s while not connected): each is listed once, in the order they answered,
// however often they answer.
TEST_F (ConnectionOn, TwoConsolesAreEachListedOnce)
{
    FakeConsole a (loopback::host ("ConnectPage.TwoConsoles.A")), b (loopback::host ("ConnectPage.TwoConsoles.B"));
    ASSERT_TRUE (a.isBound() && b.isBound());
    a.setIdentity ("Stage", "Zenta", "4.06");
    b.setIdentity ("Foh", "ZentaC", "4.10");

    openProbing (loopback::host ("ConnectPage.TwoConsoles.A"));
    ASSERT_TRUE (listed (a));
    ASSERT_TRUE (dispatchUntil ([&] { return a.countLogged ("/xinfo") >= 2; })) << "asked more than once";

    typeAddress (b.getAddress());
    ASSERT_TRUE (listed (b));
    ASSERT_TRUE (dispatchUntil ([&] { return b.countLogged ("/xinfo") >= 2 && page().getDevices().size() == 2; }));
    // Every answer the two have sent so far handled too.
    const int answers = a.getSentCount() + b.getSentCount();
    ASSERT_TRUE (dispatchUntil ([&] { return gUdpConnection->getPostedCount() >= answers; }));
    ASSERT_TRUE (dispatchPostedMessages());

    const auto& devices = page().getDevices();
    ASSERT_EQ (2, devices.size());
    EXPECT_EQ (a.getAddress(), devices.attribute (0, "IP"));
    EXPECT_EQ ("1", devices.attribute (0, "No"));
    EXPECT_EQ ("Stage", devices.attribute (0, "NAME"));
    EXPECT_EQ ("Zenta", devices.attribute (0, "MODEL"));
    EXPECT_EQ (b.getAddress(), devices.attribute (1, "IP"));
    EXPECT_EQ ("2", devices.attribute (1, "No"));
    EXPECT_EQ ("4.10", devices.attribute (1, "FW"));
    EXPECT_EQ (2, page().getNumRows());
    EXPECT_EQ ("disconnected", page().getStatusText());
    EXPECT_FALSE (page().getButton ("Connect").isEnabled()) << "no row chosen yet";
}

// Answers naming another address, or a host name, are not listed; the console's own answer
// sent after them is, so they were handled and refused.
TEST_F (ConnectionOn, AnAnswerNamingAnotherAddressIsNotListed)
{
    FakeConsole console (loopback::host ("ConnectPage.ForeignAnswers"));
    ASSERT_TRUE (console.isBound());
    console.setAnswering (false);
    openProbing (loopback::host ("ConnectPage.ForeignAnswers"));
    ASSERT_TRUE (dispatchUntilLogged (console, "/xinfo"));

    console.setEditorTarget ("127.0.0.1", gUdpConnection->getLocalPort());
    for (const char* named : { "127.0.0.77", "host.example", "300.1.1.1" })
    {
        const auto foreign = oscMessage ("/xinfo", named, "Other", "Zenta", "4.06");
        ASSERT_TRUE (console.sendRaw (foreign.data(), (int) foreign.size()));
    }
    const auto own = oscMessage ("/xinfo", console.getAddress().toRawUTF8(), "Self", "Zenta", "4.06");
    ASSERT_TRUE (console.sendRaw (own.data(), (int) own.size()));

    ASSERT_TRUE (listed (console));
    EXPECT_EQ (1, page().getDevices().size());
    EXPECT_EQ ("Self", page().getDevices().attribute (0, "NAME"));
}

TEST_F (ConnectionOn, OldFirmwareIsRefusedWithTheMessageAndNothingIsSubscribed)
{
    FakeConsole console (loopback::host ("ConnectPage.OldFirmware"));
    console.setIdentity ("Old", "Zenta", "4.04");
    ASSERT_TRUE (openListing (console));

    DesktopMouse mouse (page());
    chooseRow (mouse, 0);
    clickButton (mouse, "Connect");
    ASSERT_TRUE (dispatchUntil ([&] { return dialogs.wasAsked ("Incompatible Mixer Firmware!"); }));
    EXPECT_EQ (1, console.countLogged ("/status"));

    EXPECT_FALSE (isConsoleConnected());
    EXPECT_EQ (0, console.countLogged ("/formatsubscribe"));
    EXPECT_EQ (0, console.countLogged ("/batchsubscribe"));
    EXPECT_NE (2, network().status->getValue());
    EXPECT_EQ ("disconnected", page().getStatusText());
}

// A row clicked, Connect clicked: the console's answer passes, the page and the window title
// say so, the status and preference data are subscribed, and the question about the first
// copy follows; Cancel there starts the main meters.
TEST_F (ConnectionOn, ACompatibleConsoleConnectsAndIsSubscribed)
{
    FakeConsole console (loopback::host ("ConnectPage.Connects"));
    console.setIdentity ("Stage", "ZentaC", "4.10");
    ASSERT_TRUE (openListing (console));

    DesktopMouse mouse (page());
    auto& table = page().getTable();
    chooseRow (mouse, 0);
    EXPECT_EQ (console.getAddress(), gConsoleAddress);

    // Bank 0 opens the main meters (the channel section's own banks may be asked for already).
    auto mainMetersAsked = [&console] {
        for (const auto& message : console.getLog())
            if (message.address == "/batchsubscribe" && message.arguments.size() > 1 && message.arguments[1] == "/meters/0")
                return true;
        return false;
    };
    bool connectedWhenAsked = false, metersBeforeAnswer = true;
    dialogs.whileAsked = [&] (const juce::String& title) {
        if (title != "Synchronize (recommended)")
            return;
        connectedWhenAsked = isConsoleConnected();
        metersBeforeAnswer = mainMetersAsked();
    };
    dialogs.questionAnswer = 2; // Cancel
    clickButton (mouse, "Connect");
    ASSERT_TRUE (dispatchUntil ([&] { return dialogs.wasAsked ("Synchronize (recommended)"); }));
    EXPECT_TRUE (dialogs.asked.contains ("question|Synchronize (recommended)|Do you want to transfer current settings?|Mixer -> PC/PC -> Mixer/Cancel"));
    EXPECT_TRUE (connectedWhenAsked);
    EXPECT_FALSE (metersBeforeAnswer) << "the main meters wait for the answer";
    EXPECT_TRUE (isConsoleConnected());
    ASSERT_TRUE (dispatchUntil ([&] { return page().getStatusText() == "connected [" + console.getAddress() + "]"; }));
    EXPECT_EQ ("ZENTA VODA [Stage, IP: " + console.getAddress() + "]", window->getName());
    EXPECT_EQ (gConsoleModel.load(), 8) << "ZentaC, kept while the name is no model's";
    EXPECT_TRUE (page().getButton ("Connect").getToggleState());
    EXPECT_TRUE (page().getNameEditor().isVisible());

    ASSERT_TRUE (dispatchUntil ([&] {
        const auto live = console.getSubscriptions();
        return live.contains ("hidden/states") && live.contains ("hidden/solo") && live.contains ("hidden/prefs");
    }));

    // The page as drawn: its dark list panel, the grey box with the model's picture, the
    // chosen row lit; ZENTA_SNAPSHOT_DIR keeps the picture for a look.
    const auto image = page().createComponentSnapshot (page().getLocalBounds());
    EXPECT_EQ (image.getPixelAt (8, 300).getARGB(), connectPageLayout::panelColour);
    EXPECT_EQ (image.getPixelAt (322, 112).getARGB(), connectPageLayout::pictureBoxColour);
    EXPECT_NE (image.getPixelAt (400, 60).getARGB(), connectPageLayout::pictureBoxColour) << "the console's picture";
    const auto row = table.getPosition() + table.getRowPosition (0, true).getBottomLeft().translated (150, -8);
    EXPECT_EQ (image.getPixelAt (row.x, row.y).getARGB(), connectPageLayout::selectedRowColour);
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    if (folder.isNotEmpty())
    {
        const auto file = juce::File (folder).getChildFile ("connect_page.png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    ASSERT_TRUE (dispatchUntil (mainMetersAsked)) << "Cancel starts the main meters";
    EXPECT_EQ (0, console.countLogged ("/node")) << "no copy was asked for";
    EXPECT_EQ ("Stage", juce::String (gConsoleRoot->guiprefs->ipname->textCopy()));
    EXPECT_EQ (console.getAddress(), juce::String (gConsoleRoot->guiprefs->ipaddr->textCopy()));
}

// The console last connected answers the search: the page offers to connect; Cancel forgets
// it, so the next search asks nothing.
TEST_F (ConnectionOn, TheStoredConsoleIsOfferedAndCancelForgetsIt)
{
    FakeConsole console (loopback::host ("ConnectPage.AutoConnectQuestion"));
    ASSERT_TRUE (console.isBound());
    console.setIdentity ("Stage", "KorvoC", "4.06");
    openProbing (loopback::host ("ConnectPage.AutoConnectQuestion"));
    auto& stored = prefs();
    const auto address = console.getAddress();
    stored.ipaddr->parseText (address.toRawUTF8(), address.length()); // before any answer is read

    dialogs.questionAnswer = 1; // Cancel
    ASSERT_TRUE (dispatchUntil ([&] { return dialogs.wasAsked ("Connect to KorvoC"); }));
    EXPECT_TRUE (dialogs.asked.contains ("question|Connect to KorvoC|NAME: Stage, IP: " + address + "|Connect/Cancel"));
    EXPECT_EQ ("", juce::String (stored.ipaddr->textCopy()));
    EXPECT_EQ ("", juce::String (stored.ipname->textCopy()));
    EXPECT_FALSE (isConsoleConnected());

    page().rescan();
    EXPECT_EQ (0, page().getDevices().size());
    EXPECT_EQ (-1, page().getSelectedRow());
    EXPECT_FALSE (page().getButton ("Connect").isEnabled());
    ASSERT_TRUE (listed (console));
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (1, dialogs.timesAsked ("Connect to KorvoC")) << "asked once";
}

// Connect to a console that has gone silent: the page ends in "connection error" by itself,
// after its own wait, and the message loop runs throughout.
TEST_F (ConnectionOn, AConnectToASilentAddressEndsInTheErrorState)
{
    unsetenv (ConnectPage::connectWaitVariable);
    FakeConsole console (loopback::host ("ConnectPage.SilentConsole"));
    ASSERT_TRUE (openListing (console));
    DesktopMouse mouse (page());
    chooseRow (mouse, 0);
    console.setSilent (true);

    int turns = 0;
    juce::Timer::callAfterDelay (1, [&turns] { ++turns; });
    clickButton (mouse, "Connect");
    ASSERT_TRUE (dispatchUntil ([&] { return network().status->getValue() == 3; }));
    EXPECT_EQ (1, turns) << "the message loop went on while the page waited";
    ASSERT_TRUE (dispatchUntil ([&] { return page().getStatusText() == "connection error"; }));
    EXPECT_FALSE (isConsoleConnected());
    EXPECT_EQ (0, network().connect->getValue());
    EXPECT_FALSE (page().getButton ("Connect").getToggleState());
    EXPECT_EQ (1, page().getDevices().size()) << "a console that went silent stays listed";
}

// The stored console, connected to without asking (Auto Connect), leaves the connect request
// unanswered past the page's own wait: the page does not stop at "connection error" but searches
// again, and the console's next answer connects it.
TEST_F (ConnectionOn, AConnectMadeWithoutAskingThatGetsNoAnswerSearchesAgainUntilTheConsoleAnswers)
{
    unsetenv (ConnectPage::connectWaitVariable);
    FakeConsole console (loopback::host ("ConnectPage.UnansweredAutoConnect"));
    ASSERT_TRUE (console.isBound());
    console.setIdentity ("Stage", "KorvoC", "4.06");
    console.answerFirstLate ("/status", 30 * ConnectPage::connectAnswerTimeoutMs); // long after the test
    openProbing (loopback::host ("ConnectPage.UnansweredAutoConnect"));
    const auto address = console.getAddress();
    prefs().ipaddr->parseText (address.toRawUTF8(), address.length()); // before any answer is read
    prefs().autoconnect->setValue (1);

    ASSERT_TRUE (dispatchUntil ([] { return isConsoleConnected(); }));
    EXPECT_GE (console.countLogged ("/status"), 2) << "the connect was asked for again";
    EXPECT_FALSE (console.hasAnsweredLate()) << "connected by a later answer, not the held one";
    EXPECT_FALSE (dialogs.wasAsked ("Connect to KorvoC")) << "nobody was asked";
    EXPECT_EQ (2, network().status->getValue());
}

/** Passes every change record on to the change queue but those of the network status, which
    it keeps until let go: what reaches the page between the status written and its record
    read, on a machine so loaded that the record comes late, is then put there on purpose.
    Given a switch (`from`), it keeps them only once that switch's record came while it was on:
    records come in the order the program wrote the values, so no status written after the
    switch is missed, however late the test reads it. */
class StatusRecordsHeld : public ChangeRecordSink
{
public:
    explicit StatusRecordsHeld (const void* statusParam, const Cparam* from = nullptr)
        : status (statusParam), armedBy (from), holding (from == nullptr), queue (getChangeRecordSink())
    {
        setChangeRecordSink (this);
    }
    ~StatusRecordsHeld() override
    {
        release();
        setChangeRecordSink (queue);
    }
    void push (const ChangeRecord& record, bool coalesce) override
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            if (! released && armedBy != nullptr && record.pointer == armedBy && armedBy->getValue() == 1)
                holding = true;
            if (holding && record.pointer == status)
            {
                held.push_back ({ record, coalesce });
                return;
            }
        }
        if (queue != nullptr)
            queue->push (record, coalesce);
    }
    /** The records kept go on to the queue, and every later one with them. */
    void release()
    {
        std::vector<std::pair<ChangeRecord, bool>> taken;
        {
            const std::lock_guard<std::mutex> lock (mutex);
            holding = false;
            released = true;
            taken.swap (held);
        }
        for (const auto& [record, coalesce] : taken)
            if (queue != nullptr)
                queue->push (record, coalesce);
    }
    int heldCount()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return (int) held.size();
    }

private:
    const void* const status;
    const Cparam* const armedBy;
    bool holding;
    bool released = false;
    ChangeRecordSink* const queue;
    std::mutex mutex;
    std::vector<std::pair<ChangeRecord, bool>> held;
};

// A connection made without asking (Auto Connect, the stored console) that fails searches
// again, and a console's answer to a search handled before the page reads the status it wrote
// (found, 1, over searching, 0) does not stop that search: the page's connect that got no
// answer, then the connection lost. The status records are held until the console's answer has
// been handled, as a loaded machine's change queue delivers them late; the console answers every
// "/xinfo" throughout, and only the first "/status" not.
TEST_F (ConnectionOn, AConsoleAnswerHandledBeforeTheSearchingStatusIsReadStopsNoSearch)
{
    unsetenv (ConnectPage::connectWaitVariable); // the page's own wait for the connect
    FakeConsole console (loopback::host ("ConnectPage.SearchAgainBeforeTheStatusIsRead"));
    ASSERT_TRUE (console.isBound());
    console.setIdentity ("Stage", "KorvoC", "4.06");
    console.answerFirstLate ("/status", 30 * ConnectPage::connectAnswerTimeoutMs); // long after the test
    openProbing (loopback::host ("ConnectPage.SearchAgainBeforeTheStatusIsRead"));
    const auto address = console.getAddress();
    prefs().ipaddr->parseText (address.toRawUTF8(), address.length()); // before any answer is read
    dialogs.questionAnswer = 2; // Cancel: the main meters, no copy

    {
        SCOPED_TRACE ("the page's connect got no answer");
        // Held from the page's connect on: the page's own wait may run out before this thread
        // looks again.
        StatusRecordsHeld records (network().status, network().connect);
        prefs().autoconnect->setValue (1);
        // Its record held, the searching status may already be written over by the next answer.
        ASSERT_TRUE (dispatchUntil ([&] { return records.heldCount() > 0; }))
            << "the page wrote the searching status (connect " << network().connect->getValue() << ", status "
            << network().status->getValue() << ", connect requests " << console.countLogged ("/status") << ", listed "
            << page().getDevices().size() << ", stored \"" << prefs().ipaddr->textCopy() << "\")";
        ASSERT_TRUE (dispatchUntil ([&] { return network().status->getValue() >= 1; })) << "a console's answer was handled";
        records.release();
        ASSERT_TRUE (dispatchUntil ([] { return isConsoleConnected(); }));
        EXPECT_FALSE (console.hasAnsweredLate()) << "connected by a later answer, not the held one";
    }
    {
        SCOPED_TRACE ("the connection lost");
        ASSERT_TRUE (settleRecords()); // the status records let go have been read
        const uint32_t first = gOscCom->connectionNumber.load();
        StatusRecordsHeld records (network().status);
        gOscSub.load()->handleLostConnection (first); // as the watchdog finds it lost
        ASSERT_FALSE (isConsoleConnected());
        ASSERT_TRUE (dispatchUntil ([&] { return network().status->getValue() >= 1 && records.heldCount() > 0; }))
            << "a console's answer was handled";
        records.release();
        ASSERT_TRUE (dispatchUntil ([&] { return isConsoleConnected() && gOscCom->connectionNumber.load() != first; }));
    }
    EXPECT_FALSE (dialogs.wasAsked ("Connect to KorvoC")) << "nobody was asked";
    EXPECT_EQ (2, network().status->getValue());
}

// A console that answers the connect later than the page's own wait, as on a machine so
// loaded that the answer is handled seconds after it was asked for: given a longer wait (as
// every test that connects is), the page waits for it and connects.
TEST_F (ConnectionOn, AConnectWaitsTheTimeTheEnvironmentGivesItForALateAnswer)
{
    FakeConsole console (loopback::host ("ConnectPage.LateAnswer"));
    ASSERT_TRUE (openListing (console));
    DesktopMouse mouse (page());
    chooseRow (mouse, 0);
    console.answerFirstLate ("/status", ConnectPage::connectAnswerTimeoutMs + 2000);

    dialogs.questionAnswer = 2; // Cancel: the main meters, no copy
    clickButton (mouse, "Connect");
    ASSERT_TRUE (dispatchUntil ([&] { return network().status->getValue() >= 2; }));
    EXPECT_EQ (2, network().status->getValue()) << "connected, not \"connection error\"";
    EXPECT_TRUE (console.hasAnsweredLate());
    EXPECT_EQ (1, console.countLogged ("/status")) << "connected by the late answer";
    EXPECT_TRUE (isConsoleConnected());
    ASSERT_TRUE (dispatchUntil ([&] { return page().getStatusText() == "connected [" + console.getAddress() + "]"; }));
}

// The page's wait for the console's answer is counted off on the framework's timer thread, which
// calls the page once this thread gets to it, before the answer waiting behind that call: with
// the message thread held up on a loaded machine (a timer of the program's falling due meanwhile,
// then the answer arriving within the wait, then the wait running out), the answer that came in
// time connects all the same.
TEST_F (ConnectionOn, AnAnswerThatArrivedWithinTheWaitConnectsHoweverLateThisThreadReadsIt)
{
    const ScopedEnvironmentVariable wait (ConnectPage::connectWaitVariable, "1500");
    FakeConsole console (loopback::host ("ConnectPage.AnswerWhileHeldUp"));
    ASSERT_TRUE (openListing (console));
    DesktopMouse mouse (page());
    chooseRow (mouse, 0);
    dialogs.questionAnswer = 2; // Cancel: the main meters, no copy

    // The console takes the connect request in; its answer is sent below.
    console.setRequestHook ([] (const OscMessageView& m) { return std::strcmp (m.getAddress(), "/status") != 0; });
    clickButton (mouse, "Connect");
    ASSERT_TRUE (dispatchUntil ([&] { return console.countLogged ("/status") > 0 && network().connect->getValue() == 1; }));
    ASSERT_TRUE (settleRecords()); // nothing is left to wake this thread for before the answer

    struct Ticking : juce::Timer
    {
        void timerCallback() override {}
    } ticking;
    ticking.startTimer (10);
    {
        // Held: nothing is dispatched here until the wait is over.
        juce::Thread::sleep (100);
        const auto answer = oscMessage ("/status", "active", console.getAddress().toRawUTF8(), "FakeConsole");
        ASSERT_TRUE (console.sendRaw (answer.data(), (int) answer.size()));
        const auto start = juce::Time::getMillisecondCounter();
        while (! gOscCom->connectAnswerOnItsWay() && juce::Time::getMillisecondCounter() - start < (juce::uint32) generousMs)
            juce::Thread::sleep (1);
        ASSERT_TRUE (gOscCom->connectAnswerOnItsWay()) << "the answer arrived";
        juce::Thread::sleep (1500 + 500);
    }
    ASSERT_TRUE (dispatchUntil ([&] { return isConsoleConnected() || network().connect->getValue() == 0; }));
    EXPECT_TRUE (isConsoleConnected()) << "the answer that arrived within the wait connected";
    EXPECT_EQ (2, network().status->getValue());
    EXPECT_EQ (1, console.countLogged ("/status")) << "connected by the first answer";
    console.setRequestHook ({});
}

// The wait the environment gives a connect, in milliseconds; anything else than a whole
// number in range leaves the page's own.
TEST (ConnectWait, OnlyAWholeNumberInRangeReplacesThePagesOwnWait)
{
    constexpr int own = ConnectPage::connectAnswerTimeoutMs;
    const std::pair<const char*, int> cases[] = {
        { nullptr, own },    { "", own },           { "120000", 120000 }, { "1", 1 },
        { "3600000", 3600000 }, { "3600001", own }, { "0", own },         { "-5", own },
        { "+5", own },       { " 5", own },         { "5 ", own },        { "5s", own },
        { "12.5", own },     { "99999999999999999999", own }, { "\xff\xfe", own },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ (expected, ConnectPage::connectAnswerWaitMs (text)) << (text != nullptr ? text : "(unset)");
}

// Neither becomes the target: the socket stays where it was, so nothing can be sent there.
TEST_F (ConnectionOn, ATypedAddressThatIsNoDottedAddressIsRefused)
{
    FakeConsole console (loopback::host ("ConnectPage.TypedAddress"));
    ASSERT_TRUE (console.isBound());
    openProbing (loopback::host ("ConnectPage.TypedAddress"));
    typeAddress (console.getAddress());
    ASSERT_EQ (console.getAddress(), gConsoleAddress);
    const int port = gUdpConnection->getLocalPort();

    for (const char* typed : { "300.1.1.1", "host.example" })
    {
        typeAddress (typed);
        EXPECT_EQ (console.getAddress(), gConsoleAddress) << typed;
        EXPECT_EQ (console.getAddress(), gUdpConnection->getAddress()) << typed;
        EXPECT_EQ (port, gUdpConnection->getLocalPort()) << typed;
    }
}

// Started with -i ADDRESS -x: connects without a question, copies everything from the
// console in the progress window, and ends with the console's state; a change the console
// reports later reaches the page's bound name editor.
TEST_F (ConnectionOn, CopyFromTheConsoleThenLiveChangesReachABoundControl)
{
    FakeConsole console (loopback::host ("ConnectPage.CopyAndLiveChange"));
    ASSERT_TRUE (console.isBound());
    {
        Croot state;
        state.buildPaths();
        state.resolveSettings();
        for (auto [path, text] : { std::pair { "ch/01/config/name", "Kick" }, { "ch/02/config/name", "Snare" },
                                   { "bus/03/config/name", "Wedges" } })
            static_cast<Cparam*> (state.findPath (path))->parseText (text, (int) std::strlen (text));
        // The fake console's preference reports are zeros; its node text says the same.
        for (const char* reported : { "-prefs/rta/source", "-prefs/rta/pos", "-prefs/rta/det", "-prefs/rta/options" })
            static_cast<Cparam*> (state.findPath (reported))->setValue (0);
        settleThroughText (state);
        loadSynchronisedState (console, state);
    }

    struct ProgressWatch : juce::Timer
    {
        explicit ProgressWatch (MainContentComponent& c) : content (c) { startTimer (10); }
        void timerCallback() override { seen = seen || content.getTransferWindow().getOpenWindow() != nullptr; }
        MainContentComponent& content;
        bool seen = false;
    };

    openProbing (loopback::host ("ConnectPage.CopyAndLiveChange"), { "-i", console.getAddress(), "-x" });
    ProgressWatch watch (window->getContent());
    ASSERT_TRUE (dispatchUntil ([&] { return console.countLogged ("/showdump") > 0 && ! gOscCom->isThreadRunning(); }));
    EXPECT_TRUE (watch.seen) << "the copy ran in its progress window";
    EXPECT_EQ (SyncNodePathTable::count, gSyncProgressCount.load());
    EXPECT_FALSE (dialogs.wasAsked ("Synchronize (recommended)")) << "no question with -x";

    const bool same = dispatchUntil ([&] { return synchronisedStateOf (console) == synchronisedStateOf (*gConsoleRoot); });
    if (! same)
    {
        const auto a = juce::StringArray::fromLines (synchronisedStateOf (console)), b = juce::StringArray::fromLines (synchronisedStateOf (*gConsoleRoot));
        for (int i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                ADD_FAILURE() << a[i] << "\n" << b[i];
    }
    ASSERT_TRUE (same);
    EXPECT_EQ ("Kick", juce::String (static_cast<Cparam*> (gConsoleRoot->findPath ("ch/01/config/name"))->textCopy()));

    // Channel 1's switch on the desk in the main window.
    ASSERT_NE (content().getFaderSection(), nullptr);
    auto& onButton = content().getFaderSection()->getChannelStrip (0).getOnButton();
    auto* on = gConsoleRoot->strips[0]->mix->on;
    const bool wasOn = onButton.getToggleState();

    ASSERT_TRUE (console.sendInt ("/ch/01/mix/on", wasOn ? 0 : 1));
    ASSERT_TRUE (dispatchUntil ([&] { return onButton.getToggleState() != wasOn; }));
    EXPECT_EQ (wasOn ? 0 : 1, on->getValue());
}

/** The questions about the first copy and its confirmation. */
constexpr const char* copyQuestionTitle = "Synchronize (recommended)";
constexpr const char* copyConfirmationTitle = "Synchronize from PC";

/** A question about the first copy left open while the connection ends: the answer the user
    gives afterwards. */
struct AnswerAfterTheEnd
{
    const char* name;
    int host;
    bool confirming;     // "PC -> Mixer" answered first: "Synchronize from PC" is open as it ends
    bool connectedAgain; // and the console is connected again while it stays open
};

void PrintTo (const AnswerAfterTheEnd& c, std::ostream* out) { *out << c.name; }

class AnswersAfterTheEndInProgram : public ConnectionOn, public ::testing::WithParamInterface<AnswerAfterTheEnd>
{
};

// The question about the first copy comes once the console's answer has been handled, so the
// connection lives on while it is open: it ends (as the watchdog ends a connection it found
// lost), and in some cases the user connects to the console again, whose new connection asks
// its own question (answered Cancel: the main meters). Only then does the user answer the first
// connection's question with a copy; that answer acts on nothing: no copy starts, nothing is
// sent, nothing is counted as made, also while the connection made again is up. The questions
// run through the dialog seam here, so each one's answer comes back inside the one before.
TEST_P (AnswersAfterTheEndInProgram, AnAnswerAboutAConnectionThatEndedActsOnNothing)
{
    const auto& c = GetParam();
    FakeConsole console (c.host);
    console.setIdentity ("Stage", "ZentaC", "4.10");
    loadConsoleStateWith (console, {}); // a copy would find every node answered
    ASSERT_TRUE (openListing (console));
    DesktopMouse mouse (page());
    chooseRow (mouse, 0);

    const juce::String openAsItEnds = c.confirming ? copyConfirmationTitle : copyQuestionTitle;
    uint32_t first = 0;
    int questions = 0;
    bool ended = false, askedAgain = false, connectedAgain = false;
    dialogs.whileAsked = [&] (const juce::String& title) {
        const bool firstAsked = ++questions == 1;
        if (! firstAsked && title == copyQuestionTitle)
        {
            askedAgain = true;
            dialogs.questionAnswer = 2; // the connection made again: Cancel
            return;
        }
        if (firstAsked)
            first = gOscCom->connectionNumber.load();
        if (title != openAsItEnds)
        {
            dialogs.questionAnswer = 1; // "PC -> Mixer", which asks "Synchronize from PC"
            return;
        }
        disconnectConsole();
        ended = true;
        if (c.connectedAgain)
        {
            clickButton (mouse, "Connect");
            connectedAgain = dispatchUntil ([&] { return askedAgain; });
        }
        dialogs.questionAnswer = 0; // "Mixer -> PC", or "Continue": a copy
    };
    clickButton (mouse, "Connect");
    ASSERT_TRUE (dispatchUntil ([&] { return ended && dialogs.timesAsked (openAsItEnds) >= 1; }));
    ASSERT_TRUE (settleRecords());
    ASSERT_TRUE (dispatchPostedMessages());

    EXPECT_FALSE (gOscCom->isThreadRunning());
    EXPECT_EQ (0, console.countLogged ("/node")) << "no copy from the console was asked for";
    EXPECT_EQ (0, console.countLogged ("/")) << "no copy to the console was sent";
    EXPECT_EQ (0, network().sync->getValue()) << "nothing counted as made";
    if (c.connectedAgain)
    {
        EXPECT_TRUE (connectedAgain) << "the console was connected again while the question stayed open";
        EXPECT_TRUE (isConsoleConnected());
        EXPECT_NE (first, gOscCom->connectionNumber.load());
        EXPECT_EQ (2, dialogs.timesAsked (copyQuestionTitle)) << "the connection made again asked its own";
    }
    else
        EXPECT_FALSE (isConsoleConnected());
}

const AnswerAfterTheEnd answersAfterTheEnd[] = {
    { "SynchronizeAfterTheLoss", loopback::host ("ConnectPage.LateAnswer.Synchronize"), false, false },
    { "ConfirmationAfterTheLoss", loopback::host ("ConnectPage.LateAnswer.Confirmation"), true, false },
    { "SynchronizeAfterAConnectionMadeAgain", loopback::host ("ConnectPage.LateAnswer.SynchronizeAgain"), false, true },
    { "ConfirmationAfterAConnectionMadeAgain", loopback::host ("ConnectPage.LateAnswer.ConfirmationAgain"), true, true },
};

INSTANTIATE_TEST_SUITE_P (Questions, AnswersAfterTheEndInProgram, ::testing::ValuesIn (answersAfterTheEnd),
                          [] (const auto& info) { return std::string (info.param.name); });

// The console lost during the copy that follows a connect (Auto Connect and Auto Sync on): the
// program connects again at once, and the copy the new connection decides on finds the lost
// one's copy still winding down. It starts once that one has ended, and the message thread goes
// on meanwhile. The test holds the wind-down for as long as it needs: the message thread holds
// the request slot, which the lost copy takes once more on its way out.
TEST_F (ConnectionOn, ACopyDecidedOnWhileTheLastCopyWindsDownStartsOnceItHasEnded)
{
    FakeConsole console (loopback::host ("ConnectPage.CopyAfterWindDown"));
    ASSERT_TRUE (console.isBound());
    console.setIdentity ("Stage", "KorvoC", "4.06");
    loadConsoleStateWith (console, {});
    std::atomic<bool> holding { true }; // the first copy's request for ch/05 goes unanswered
    console.setRequestHook ([&holding] (const OscMessageView& m) {
        return ! (holding.load() && std::strcmp (m.getAddress(), "/node") == 0 && m.hasStringArguments (1)
                  && std::strcmp (m[0].text, "ch/05/config") == 0);
    });
    openProbing (loopback::host ("ConnectPage.CopyAfterWindDown"));
    const auto address = console.getAddress();
    prefs().ipaddr->parseText (address.toRawUTF8(), address.length()); // before any answer is read
    prefs().autoconnect->setValue (1);
    prefs().autosync->setValue (1);

    // Should a step never come, the slot is let go, so that the lost copy ends and the test fails
    // where it waited instead of hanging in the copy's window.
    struct SlotHeld : juce::Timer
    {
        void take()
        {
            gRequestLock.enter();
            held = true;
            startTimer (patientWaitMs);
        }
        void release()
        {
            stopTimer();
            if (std::exchange (held, false))
                gRequestLock.exit();
        }
        void timerCallback() override { release(); }
        ~SlotHeld() override { release(); }
        bool held = false;
    } slot;

    const auto copyWindow = [this] { return content().getTransferWindow().getOpenWindow(); };
    uint32_t first = 0;
    auto decided = std::make_shared<bool> (false);
    WhileModal whileCopying ({
        { [&] { return copyWindow() != nullptr && console.countLogged ("/node", "ch/05/config") >= 1; },
          [&] {
              first = gOscCom->connectionNumber.load();
              slot.take();
              gOscSub.load()->handleLostConnection (first); // as the watchdog finds it lost
          } },
        { [&] { return isConsoleConnected() && gOscCom->connectionNumber.load() != first; },
          [&] {
              EXPECT_TRUE (gOscCom->isThreadRunning()) << "the lost copy still winds down";
              // Behind the copy the connection decided on as it was made.
              juce::MessageManager::callAsync ([decided] { *decided = true; });
          } },
        { [&] { return *decided; },
          [&] {
              holding = false;
              slot.release();
          } },
        { [&] { return network().sync->getValue() == 1 && copyWindow() == nullptr && ! gOscCom->isThreadRunning(); }, [] {} },
    });
    ASSERT_TRUE (dispatchUntil ([&] { return whileCopying.finished(); })) << whileCopying.stepsTaken() << " of 4 steps";
    slot.release();

    EXPECT_TRUE (isConsoleConnected());
    EXPECT_NE (first, gOscCom->connectionNumber.load());
    EXPECT_EQ (SyncNodePathTable::count, gSyncProgressCount.load()) << "the copy of the connection made again is whole";
}

} // namespace
