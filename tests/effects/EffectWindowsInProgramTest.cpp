// The effect windows inside the whole program, connected to a fake console: a function key
// opens a slot's window titled after its effect, the console's change of the slot's type
// renames the open window and swaps what it shows (and an index outside the slot's list
// changes nothing), the rack selector and the Tap button write the slot's parameters, the info
// box saves, loads and links through the program's files, and windows opened and closed many
// times keep nothing behind; the graphic equaliser's analyser controls are clicked where they
// show in its window, and its closed window gives the console's analyser back.
#include "app/windows/ToolWindows.h"
#include "effects/Cchanfx.h"
#include "effects/Cfxgeq.h"
#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/UdpConnection.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "platform/Clock.h"
#include "store/FileDialogSteps.h"
#include "tests/app/RestartableProgram.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/ConsoleStatus.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/OpenCallOut.h"
#include "tests/support/PeerMouse.h"
#include "tests/support/RealWindowManager.h"
#include "tests/support/SyntheticMouse.h"
#include "tests/effects/EffectTypes.h"

namespace
{
using Id = ToolWindowId;
/** The clock of the taps while a test holds it. */
struct TapClock
{
    static inline std::atomic<uint32_t> time { 0 };
    static uint32_t read() { return time.load(); }
    TapClock() { time = platform::millisecondCounter(); platform::clockSeam.install (read); }
    ~TapClock() { platform::clockSeam.release (read); }
};

class EffectWindowsInProgram : public RestartableProgram
{
protected:
    void connectTo (FakeConsole& console)
    {
        start();
        setConsoleAddress (console.getAddress().toRawUTF8());
        gOscCom->connected = 1;
        // The console answers whoever spoke to it last: wait for the editor's first words.
        ASSERT_TRUE (console.waitForMessages (1, FakeConsole::patientMs));
    }

    ToolWindows& windows() { return content().getToolWindows(); }
    ChannelSection& section() { return *content().getChannelSection(); }
    Cchanfx& fxPage (int slot) { return dynamic_cast<Cchanfx&> (section().getPage (slot < 4 ? ChannelTab::fx1to4 : ChannelTab::fx5to8)); }
    Cfxunit& unit (int slot) { return *gConsoleRoot->fxUnits[slot]; }

    CEffectComponent* shown (Id id)
    {
        auto* w = windows().get (id);
        return w != nullptr ? dynamic_cast<CEffectComponent*> (w->getContentComponent()) : nullptr;
    }

    /** A click as the user makes it, through the peer of the window `c` is on. */
    void click (juce::Component& c, juce::Point<int> at, int clicks = 1) { mouse.click (c, at, clicks); }
    void click (juce::Component& c) { mouse.click (c); }

    /** A press of a button where it is, shown or not: down and up at its middle. */
    static void press (juce::Button& button)
    {
        SyntheticMouse mouse { button, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier) };
        const auto at = button.localPointToGlobal (button.getLocalBounds().getCentre());
        mouse.down (at);
        mouse.up (at);
    }

    /** The console's change of a parameter of ours arrived and was applied (sent after `p`). */
    bool settledAfter (FakeConsole& console, const char* address, Cparam& marker, int value)
    {
        console.sendInt (address, value);
        return dispatchUntil ([&] { return marker.getValue() == value; });
    }

    /** The last value the console was sent for `address` (-1: none yet). */
    static int lastSent (FakeConsole& console, const juce::String& address)
    {
        int value = -1;
        for (const auto& m : console.getLog())
            if (m.address == address && ! m.arguments.isEmpty())
                value = m.arguments[0].getIntValue();
        return value;
    }

    /** Effect slot `slot` holds a graphic equaliser of `type` as the console says, the analyser
        is on no equaliser, and the console analyses `channel` (as its status reports it). */
    bool equaliserWithTheAnalyserOn (FakeConsole& console, ReportedAnalyser& analyser, int slot, int type, int channel)
    {
        const auto typeAddress = "/fx/" + std::to_string (slot + 1) + "/type";
        if (! settledAfter (console, typeAddress.c_str(), *unit (slot).type, positionOf (slot, type)))
            return false;
        auto& rta = *gConsoleRoot->prefs->rta;
        rta.options->setValue (0);
        rta.source->setValue (channel + 2);
        rta.pos->setValue (0);
        rta.rtaongeq->setValue (-1);
        gConsoleRoot->stat->rtageqpost->setValue (0);
        analyser.moveTo (channel);
        return dispatchUntil ([&] { return gConsoleRoot->stat->rtasource->getValue() == channel; });
    }

