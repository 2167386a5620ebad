// The SD-card recorder's tab inside the whole program, connected to a fake console with a
// recording card: the tab shown first, the transport in each card state (keys and keyboard),
// the sample-rate refusal, sessions and markers chosen by clicks and stepped at the list's ends,
// and formatting a card, which asks first and ends when the card is done.
#include "app/commands/CommandIds.h"
#include "link/CardRecorder.h"
#include "meters/KvliveControl.h"
#include "meters/RecorderModule.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "show/store/FileDialogSteps.h"
#include "surface/ChannelSection.h"
#include "tests/meters/RecorderFixture.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/LoopbackAddresses.h"

namespace
{
class CardRecorderInProgram : public RecorderFixture
{
protected:
    /** Connected to the console with a recording card in, the recorder window open. */
    void openWithCard (FakeConsole& console, int preferredTab = 1)
    {
        openConnectedTo (console.getAddress());
        // The console answers whoever spoke to it last: the program speaks first.
        sendAddressOnly ("/sentinel");
        ASSERT_TRUE (console.waitForAddress ("/sentinel", FakeConsole::patientMs));
        setConsoleValue (console, "/-stat/xcardtype", 12, *gConsoleRoot->stat->xcardtype);
        gConsoleRoot->guiprefs->show_control[1]->setValue (preferredTab);
        openRecorder();
        ASSERT_NE (module().getCardPage(), nullptr);
    }

    RecorderModule& module() { return dynamic_cast<RecorderModule&> (recorderModule()); }
    KvliveControl& card() { return *module().getCardPage(); }
    Curechelper& urec() { return *gConsoleRoot->urec; }

    void setCardState (FakeConsole& console, int state)
    {
        setConsoleValue (console, "/-stat/urec/state", state, *gConsoleRoot->stat->urec->state);
    }

    /** Markers at these times (ms) in a session of a minute. */
    void setMarkers (FakeConsole& console, std::initializer_list<int> times)
    {
        setConsoleValue (console, "/-urec/sessionlen", 60000, *urec().sessionlen);
        int k = 0;
        for (int t : times)
        {
            const auto address = juce::String::formatted ("/-urec/marker/%03d/time", k + 1);
            setConsoleValue (console, address.toRawUTF8(), t, *urec().markers[k]->time);
            ++k;
        }
        setConsoleValue (console, "/-urec/markermax", k, *urec().markermax);
    }

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };
};
} // namespace

