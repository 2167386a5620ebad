// The SD-card recorder's tab inside the whole program, connected to a fake console with a
// recording card: the tab shown first and the tabs stepped by the keys at once, the transport in
// each card state (keys and keyboard), the sample-rate refusal, sessions and markers chosen by
// clicks and stepped at the list's ends, a marker moved and stored, the timeline dragged (the
// position sent as it moves at the console's rate, and where it is let go), the seek key held
// and prelisten played while held, the card's alerts with the window closed, and
// formatting a card, which asks first and ends when the card is done or the user cancels it.
#include "app/commands/CommandIds.h"
#include "link/CardRecorder.h"
#include "meters/KvliveControl.h"
#include "meters/RecorderModule.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "platform/Clock.h"
#include "store/FileDialogSteps.h"
#include "surface/ChannelSection.h"
#include "tests/meters/RecorderFixture.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/LoopbackAddresses.h"

namespace
{
/** The program's millisecond counter while a test holds it: it moves only when the test moves
    it (the console, the message loop and the waits of the test keep their own time). */
struct HeldClock
{
    static inline std::atomic<uint32_t> time { 0 };
    static uint32_t read() { return time.load(); }
    HeldClock() { time = platform::millisecondCounter(); platform::clockSeam.install (read); }
    ~HeldClock() { platform::clockSeam.release (read); }
    void advance (uint32_t ms) { time += ms; }
};

class CardRecorderInProgram : public RecorderFixture
{
protected:
    /** Connected to the console with a recording card in, the recorder window open. */
    void openWithCard (FakeConsole& console, int preferredTab = 1)
    {
        connectTo (console);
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

    /** The mouse on the timeline as the user moves it: pressed (or dragged) to `at`, or let go. */
    void dragTimeline (juce::Component& timeline, juce::Point<int> at, bool down)
    {
        auto* peer = timeline.getPeer();
        ASSERT_NE (peer, nullptr);
        const juce::ModifierKeys mods (down ? (int) juce::ModifierKeys::leftButtonModifier : 0);
        juce::ModifierKeys::currentModifiers = mods;
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, peer->getComponent().getLocalPoint (&timeline, at).toFloat(),
                                mods, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time += 20);
        dispatchPending();
    }

    /** The positions the console was sent (-action/setposition), in order, once everything
        sent so far has arrived. */
    std::vector<int> sentPositions (FakeConsole& console)
    {
        dispatchPending();
        sendAddressOnly ("/sentinel");
        EXPECT_TRUE (console.waitForAddress ("/sentinel", FakeConsole::patientMs, ++sentinels));
        std::vector<int> positions;
        for (const auto& m : console.getLog())
            if (m.address == "/-action/setposition" && m.arguments.size() == 1)
                positions.push_back (m.arguments[0].getIntValue());
        return positions;
    }

    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };
    int sentinels = 0;
};