    PeerMouse mouse;
};

TEST_F (EffectWindowsInProgram, AFunctionKeyOpensTheWindowAndTheConsolesTypeRenamesItAndSwapsItsContent)
{
    FakeConsole console (loopback::host ("EffectWindows.TypeFromTheConsole"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);

    ASSERT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F1Key)));
    ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (Id::fx1); }));
    auto& fx1 = *windows().get (Id::fx1);
    EXPECT_EQ (fx1.getName(), "FX 1 - " + juce::String (FxLongNames[unit (0).currentType()]));
    EXPECT_EQ (fx1.getWidth(), 854);
    EXPECT_EQ (fx1.getHeight(), 246);
    auto* before = shown (Id::fx1);
    ASSERT_NE (before, nullptr);
    ASSERT_NE (before->getEditor(), nullptr) << "an editor, or the rack selector in its place";
    const juce::Component::SafePointer<juce::Component> oldContent (before), oldMiddle (before->getEditor());
    fx1.setTopLeftPosition (120, 140);

    const int sheet = positionOf (0, sheetSpace);
    ASSERT_TRUE (console.sendInt ("/fx/1/type", sheet));
    ASSERT_TRUE (dispatchUntil ([&] { return fx1.getName() == "FX 1 - Sheet Space"; }));
    EXPECT_EQ (fx1.getPosition(), juce::Point<int> (120, 140)) << "rebuilt where it is";
    EXPECT_EQ (oldContent.getComponent(), nullptr);
    EXPECT_EQ (oldMiddle.getComponent(), nullptr) << "the old editor went with it";
    ASSERT_NE (shown (Id::fx1), nullptr);

    // An index beyond the unit's list names no effect: nothing changes.
    ASSERT_TRUE (console.sendInt ("/fx/1/type", 99));
    ASSERT_TRUE (settledAfter (console, "/fx/1/source/l", *unit (0).sourceL, unit (0).sourceL->getValue() == 2 ? 3 : 2));
    EXPECT_EQ (unit (0).type->getValue(), sheet);
    EXPECT_EQ (fx1.getName(), "FX 1 - Sheet Space");

    EXPECT_TRUE (pressKey (fx1, juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (windows().isOpen (Id::fx1));
}

TEST_F (EffectWindowsInProgram, TheRackSelectorAndTwoTapsWriteTheSlotsTypeAndTempo)
{
    FakeConsole console (loopback::host ("EffectWindows.RackSelectorAndTaps"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);
    // The page's buttons are pressed where they are, shown or not (the console may turn the
    // channel section to another tab meanwhile); the selector opens on the desktop.
    auto& page = fxPage (1);
    press (page.getColumn (1).typeButton);
    juce::CallOutBox* box = nullptr;
    ASSERT_TRUE (dispatchUntil ([&] { return (box = openCallOut()) != nullptr; }));
    auto* selector = dynamic_cast<Cfxrackselect*> (box->getChildComponent (0));
    ASSERT_NE (selector, nullptr);
    ASSERT_EQ (selector->getNumRows(), 61);
    auto& list = selector->getList();
    const int row = positionOf (1, stereoEcho);
    list.scrollToEnsureRowIsOnscreen (row);
    auto* rowComponent = list.getComponentForRowNumber (row);
    ASSERT_NE (rowComponent, nullptr);
    click (*rowComponent, { 300, 30 }, 2); // a double click: chosen, and the box closes
    ASSERT_TRUE (console.waitForAddress ("/fx/2/type", FakeConsole::patientMs));
    ASSERT_TRUE (dispatchUntil ([&] { return unit (1).currentType() == stereoEcho && openCallOut() == nullptr; }));

    // The echo's time is its second parameter: two taps half a second apart set 500 ms.
    auto& tap = page.getColumn (1).tap;
    ASSERT_TRUE (dispatchUntil ([&] { return tap.isVisible(); }));
    auto& time = *unit (1).pars[1];
    {
        TapClock clock;
        press (tap);
        TapClock::time += 500;
        press (tap);
    }
    ASSERT_TRUE (console.waitForAddress ("/fx/2/par/02", FakeConsole::patientMs));
    EXPECT_NEAR (time.toFloat(), 500.0f, 10.0f);
}

TEST_F (EffectWindowsInProgram, TheInfoBoxSavesLoadsAndLinksThroughTheProgramsFiles)
{
    FakeConsole console (loopback::host ("EffectWindows.PresetsAndLink"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);
    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer answering { fileDialogStepsSeam, dialogs };

    auto& u = unit (2);
    ASSERT_TRUE (settledAfter (console, "/fx/3/type", *u.type, positionOf (2, dualBandEq)));
    windows().openEffectEditor (2, true);
    ASSERT_TRUE (windows().isOpen (Id::fx3));
    auto& box = fxPage (2).getSlot (2).getRightBox();

    // Save: the unit as a preset file of the user's choice.
    const auto file = home.folder.getChildFile ("presets/eq.efx");
    file.getParentDirectory().createDirectory();
    dialogs.saveAnswer = file;
    const int saved = u.pars[5]->getValue();
    click (box.getSaveButton());
    ASSERT_TRUE (dispatchUntil ([&] { return file.existsAsFile(); }));
    EXPECT_TRUE (dialogs.asked[0].startsWith ("save|Save as effects preset..."));

    // Changed, then loaded back: the file's value reaches the console.
    u.pars[5]->setValue (saved == 10 ? 11 : 10);
    ASSERT_TRUE (console.waitForAddress ("/fx/3/par/06", FakeConsole::patientMs));
    dialogs.openAnswer = { file };
    click (box.getLoadButton());
    ASSERT_TRUE (dispatchUntil ([&] { return u.pars[5]->getValue() == saved; }));
    ASSERT_TRUE (console.waitForAddress ("/fx/3/par/06", FakeConsole::patientMs, 2));

    // A/B-Link on half A copies A into B, partner by partner, to the console too.
    const int partner = fxDualPartner (dualBandEq, 5);
    u.pars[partner]->setValue (u.pars[5]->getValue() == 3 ? 4 : 3);
    click (box.getLinkButton());
    ASSERT_TRUE (dispatchUntil ([&] { return u.pars[partner]->getValue() == u.pars[5]->getValue(); }));
    EXPECT_TRUE (u.abLinked.load());
    EXPECT_TRUE (box.getLinkButton().getToggleState());
    const auto address = juce::String::formatted ("/fx/3/par/%02d", partner + 1);
    EXPECT_TRUE (console.waitForAddress (address, FakeConsole::patientMs, 2));
}

TEST_F (EffectWindowsInProgram, EveryEffectWindowOpensAndClosesManyTimesKeepingNothingBehind)
{
    start();
    ASSERT_FALSE (TickDemand::isWanted()) << "no effect tab is shown";
    constexpr int rounds = 25;
    for (int round = 0; round < rounds; ++round)
    {
        for (int slot = 0; slot < 8; ++slot)
        {
            const auto id = effectWindowId (slot);
            windows().show (id);
            ASSERT_TRUE (windows().isOpen (id));
            const juce::Component::SafePointer<juce::Component> content (shown (id));
            ASSERT_NE (content.getComponent(), nullptr);
            auto& host = fxPage (slot).getSlot (slot & 3);
            EXPECT_EQ (host.getLeftBox().getParentComponent(), content.getComponent());
            EXPECT_TRUE (TickDemand::isWanted()) << "the Tap LEDs flash in the window";
            windows().close (id);
            ASSERT_FALSE (windows().isOpen (id));
            EXPECT_FALSE (TickDemand::isWanted());
            EXPECT_EQ (prefs().windows[toolWindowSpec (id).slot]->actpage->getValue(), 0);
            windows().show (id);
            EXPECT_EQ (content.getComponent(), nullptr) << "each opening replaces the content before";
            windows().close (id);
        }
        ASSERT_TRUE (drain());
    }

    // The pin of one effect window is the flag every effect window opens with.
    windows().show (Id::fx4);
    auto& fx4 = *windows().get (Id::fx4);
    ASSERT_NE (fx4.getMaximiseButton(), nullptr);
    fx4.getMaximiseButton()->triggerClick();
    ASSERT_TRUE (dispatchUntil ([&] { return fx4.isAlwaysOnTop(); }));
    EXPECT_EQ (prefs().winontop[0]->getValue(), 1);
    windows().show (Id::fx7);
    EXPECT_TRUE (windows().get (Id::fx7)->isAlwaysOnTop());
}

TEST_F (EffectWindowsInProgram, WindowsLeftOpenReopenAfterARestartWithTheirSlotsContentWhereTheyWere)
{
    start();
    prefs().winrestore->setValue (1);
    windows().show (Id::fx3);
    windows().show (Id::fx6);
    ASSERT_TRUE (windows().isOpen (Id::fx3) && windows().isOpen (Id::fx6));
    windows().get (Id::fx6)->setTopLeftPosition (150, 160);

    restart();

    for (auto [id, slot] : { std::pair { Id::fx3, 2 }, std::pair { Id::fx6, 5 } })
    {
        SCOPED_TRACE (slot);
        ASSERT_TRUE (windows().isOpen (id));
        auto* content = shown (id);
        ASSERT_NE (content, nullptr) << "the slot's own content, not an empty page";
        EXPECT_EQ (content->getSlot(), slot);
        EXPECT_EQ (fxPage (slot).getSlot (slot & 3).getContent(), content);
        EXPECT_EQ (windows().get (id)->getName(), "FX " + juce::String (slot + 1) + " - " + FxLongNames[unit (slot).currentType()]);
    }
    EXPECT_EQ (windows().get (Id::fx6)->getBounds(), juce::Rectangle<int> (150, 160, 854, 246));
    EXPECT_FALSE (windows().isOpen (Id::fx1));
}

// An effect window and its slot's page as the user sees them: the compact info box at the left,
// the rack selector where the type has no editor yet (or the editor), the button column at the
// right; with ZENTA_SNAPSHOT_DIR set the pictures are kept for a look by eye.
TEST_F (EffectWindowsInProgram, TheWindowShowsTheInfoBoxesAroundItsMiddle)
{
    FakeConsole console (loopback::host ("EffectWindows.Pictures"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);
    ASSERT_TRUE (settledAfter (console, "/fx/2/type", *unit (1).type, positionOf (1, stereoEcho)));
    windows().openEffectEditor (1, true);
    auto& fx2 = *windows().get (Id::fx2);
    ASSERT_TRUE (dispatchUntil ([&] { return fx2.isShowing(); }));
    auto* content = shown (Id::fx2);
    ASSERT_NE (content, nullptr);

    const auto image = content->createComponentSnapshot (content->getLocalBounds());
    EXPECT_EQ (image.getPixelAt (0, 100).getARGB(), 0xffbdbbbau) << "the frame";
    // The type's record may reach the page after the window opened (the value is stored first).
    EXPECT_TRUE (dispatchUntil ([&] { return fxPage (1).getSlot (1).getLeftBox().getTapButton().isVisible(); }))
        << "the echo takes taps";

    section().selectTab (ChannelTab::fx1to4);
    auto& page = fxPage (0);
    ASSERT_TRUE (dispatchUntil ([&] { return page.isShowing(); }));
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    const auto keep = [&] (const juce::Image& picture, const char* name) {
        juce::FileOutputStream out (juce::File (folder).getChildFile (name));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (picture, out);
    };
    keep (fx2.createComponentSnapshot (fx2.getLocalBounds()), "effect_window.png");
    keep (page.createComponentSnapshot (page.getLocalBounds()), "effect_page.png");
    Cfxrackselect selector (unit (1));
    selector.setSize (Cfxrackselect::selectorWidth, 300);
    keep (selector.createComponentSnapshot (selector.getLocalBounds()), "rack_selector.png");
}

// The analyser's controls of a graphic equaliser's window, clicked where the user sees them:
// "RTA" puts the analyser on the slot and sends the console its source, "Post" and "Pre" choose
// the tap and send the source again, the half switch moves it to half B, and "Spec" turns the
// curve into the spectrograph (the console hears nothing of that: it is the editor's own view).
TEST_F (EffectWindowsInProgram, TheGraphicEqualisersAnalyserControlsAreClickedInItsWindow)
{
    FakeConsole console (loopback::host ("EffectWindows.GraphicEqAnalyser"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);
    auto& stat = *gConsoleRoot->stat;
    auto& onEq = *gConsoleRoot->prefs->rta->rtaongeq;
    ASSERT_TRUE (settledAfter (console, "/fx/3/type", *unit (2).type, positionOf (2, dualBandEq)));
    stat.rtageqpost->setValue (0);
    stat.rtamodegeq->setValue (0);
    onEq.setValue (-1);
    ASSERT_TRUE (settleRecords());

    ASSERT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F3Key)));
    ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (Id::fx3) && windows().get (Id::fx3)->isShowing(); }));
    auto* editor = dynamic_cast<Cfxgeq*> (shown (Id::fx3)->getEditor());
    ASSERT_NE (editor, nullptr);
    for (juce::Component* c : { (juce::Component*) &editor->getRtaButton(), (juce::Component*) &editor->getPrePost(),
                                (juce::Component*) &editor->getSpectrographSwitch(), (juce::Component*) &editor->getABSwitch() })
        EXPECT_TRUE (c->isShowing()) << c->getComponentID();

    const juce::String source = "/-action/setrtasrc";
    constexpr int halfA = 74 + 2 * 2, post = 98;
    // The source goes out at the click, or once the record of the half shown is back.
    const auto sentTimes = [&] (int count) { return dispatchUntil ([&] { return console.countLogged (source) >= count; }); };
    click (editor->getRtaButton());
    ASSERT_TRUE (sentTimes (1));
    EXPECT_EQ (onEq.getValue(), 2);
    EXPECT_EQ (lastSent (console, source), halfA) << "slot 3's half A, before the equaliser";
    EXPECT_TRUE (editor->getAnalyser().isVisible());

    click (*editor->getPrePost().getButton (1));
    ASSERT_TRUE (sentTimes (2));
    EXPECT_EQ (stat.rtageqpost->getValue(), 1);
    EXPECT_EQ (lastSent (console, source), halfA + post);
    EXPECT_TRUE (editor->getPrePost().getButton (1)->getToggleState());

    click (editor->getABSwitch());
    ASSERT_TRUE (sentTimes (3));
    EXPECT_EQ (gLocalRoot->effects[2]->fxlayer->getValue(), 1);
    EXPECT_EQ (lastSent (console, source), halfA + 1 + post) << "half B, after it";

    click (*editor->getPrePost().getButton (0));
    ASSERT_TRUE (sentTimes (4));
    EXPECT_EQ (stat.rtageqpost->getValue(), 0);
    EXPECT_EQ (lastSent (console, source), halfA + 1);

    click (editor->getSpectrographSwitch());
    ASSERT_TRUE (dispatchUntil ([&] { return editor->getAnalyser().isSpectrographMode(); }));
    EXPECT_EQ (stat.rtamodegeq->getValue(), 1);
    EXPECT_TRUE (editor->getSpectrographSwitch().getToggleState());
    ASSERT_TRUE (flushToConsole (console));
    EXPECT_EQ (console.countLogged (source), 4) << "the view is the editor's own";

    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    if (folder.isNotEmpty())
    {
        auto& fx3 = *windows().get (Id::fx3);
        juce::FileOutputStream out (juce::File (folder).getChildFile ("geq_window.png"));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (fx3.createComponentSnapshot (fx3.getLocalBounds()), out);
    }
}