TEST_F (CardRecorderInProgram, TabsFollowTheCardAndTheTransportInEveryCardState)
{
    FakeConsole console (loopback::host ("Recorder.CardTransport"));
    ASSERT_TRUE (console.isBound());
    openConnectedTo (console.getAddress());
    sendAddressOnly ("/sentinel");
    ASSERT_TRUE (console.waitForAddress ("/sentinel", FakeConsole::patientMs));

    // No recording card: one tab, whatever the preference asks for.
    gConsoleRoot->guiprefs->show_control[1]->setValue (1);
    openRecorder();
    EXPECT_EQ (module().getTabCount(), 1);
    EXPECT_EQ (module().getCurrentTab(), 0);
    content().getToolWindows().close (ToolWindowId::recorder);

    // The card is noticed at the next opening; the second "show_control" opens its tab.
    setConsoleValue (console, "/-stat/xcardtype", 12, *gConsoleRoot->stat->xcardtype);
    gConsoleRoot->guiprefs->show_control[0]->setValue (0);
    openRecorder();
    ASSERT_EQ (module().getTabCount(), 2);
    EXPECT_EQ (module().getCurrentTab(), 1);
    EXPECT_TRUE (TickDemand::isWanted()) << "the card page's seek repeat and activity run on the tick";
    EXPECT_TRUE (module().keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_EQ (module().getCurrentTab(), 1) << "nothing after the last tab";
    module().keyPressed (juce::KeyPress (juce::KeyPress::leftKey));
    EXPECT_EQ (module().getCurrentTab(), 0);
    module().keyPressed (juce::KeyPress (juce::KeyPress::leftKey));
    EXPECT_EQ (module().getCurrentTab(), 0) << "nothing before the first tab";
    module().selectTab (1);
    dispatchPending();

    setMarkers (console, { 1000, 5000 });
    setConsoleValue (console, "/-urec/srate", 0, *urec().srate);
    gConsoleRoot->prefs->clockrate->setValueIncoming (0);

    // The card's state is always sent; while recording only stop leaves the recording, and the
    // marker keys do not move the position.
    struct Case
    {
        int state, key;
        const char* sent;
    };
    const Case cases[] = {
        { 0, 1, "/-stat/urec/state 2" }, { 2, 1, "/-stat/urec/state 1" }, { 1, 1, "/-stat/urec/state 2" },
        { 0, 4, "/-stat/urec/state 3" }, { 2, 4, "/-stat/urec/state 2" }, { 3, 1, "/-stat/urec/state 3" },
        { 3, 2, "/-stat/urec/state 3" }, { 3, 3, "/-stat/urec/state 3" }, { 3, 0, "/-stat/urec/state 0" },
    };
    for (const auto& c : cases)
    {
        setCardState (console, c.state);
        console.clearLog();
        click (card().fullKey (c.key));
        expectSentInOrder (console, { c.sent }, "state " + juce::String (c.state) + " key " + juce::String (c.key));
    }

    // The keyboard's keys drive the card while it is the recorder shown: FF locates the next marker.
    // (A status blob still on its way may carry the last state: the stream's next one settles it.)
    // (Recording from stop cleared the marker count: the console reports it again.)
    setCardState (console, 0);
    settleConsole (console);
    ASSERT_EQ (gConsoleRoot->stat->urec->state->getValue(), 0);
    EXPECT_EQ (urec().markermax->getValue(), 0) << "a recording from stop starts without markers";
    setMarkers (console, { 1000, 5000 });
    console.clearLog();
    EXPECT_TRUE (invoke (CommandIds::tapeForward));
    expectSentInOrder (console, { "/-action/selmarker 1", "/-stat/urec/state 0" }, "FF on the card");

    // A 44.1 kHz session on a 48 kHz console: play is refused with the box, and stop is sent.
    setConsoleValue (console, "/-urec/srate", 1, *urec().srate);
    gConsoleRoot->prefs->clockrate->setValueIncoming (0);
    console.clearLog();
    click (card().fullKey (CardPlayPause));
    expectSentInOrder (console, { "/-stat/urec/state 0" }, "play at another sample rate");
    EXPECT_TRUE (dialogs.asked.contains ("info|Session sample rate does not|match console sample rate..."));

    const bool effectTabShown = content().getChannelSection()->getCurrentTab() >= ChannelTab::fx1to4;
    content().getToolWindows().close (ToolWindowId::recorder);
    EXPECT_EQ (TickDemand::isWanted(), effectTabShown) << "the closed page lets the tick go";
}

TEST_F (CardRecorderInProgram, SessionsAndMarkersByClicksAndAtTheListsEnds)
{
    FakeConsole console (loopback::host ("Recorder.CardSessions"));
    ASSERT_TRUE (console.isBound());
    openWithCard (console);
    setConsoleValue (console, "/-urec/sessionmax", 5, *urec().sessionmax);
    setConsoleValue (console, "/-urec/sessionpos", 5, *urec().sessionpos);
    EXPECT_EQ (card().sessionRow(), 0) << "the newest session first";
    EXPECT_EQ (card().sessionCellText (4, 1), "1");

    console.clearLog();
    clickRow (card().getSessionTable().getList(), 4, 1);
    expectSentInOrder (console, { "/-action/selsession 1" }, "the last row is session 1");
    EXPECT_EQ (card().sessionRow(), 0) << "the highlight waits for the console";

    setCardState (console, 2);
    console.clearLog();
    clickRow (card().getSessionTable().getList(), 2, 1);
    expectOnlySent (console, nullptr, nullptr, "no other session while playing");
    setCardState (console, 0);

    // Markers: the stepping keys at the ends of the list send only the state.
    setMarkers (console, { 0, 5000 });
    EXPECT_EQ (card().markerCellText (0, 2), "") << "a marker at 0 ms shows no time";
    EXPECT_EQ (card().markerCellText (1, 2), "00:00:05:00");
    setConsoleValue (console, "/-stat/urec/etime", 5000, *gConsoleRoot->stat->urec->etime);
    console.clearLog();
    click (card().fullKey (CardNextMarker));
    expectSentInOrder (console, { "/-stat/urec/state 0" }, "nothing after the last marker");
    setConsoleValue (console, "/-stat/urec/etime", 0, *gConsoleRoot->stat->urec->etime);
    console.clearLog();
    click (card().fullKey (CardPreviousMarker));
    expectSentInOrder (console, { "/-stat/urec/state 0" }, "nothing before the first marker");

    // Save and delete with no marker on the position: nothing.
    console.clearLog();
    click (card().saveMarkerButton());
    click (card().deleteMarkerButton());
    expectOnlySent (console, nullptr, nullptr, "no marker chosen");
    EXPECT_TRUE (dialogs.asked.isEmpty());

    // A click on a marker's row locates it; then delete asks and sends its number.
    clickRow (card().getMarkerTable().getList(), 1, 1);
    expectSentInOrder (console, { "/-action/selmarker 2" }, "a click on marker 2");
    setConsoleValue (console, "/-urec/markerpos", 2, *urec().markerpos);
    setConsoleValue (console, "/-stat/urec/etime", 5000, *gConsoleRoot->stat->urec->etime);
    EXPECT_EQ (card().markerRow(), 1);
    gConsoleRoot->prefs->confirm_overwrite->setValueIncoming (1);
    dialogs.questionAnswer = 0;
    click (card().deleteMarkerButton());
    expectSentInOrder (console, { "/-action/delmarker 2" }, "delete marker 2");
    EXPECT_TRUE (dialogs.asked.contains ("question|Delete selected Marker? |   M2|Ok/Cancel"));
}

TEST_F (CardRecorderInProgram, FormattingAsksFirstAndEndsWhenTheCardIsDone)
{
    FakeConsole console (loopback::host ("Recorder.CardFormat"));
    ASSERT_TRUE (console.isBound());
    openWithCard (console);
    auto& button = card().getFormatButton();

    // A card that is not ready cannot be formatted: its text says why.
    ASSERT_TRUE (console.sendString ("/-urec/sd1info", "064GB no card"));
    ASSERT_TRUE (dispatchUntil ([&] { return button.getButtonText() == "Erase"; })) << "a card above 32 GB is erased";
    console.clearLog();
    click (button);
    expectOnlySent (console, nullptr, nullptr, "not ready");
    EXPECT_TRUE (dialogs.asked.contains ("info|Can't format SD-Card!|064GB no card"));

    // Cancel changes nothing; the answer "Erase" sends the command and runs the progress window.
    setConsoleValue (console, "/-urec/sd1state", 1, *urec().sd1state);
    dialogs.questionAnswer = 1;
    click (button);
    expectOnlySent (console, nullptr, nullptr, "cancelled");
    EXPECT_TRUE (dialogs.asked.contains ("question|Erase SD-1?|All data will be deleted!|Erase/Cancel"));
    dialogs.questionAnswer = 0;
    click (button);
    expectSentInOrder (console, { "/-action/formatcard 1" }, "erase");
    EXPECT_TRUE (card().isFormatting());
    setConsoleValue (console, "/-urec/sd1state", 3, *urec().sd1state);
    setConsoleValue (console, "/-urec/sd1state", 1, *urec().sd1state);
    EXPECT_TRUE (dispatchUntil ([&] { return ! card().isFormatting(); })) << "the window ends with the erasing";

    ASSERT_TRUE (console.sendString ("/-urec/sd1info", "016GB SDHC"));
    ASSERT_TRUE (dispatchUntil ([&] { return button.getButtonText() == "Format"; }));
}

// Both tabs as the user sees them, with a folder on the stick and a session with markers; with
// ZENTA_SNAPSHOT_DIR set their pictures are kept for a look by eye.
TEST_F (CardRecorderInProgram, BothTabsPaintTheirDecksListsAndMarkers)
{
    FakeConsole console (loopback::host ("Recorder.Pictures"));
    ASSERT_TRUE (console.isBound());
    openWithCard (console, 0);
    setConsoleValue (console, "/-stat/usbmounted", 1, *gConsoleRoot->stat->usbmounted);
    fillStick (console, { "[Live 2026]", "Soundcheck.wav", "Opening set.wav", "Interval music.wav", "Encore.wav" });
    setConsoleText (console, "/-stat/tape/path", "/Live 2026");
    setConsoleText (console, "/-stat/tape/title", "Opening set.wav");
    setConsoleValue (console, "/-stat/tape/etime", 754, *gConsoleRoot->stat->tape->etime);
    setConsoleValue (console, "/-stat/tape/rtime", 1312, *gConsoleRoot->stat->tape->rtime);
    setConsoleValue (console, "/-stat/tape/state", 2, *gConsoleRoot->stat->tape->state);

    const char* sessions[] = { "Rehearsal", "Show night 1", "Show night 2" };
    for (int k = 0; k < 3; ++k)
    {
        const auto address = juce::String::formatted ("/-urec/session/%03d/name", k + 1);
        ASSERT_TRUE (console.sendString (address.toRawUTF8(), sessions[k]));
    }
    setConsoleValue (console, "/-urec/sessionmax", 3, *urec().sessionmax);
    setConsoleValue (console, "/-urec/sessionpos", 2, *urec().sessionpos);
    setConsoleValue (console, "/-urec/sd1state", 1, *urec().sd1state);
    ASSERT_TRUE (console.sendString ("/-urec/sd1info", "032GB SDHC ready"));
    setConsoleValue (console, "/-urec/tracks", 32, *urec().tracks);
    setMarkers (console, { 4000, 12500, 31000, 47250 });
    setConsoleValue (console, "/-urec/markerpos", 3, *urec().markerpos);
    setConsoleValue (console, "/-stat/urec/etime", 31000, *gConsoleRoot->stat->urec->etime);
    setConsoleValue (console, "/-urec/batterystate", 1, *urec().batterystate);
    ASSERT_TRUE (dispatchUntil ([&] { return usbPage().getCurrentEntry() == 2; }));

    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    const struct
    {
        int tab;
        const char* file;
    } shots[] = { { 0, "recorder_usb.png" }, { 1, "recorder_card.png" } };
    for (const auto& shot : shots)
    {
        module().selectTab (shot.tab);
        dispatchPending();
        auto& page = module().getPage (shot.tab);
        ASSERT_TRUE (page.isShowing()) << shot.file;
        const auto image = page.createComponentSnapshot (page.getLocalBounds());
        EXPECT_EQ (image.getPixelAt (page.getWidth() - 5, page.getHeight() - 5).getARGB(), 0xff3e3e3eu) << shot.file;
        if (folder.isNotEmpty())
        {
            juce::FileOutputStream out (juce::File (folder).getChildFile (shot.file));
            out.setPosition (0);
            out.truncate();
            juce::PNGImageFormat().writeImageToStream (module().createComponentSnapshot (module().getLocalBounds()), out);
        }
    }
    EXPECT_EQ (card().markerRow(), 2);
    EXPECT_EQ (usbPage().getTitleText(), "Opening set");
}