TEST_F (CardRecorderInProgram, TabsFollowTheCardAndTheTransportInEveryCardState)
{
    FakeConsole console (loopback::host ("Recorder.CardTransport"));
    connectTo (console);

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

    // The keys reach the module as soon as its window is up: Shift with an arrow steps the tabs.
    ASSERT_TRUE (dispatchUntil ([&] { return module().hasKeyboardFocus (true); }));
    auto* peer = content().getToolWindows().get (ToolWindowId::recorder)->getPeer();
    ASSERT_NE (peer, nullptr);
    EXPECT_TRUE (peer->handleKeyPress (juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (module().getCurrentTab(), 0);
    EXPECT_TRUE (peer->handleKeyPress (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (module().getCurrentTab(), 1);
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

    // Save and delete with no marker chosen: nothing.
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

    // "Move" takes the position off the marker, which stays chosen: "Save" stores it there.
    console.clearLog();
    click (card().seekForwardButton());
    expectSentInOrder (console, { "/-action/setposition 5010" }, "moved on by 10 ms");
    EXPECT_EQ (card().markerRow(), 1) << "the marker moved off stays chosen";
    click (card().saveMarkerButton());
    expectSentInOrder (console, { "/-action/savemarker 2" }, "marker 2 stored at the new position");

    gConsoleRoot->prefs->confirm_overwrite->setValueIncoming (1);
    dialogs.questionAnswer = 0;
    click (card().deleteMarkerButton());
    expectSentInOrder (console, { "/-action/delmarker 2" }, "delete marker 2");
    EXPECT_TRUE (dialogs.asked.contains ("question|Delete selected Marker? |   M2|Ok/Cancel"));

    setConsoleValue (console, "/-stat/urec/etime", 40000, *gConsoleRoot->stat->urec->etime);
    // Held, "Move" steps on at the page's ticks (the console's status keeps reporting the
    // position it was given last, so the steps are counted as they go out); "Prelisten" plays
    // while it is held and, let go, pauses where it started.
    auto positionsSent = [&] {
        std::vector<int> positions;
        for (const auto& m : console.getLog())
            if (m.address == "/-action/setposition" && m.arguments.size() == 1)
                positions.push_back (m.arguments[0].getIntValue());
        return positions;
    };
    console.clearLog();
    pressAndHold (card().seekBackButton(), true);
    EXPECT_TRUE (dispatchUntil ([&] { return positionsSent().size() >= 3; })) << "the press and two repeats";
    pressAndHold (card().seekBackButton(), false);
    sendAddressOnly ("/sentinel");
    ASSERT_TRUE (console.waitForAddress ("/sentinel", FakeConsole::patientMs));
    const auto moved = positionsSent();
    ASSERT_GE (moved.size(), 3u);
    EXPECT_EQ (moved[0], 40000 - 10) << "the press";
    for (size_t k = 1; k < moved.size(); ++k)
        EXPECT_TRUE (moved[k] == moved[k - 1] - 20 || moved[k] == 40000 - 20) << moved[k] << ": 20 ms back, from where the console last reported";
    auto& etime = *gConsoleRoot->stat->urec->etime;
    setConsoleValue (console, "/-stat/urec/etime", 40000, etime);
    console.clearLog();
    pressAndHold (card().prelistenButton(), true);
    expectSentInOrder (console, { "/-stat/urec/state 2" }, "prelisten plays");
    setCardState (console, UrecPlay);
    setConsoleValue (console, "/-stat/urec/etime", 41000, etime); // also: the state played is the console's now
    pressAndHold (card().prelistenButton(), false);
    expectSentInOrder (console, { "/-stat/urec/state 1", "/-action/setposition 40000" }, "let go, back where it started");
}

TEST_F (CardRecorderInProgram, TheDraggedTimelineSendsItsPositionAsItMovesAtTheConsolesRateAndWhereItIsLetGo)
{
    FakeConsole console (loopback::host ("Recorder.CardTimelineDragged"));
    ASSERT_TRUE (console.isBound());
    openWithCard (console);
    auto& etime = *gConsoleRoot->stat->urec->etime;
    setConsoleValue (console, "/-urec/sessionlen", 60000, *urec().sessionlen);
    setConsoleValue (console, "/-stat/urec/etime", 10000, etime);
    HeldClock clock;
    console.clearLog();

    // The mouse at eighths of the timeline; the position the thumb then shows.
    auto& timeline = card().getTimeline();
    auto mouseAt = [&] (int eighths, bool down) {
        dragTimeline (timeline, { timeline.getWidth() * eighths / 8, timeline.getHeight() / 2 }, down);
        return (int) timeline.getValue();
    };
    using Positions = std::vector<int>;

    const int pressed = mouseAt (2, true);
    EXPECT_NEAR (pressed, 15000, 1500) << "a quarter of a minute";
    EXPECT_EQ (sentPositions (console), Positions { pressed }) << "the press moves the thumb: sent at once";

    mouseAt (3, true);
    const int held = mouseAt (4, true);
    setConsoleValue (console, "/-stat/urec/etime", 50000, etime);
    EXPECT_EQ ((int) timeline.getValue(), held) << "a report moved the thumb being dragged";
    clock.advance (statusReportMs - 1);
    EXPECT_EQ (sentPositions (console), Positions { pressed }) << "nothing more within the console's report interval";

    // Held still, the last position goes out at the first tick once the interval has passed;
    // the one the mouse passed on the way was never sent.
    clock.advance (OscSub::passIntervalMs);
    EXPECT_TRUE (dispatchUntil ([&] { return sentPositions (console).size() == 2; }));
    EXPECT_EQ (sentPositions (console), (Positions { pressed, held }));

    // Moved on and let go at once: the release sends where the user put it, without waiting.
    const int letGo = mouseAt (6, true);
    setConsoleValue (console, "/-stat/urec/etime", 55000, etime);
    EXPECT_EQ ((int) timeline.getValue(), letGo) << "a report moved the thumb being dragged";
    mouseAt (6, false);
    EXPECT_EQ (sentPositions (console), (Positions { pressed, held, letGo }));
    EXPECT_NEAR (letGo, 45000, 1500);

    setConsoleValue (console, "/-stat/urec/etime", 40000, etime);
    EXPECT_EQ ((int) timeline.getValue(), 40000) << "released, the thumb follows the console again";
}

// A wheel step on the timeline moves the play position and sends it once; with "Deactivate
// mouse wheel" set, from the moment it is set, the thumb stays and nothing is sent.
TEST_F (CardRecorderInProgram, TheTimelinesWheelSendsEachStepOnceAndNothingWhileSwitchedOff)
{
    FakeConsole console (loopback::host ("Recorder.CardTimelineWheel"));
    ASSERT_TRUE (console.isBound());
    openWithCard (console);
    auto& wheelOff = *gConsoleRoot->guiprefs->mousewheeloff;
    wheelOff.setValue (0);
    setConsoleValue (console, "/-urec/sessionlen", 60000, *urec().sessionlen);
    setConsoleValue (console, "/-stat/urec/etime", 10000, *gConsoleRoot->stat->urec->etime);

    auto& timeline = card().getTimeline();
    ASSERT_TRUE (timeline.isShowing());
    WindowMouse mouse (timeline);
    for (bool off : { true, false, true, false })
    {
        SCOPED_TRACE (off ? "wheel off" : "wheel on");
        wheelOff.setValue (off ? 1 : 0);
        const auto before = sentPositions (console);
        // Read around the step alone: the console's reports move the thumb between steps.
        const int shown = (int) timeline.getValue();
        mouse.wheel (timeline.getLocalBounds().getCentre(), 0.0f, 0.5f);
        const int stepped = (int) timeline.getValue();
        const auto after = sentPositions (console);
        if (off)
        {
            EXPECT_EQ (after, before);
            EXPECT_EQ (stepped, shown);
            continue;
        }
        ASSERT_EQ (after.size(), before.size() + 1) << "one step, one position sent";
        EXPECT_GT (stepped, shown);
        EXPECT_EQ (after.back(), stepped);
    }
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
    EXPECT_TRUE (dialogs.asked.contains ("warning|Can't format SD-Card!|064GB no card"));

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

    // The user may stop watching a card that stays erasing (the console goes on with it).
    click (button);
    expectSentInOrder (console, { "/-action/formatcard 1" }, "erase again");
    setConsoleValue (console, "/-urec/sd1state", 3, *urec().sd1state);
    auto* progress = card().getFormat().getProgressWindow();
    ASSERT_NE (progress, nullptr);
    progress->triggerButtonClick ("Cancel");
    EXPECT_TRUE (dispatchUntil ([&] { return ! card().isFormatting(); })) << "cancelled";
    EXPECT_EQ (urec().sd1state->getValue(), 3);
    setConsoleValue (console, "/-urec/sd1state", 1, *urec().sd1state);

    ASSERT_TRUE (console.sendString ("/-urec/sd1info", "016GB SDHC"));
    ASSERT_TRUE (dispatchUntil ([&] { return button.getButtonText() == "Format"; }));
}

// The card's alerts reach the user whether the recorder window was ever opened or not, and
// each is acknowledged once; the dropout offers to stop the recording.
TEST_F (CardRecorderInProgram, CardAlertsAreShownAndAcknowledgedWithTheWindowClosed)
{
    FakeConsole console (loopback::host ("Recorder.CardAlerts"));
    connectTo (console);
    setConsoleValue (console, "/-stat/xcardtype", 12, *gConsoleRoot->stat->xcardtype);
    setCardState (console, 3);
    ASSERT_FALSE (content().getToolWindows().isOpen (ToolWindowId::recorder));

    struct Case
    {
        const char* what;
        int code, span;
        const char* message;
        int answer;
        juce::StringArray sent;
        const char* asked;
    };
    const Case cases[] = {
        { "an error", 7, 0, "SD-1 write error", 0, { "/-action/clearalert 1" }, "info|SD-Card ERROR:|SD-1 write error" },
        { "information", 35, 0, "SD-2 full", 0, { "/-action/clearalert 1" }, "info|SD-Card Information:|SD-2 full" },
        { "a dropout, recording on", 12, 0, "", 1, { "/-action/clearalert 1" },
          "question|Session dropout occured!|Do you want to STOP recording?|STOP/Continue" },
        { "continued on the other card", 0, 3, "", 0, { "/-action/clearalert 1" }, "info|Recorded Session continued|on other SD-Card!" },
        { "a dropout, stopped", 12, 0, "", 0, { "/-stat/urec/state 0", "/-action/clearalert 1" },
          "question|Session dropout occured!|Do you want to STOP recording?|STOP/Continue" },
    };
    for (const auto& c : cases)
    {
        // The console has cleared the last alert: the next one is a change.
        setConsoleValue (console, "/-urec/errorcode", 0, *urec().errorcode);
        setConsoleValue (console, "/-urec/sessionspan", 0, *urec().sessionspan);
        ASSERT_TRUE (console.sendString ("/-urec/errormessage", c.message));
        ASSERT_TRUE (dispatchUntil ([&] { return juce::String (urec().errormessage->textCopy()) == c.message; }));
        dialogs.asked.clear();
        dialogs.questionAnswer = c.answer;
        console.clearLog();
        if (c.code != 0)
            setConsoleValue (console, "/-urec/errorcode", c.code, *urec().errorcode);
        else
            setConsoleValue (console, "/-urec/sessionspan", c.span, *urec().sessionspan);
        expectSentInOrder (console, c.sent, c.what);
        EXPECT_EQ (dialogs.asked.joinIntoString (", "), c.asked) << c.what;
    }

    // With the window open too, an alert is shown once.
    setCardState (console, 3);
    openRecorder();
    setConsoleValue (console, "/-urec/errorcode", 0, *urec().errorcode);
    ASSERT_TRUE (console.sendString ("/-urec/errormessage", "SD-2 full"));
    ASSERT_TRUE (dispatchUntil ([&] { return juce::String (urec().errormessage->textCopy()) == "SD-2 full"; }));
    dialogs.asked.clear();
    console.clearLog();
    setConsoleValue (console, "/-urec/errorcode", 35, *urec().errorcode);
    expectSentInOrder (console, { "/-action/clearalert 1" }, "with the window open");
    EXPECT_EQ (dialogs.asked.size(), 1);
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

} // namespace