// The same window closed with Escape while the analyser is on its slot: the console's analyser
// goes back to the source its preferences name (channel 7 before the fader) as the window goes,
// the analyser's meter bank ends unless the analyser window still shows it, the console's solos,
// reported while it is closed, move nothing to the equaliser nobody sees, and opened again the
// window takes the analyser back.
TEST_F (EffectWindowsInProgram, AClosedGraphicEqualiserGivesTheConsolesAnalyserBack)
{
    FakeConsole console (loopback::host ("EffectWindows.ClosedGraphicEq"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);
    ReportedAnalyser consoleAnalyser (console);
    auto& stat = *gConsoleRoot->stat;
    auto& rta = *gConsoleRoot->prefs->rta;
    ASSERT_TRUE (settledAfter (console, "/fx/7/type", *unit (6).type, positionOf (6, dualBandEq)));
    constexpr int chan07 = 6, post = 98, useRtaSource = 1 << 2;
    rta.source->setValue (chan07 + 2);
    rta.pos->setValue (0);

    struct Case
    {
        const char* what;
        int options;
        bool analyserWindow; // open before the equaliser's, and after it closed
        int posted;          // the source "Post" sends
    };
    const Case cases[] = {
        { "the equaliser's half A", 0, false, 74 + 2 * 6 + post },
        { "the preferences' source, the analyser window open", useRtaSource, true, chan07 + post },
    };
    const juce::String command = "/-action/setrtasrc";
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        rta.options->setValue (c.options);
        rta.rtaongeq->setValue (-1);
        stat.rtageqpost->setValue (0);
        consoleAnalyser.moveTo (chan07);
        ASSERT_TRUE (dispatchUntil ([&] { return stat.rtasource->getValue() == chan07; }));
        if (c.analyserWindow)
        {
            ASSERT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F6Key, juce::ModifierKeys::shiftModifier, 0)));
            ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (Id::rta) && windows().get (Id::rta)->isShowing(); }));
        }

        ASSERT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F7Key)));
        ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (Id::fx7) && windows().get (Id::fx7)->isShowing(); }));
        auto* editor = dynamic_cast<Cfxgeq*> (shown (Id::fx7)->getEditor());
        ASSERT_NE (editor, nullptr);
        click (editor->getRtaButton());
        click (*editor->getPrePost().getButton (1));
        ASSERT_TRUE (dispatchUntil ([&] { return lastSent (console, command) == c.posted; }));
        const int ended = console.countLogged ("/unsubscribe", "meters/15");

        ASSERT_TRUE (pressKey (*windows().get (Id::fx7), juce::KeyPress (juce::KeyPress::escapeKey)));
        ASSERT_FALSE (windows().isOpen (Id::fx7));
        ASSERT_TRUE (flushToConsole (console));
        EXPECT_EQ (lastSent (console, command), chan07) << "the preferences' source, as the window went";
        EXPECT_EQ (console.countLogged ("/unsubscribe", "meters/15"), ended + (c.analyserWindow ? 0 : 1));

        // The console analyses channel 7 (as it was told, or by itself): a solo on and the last
        // one off, as its status reports them, send nothing.
        consoleAnalyser.moveTo (chan07);
        ASSERT_TRUE (dispatchUntil ([&] { return stat.rtasource->getValue() == chan07; }));
        const int commands = console.countLogged (command);
        for (bool solo : { true, false })
        {
            streamSolo (console, solo);
            ASSERT_TRUE (dispatchUntil ([&] { return stat.solo->getValue() == (solo ? 1 : 0); }));
            ASSERT_TRUE (flushToConsole (console));
        }
        EXPECT_EQ (console.countLogged (command), commands) << "nothing for the closed equaliser";

        // Opened again with the analyser still on its slot, it takes the analyser back; closed,
        // it gives it back again.
        ASSERT_TRUE (pressKey (*window, juce::KeyPress (juce::KeyPress::F7Key)));
        ASSERT_TRUE (dispatchUntil ([&] { return lastSent (console, command) == c.posted; }));
        ASSERT_TRUE (pressKey (*windows().get (Id::fx7), juce::KeyPress (juce::KeyPress::escapeKey)));
        ASSERT_TRUE (flushToConsole (console));
        EXPECT_EQ (lastSent (console, command), chan07);

        if (c.analyserWindow)
        {
            // The analyser window was the bank's last user: the equaliser kept no use of it.
            ASSERT_TRUE (pressKey (*windows().get (Id::rta), juce::KeyPress (juce::KeyPress::escapeKey)));
            ASSERT_TRUE (flushToConsole (console));
            EXPECT_EQ (console.countLogged ("/unsubscribe", "meters/15"), ended + 1);
        }
    }
}

