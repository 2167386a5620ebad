// The recorder window inside the whole program, connected to a fake console: the transport keys
// and the deck's keys in every tape state, the stick's folder asked for in chunks when the window
// opens and ended with it, the entry list's clicks, and the pictures of both recorder tabs.
#include "app/commands/CommandIds.h"
#include "app/commands/MainCommands.h"
#include "app/windows/ToolWindows.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "meters/RecordControl.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/LocalRecorderNodes.h"
#include "model/settings/Cstate.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/meters/RecorderFixture.h"
#include "tests/support/LoopbackAddresses.h"

namespace
{
using Id = ToolWindowId;

class RecorderInProgram : public RecorderFixture
{
};

/** The arguments the console received with each message to `address` whose first argument
    begins with `first`, in order. */
std::vector<juce::StringArray> argumentsOf (const FakeConsole& console, const juce::String& address, const juce::String& first)
{
    std::vector<juce::StringArray> found;
    for (const auto& m : console.getLog())
        if (m.address == address && m.arguments[0].startsWith (first))
            found.push_back (m.arguments);
    return found;
}

TEST_F (RecorderInProgram, TransportKeysInEveryTapeStateNeverPlayWhileRecording)
{
    FakeConsole console (loopback::host ("Recorder.TapeTransport"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    openRecorder();

    // What the keyboard's REW and FF send in each state: a wind, a file step, or nothing.
    struct Case
    {
        int state, command;
        const char* address;
        const char* argument;
    };
    const Case cases[] = {
        { 0, CommandIds::tapeRewind, "/-action/playtrack", "-1" },
        { 0, CommandIds::tapeForward, "/-action/playtrack", "1" },
        { 2, CommandIds::tapeRewind, "/-stat/tape/state", "6" },
        { 1, CommandIds::tapeForward, "/-stat/tape/state", "5" },
        { 3, CommandIds::tapeRewind, nullptr, nullptr },
        { 3, CommandIds::tapeForward, nullptr, nullptr },
        { 4, CommandIds::tapeRewind, nullptr, nullptr },
        { 4, CommandIds::tapeForward, nullptr, nullptr },
        { 4, CommandIds::tapePlay, nullptr, nullptr },
        { 4, CommandIds::tapeRecord, "/-stat/tape/state", "3" },
        { 3, CommandIds::tapeRecord, "/-stat/tape/state", "4" },
        { 2, CommandIds::tapeRecord, nullptr, nullptr },
        { 4, CommandIds::tapeStop, "/-stat/tape/state", "0" },
    };
    for (const auto& c : cases)
    {
        setConsoleValue (console, "/-stat/tape/state", c.state, *gConsoleRoot->stat->tape->state);
        console.clearLog();
        EXPECT_TRUE (invoke (c.command));
        expectOnlySent (console, c.address, c.argument, "state " + juce::String (c.state) + " command " + juce::String (c.command));
    }

    // The deck's keys: record does nothing while recording, pause toggles record and its pause.
    const struct
    {
        int state, key;
        const char* argument;
    } deckCases[] = { { 4, DeckRecord, nullptr }, { 4, DeckPause, "3" }, { 3, DeckPause, "4" },
                      { 4, DeckRewind, nullptr }, { 2, DeckPause, "1" }, { 0, DeckStop, nullptr } };
    for (const auto& c : deckCases)
    {
        setConsoleValue (console, "/-stat/tape/state", c.state, *gConsoleRoot->stat->tape->state);
        console.clearLog();
        click (usbPage().deckKey (c.key));
        expectOnlySent (console, c.argument != nullptr ? "/-stat/tape/state" : nullptr, c.argument,
                        "deck state " + juce::String (c.state) + " key " + juce::String (c.key));
    }
    EXPECT_FALSE (usbPage().deckKey (DeckStop).getToggleState()) << "stop never stays lit";
}

TEST_F (RecorderInProgram, TheFolderIsAskedForAtOpeningInChunksAndEndedWithTheWindow)
{
    FakeConsole console (loopback::host ("Recorder.UsbFolder"));
    connectTo (console);

    // A stick already in, playing its second file: the window opens on its names, the file marked.
    setConsoleValue (console, "/-stat/usbmounted", 1, *gConsoleRoot->stat->usbmounted);
    setConsoleText (console, "/-stat/tape/title", "Song two.wav");
    streamFolder (console, { "[Live]", "Song one.wav", "Song two.wav" });
    openRecorder();
    ASSERT_TRUE (dispatchUntil ([&] { return usbPage().getCurrentEntry() == 2; })) << "the names streamed in and the file is marked";
    EXPECT_EQ (juce::String (gLocalRoot->rec->usb->entries[1]->name->textCopy()), "Song one.wav");
    console.clearLog();

    setConsoleValue (console, "local/rec/usb/dir/maxpos", 100, *gLocalRoot->rec->usb->maxpos);
    ASSERT_TRUE (dispatchUntil ([&] { return argumentsOf (console, "/formatsubscribe", "usb/").size() >= 3; }));
    const auto requests = argumentsOf (console, "/formatsubscribe", "usb/");
    ASSERT_GE (requests.size(), 3u);
    const juce::StringArray expected[] = {
        { "usb/dirnames1", "/-usb/dir/***/name", "1", "43", "20" },
        { "usb/dirnames2", "/-usb/dir/***/name", "43", "85", "20" },
        { "usb/dirnames3", "/-usb/dir/***/name", "85", "101", "20" },
    };
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ (requests[k].joinIntoString (" "), expected[k].joinIntoString (" ")) << "chunk " << k;

    content().getToolWindows().close (Id::recorder);
    ASSERT_TRUE (dispatchUntil ([&] { return argumentsOf (console, "/unsubscribe", "usb/").size() >= 3; }));
    juce::StringArray ended;
    for (const auto& arguments : argumentsOf (console, "/unsubscribe", "usb/"))
        ended.addArray (arguments);
    for (const char* alias : { "usb/dirnames1", "usb/dirnames2", "usb/dirnames3" })
        EXPECT_TRUE (ended.contains (alias)) << alias;
}

TEST_F (RecorderInProgram, EntryClicksSelectOnTheStick)
{
    FakeConsole console (loopback::host ("Recorder.UsbEntries"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    openRecorder();
    setConsoleValue (console, "/-stat/usbmounted", 1, *gConsoleRoot->stat->usbmounted);
    fillStick (console, { "[Live]", "Song one.wav", "Song two.wav" });
    setConsoleValue (console, "/-stat/tape/state", 0, *gConsoleRoot->stat->tape->state);

    console.clearLog();
    clickRow (usbPage().getEntryTable(), 0, 1);
    expectOnlySent (console, "/-action/recselect", "1", "a click on a folder opens it");

    console.clearLog();
    clickRow (usbPage().getEntryTable(), 2, 2);
    expectOnlySent (console, "/-action/recselect", "3", "a double click on a file starts it");
    // The tape's title names the current entry: every folder reply the console streams looks
    // it up again, so the entry is the one the console then reports.
    setConsoleText (console, "/-stat/tape/title", "Song two.wav");
    EXPECT_TRUE (dispatchUntil ([this] { return usbPage().getCurrentEntry() == 2; }));

    // Play with the folder row selected while stopped toggles play instead of opening it.
    usbPage().getEntryTable().selectRow (0);
    console.clearLog();
    usbPage().playSelectedEntry();
    expectOnlySent (console, "/-stat/tape/state", "2", "play with a folder selected");
}

} // namespace