// A graphic equaliser's window, single and dual, with the analyser on its slot, minimised and
// restored by a real window manager (openbox), as the user does it with the window's own
// button: minimised, it gives the console's analyser back and ends the analyser's meter bank as
// a closed window does; the console moves its analyser meanwhile (to channel 4), and the
// restored window takes the analyser and the bank back, as a reopened one does. The window
// manager only marks the window iconic and unmaps it: no move or resize tells the window.
TEST_F (EffectWindowsInProgram, AGraphicEqualiserMinimisedByTheWindowManagerGivesTheAnalyserBackUntilRestored)
{
    RealWindowManager manager;
    ASSERT_TRUE (manager.isRunning()) << "openbox runs on the test display (tools/install-deps installs it)";
    FakeConsole console (loopback::host ("EffectWindows.RestoredGraphicEq"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);
    ReportedAnalyser consoleAnalyser (console);
    auto& stat = *gConsoleRoot->stat;
    constexpr int stereoBandEq = 23, chan04 = 3, chan07 = 6, post = 98, analyserBank = 15;
    struct Case
    {
        const char* what;
        int slot, type;
        juce::KeyPress key;
    };
    const Case cases[] = {
        { "a single equaliser", 3, stereoBandEq, juce::KeyPress (juce::KeyPress::F4Key) },
        { "a dual equaliser", 6, dualBandEq, juce::KeyPress (juce::KeyPress::F7Key) },
    };
    const juce::String command = "/-action/setrtasrc";
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto id = (Id) ((int) Id::fx1 + c.slot);
        const int ownSource = 74 + 2 * c.slot + post;
        ASSERT_GE (positionOf (c.slot, c.type), 0);
        ASSERT_TRUE (equaliserWithTheAnalyserOn (console, consoleAnalyser, c.slot, c.type, chan07));

        ASSERT_TRUE (pressKey (*window, c.key));
        ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (id) && windows().get (id)->isShowing(); }));
        auto& fx = *windows().get (id);
        auto* editor = dynamic_cast<Cfxgeq*> (shown (id)->getEditor());
        ASSERT_NE (editor, nullptr);
        click (editor->getRtaButton());
        click (*editor->getPrePost().getButton (1));
        ASSERT_TRUE (dispatchUntil ([&] { return lastSent (console, command) == ownSource; }));
        ASSERT_TRUE (dispatchUntil ([&] { return gSubscriptionCount[analyserBank] != 0; })) << "the analyser's bank streams";
        const int ended = console.countLogged ("/unsubscribe", "meters/15");
        const int asked = console.countLogged ("/batchsubscribe", "meters/15");

        manager.minimise (fx);
        ASSERT_TRUE (dispatchUntil ([&] { return lastSent (console, command) == chan07; })) << "minimised, it gives the analyser back";
        EXPECT_TRUE (dispatchUntil ([&] { return console.countLogged ("/unsubscribe", "meters/15") == ended + 1; })) << "and ends the bank";
        EXPECT_EQ (gSubscriptionCount[analyserBank], 0) << "nothing renews it while the window is minimised";
        EXPECT_FALSE (editor->isShowing());

        consoleAnalyser.moveTo (chan04);
        ASSERT_TRUE (dispatchUntil ([&] { return stat.rtasource->getValue() == chan04; }));
        ASSERT_TRUE (flushToConsole (console));
        const int sent = console.countLogged (command);

        manager.activate (fx);
        ASSERT_TRUE (dispatchUntil ([&] { return console.countLogged (command) > sent; })) << "restored, it takes the analyser back";
        EXPECT_EQ (lastSent (console, command), ownSource);
        EXPECT_TRUE (dispatchUntil ([&] { return console.countLogged ("/batchsubscribe", "meters/15") == asked + 1; })) << "and the bank";
        EXPECT_TRUE (editor->isShowing());
        EXPECT_TRUE (editor->getRtaButton().getToggleState());
        EXPECT_TRUE (editor->getPrePost().getButton (1)->getToggleState());
        EXPECT_TRUE (editor->getAnalyser().isVisible());
        ASSERT_TRUE (flushToConsole (console));
        EXPECT_EQ (console.countLogged (command), sent + 1) << "once";

        ASSERT_TRUE (pressKey (fx, juce::KeyPress (juce::KeyPress::escapeKey)));
        ASSERT_TRUE (dispatchUntil ([&] { return ! windows().isOpen (id); }));
        ASSERT_TRUE (flushToConsole (console));
    }
}

// A graphic equaliser's window minimised and restored ten times in a row by a real window
// manager (openbox), as a user does it through a show: every minimise gives the console's
// analyser back and ends the analyser's meter bank, every restore by the window manager's
// activation takes both again. The window manager hands the keyboard to the main window and
// back with every turn, and the program reads that while the turn itself is still on its way to
// it: a minimise heard only together with the restore after it is no change at all.
TEST_F (EffectWindowsInProgram, AGraphicEqualiserMinimisedAndRestoredManyTimesGivesTheAnalyserBackEachTime)
{
    RealWindowManager manager;
    ASSERT_TRUE (manager.isRunning()) << "openbox runs on the test display (tools/install-deps installs it)";
    FakeConsole console (loopback::host ("EffectWindows.GraphicEqMinimisedAgain"));
    ASSERT_TRUE (console.isBound());
    connectTo (console);
    ReportedAnalyser consoleAnalyser (console);
    constexpr int slot = 6, chan07 = 6, post = 98, turns = 10;
    constexpr int ownSource = 74 + 2 * slot + post;
    const juce::String command = "/-action/setrtasrc", bank = "meters/15";
    ASSERT_TRUE (equaliserWithTheAnalyserOn (console, consoleAnalyser, slot, dualBandEq, chan07));

    const auto hasKeys = [&] (juce::Component& c) {
        return dispatchUntil ([&] { return manager.hasKeyboard (c); }) && manager.sync()
            && dispatchUntil ([&] { return c.hasKeyboardFocus (true); });
    };
    // F7 on the keyboard opens the window, which the window manager gives the keyboard.
    ASSERT_TRUE (hasKeys (*window));
    manager.press ("F7");
    ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (Id::fx7) && windows().get (Id::fx7)->isShowing(); }));
    auto& fx = *windows().get (Id::fx7);
    ASSERT_TRUE (hasKeys (fx));
    auto* editor = dynamic_cast<Cfxgeq*> (shown (Id::fx7)->getEditor());
    ASSERT_NE (editor, nullptr);
    click (editor->getRtaButton());
    click (*editor->getPrePost().getButton (1));
    ASSERT_TRUE (dispatchUntil ([&] { return lastSent (console, command) == ownSource; }));

    for (int turn = 1; turn <= turns; ++turn)
    {
        SCOPED_TRACE ("turn " + std::to_string (turn));
        const int given = console.countLogged (command);
        const int ended = console.countLogged ("/unsubscribe", bank);
        manager.minimise (fx);
        ASSERT_TRUE (hasKeys (*window)) << "the window manager gives the main window the keyboard";
        ASSERT_TRUE (dispatchUntil ([&] { return console.countLogged (command) > given; })) << "minimised, it gives the analyser back";
        EXPECT_EQ (lastSent (console, command), chan07);
        ASSERT_TRUE (dispatchUntil ([&] { return console.countLogged ("/unsubscribe", bank) > ended; })) << "and ends the bank";

        const int taken = console.countLogged (command);
        const int asked = console.countLogged ("/batchsubscribe", bank);
        manager.activate (fx);
        ASSERT_TRUE (hasKeys (fx));
        ASSERT_TRUE (dispatchUntil ([&] { return console.countLogged (command) > taken; })) << "restored, it takes the analyser back";
        EXPECT_EQ (lastSent (console, command), ownSource);
        ASSERT_TRUE (dispatchUntil ([&] { return console.countLogged ("/batchsubscribe", bank) > asked; })) << "and the bank";
    }
}

} // namespace
