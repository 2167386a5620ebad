// The keyboard with a real window manager running (openbox on the test display). A text box the
// user clicked into keeps the keys until a click elsewhere: through Return and Escape, which
// leave its value selected, and through its window left and activated again, so what the user
// types on goes into the box and never runs a command of the desk; a click elsewhere gives them
// to the window, which keeps them when left and activated again. One click into a box of a window
// that was not active selects its whole value. And a key carries only the modifiers held when it
// is pressed: the window manager's Alt+Tab keeps the Alt release for itself, also when its
// switcher comes round to the window it started from. A Ctrl chord types nothing into a box.
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "controls/popups/NameColourSelector.h"
#include "model/console/Cchconfig.h"
#include "tests/app/windows/ManagedProgram.h"
#include "tests/support/LoopbackAddresses.h"
#include "tests/support/OpenCallOut.h"
#include "tests/support/UsKeyboard.h"

#include <set>

namespace
{
class WindowManagerInProgram : public ManagedProgram
{
protected:
    /** What the console was sent besides the link's own upkeep (its keep-alive, subscriptions
        and requests): the parameters the program changed, in order. */
    static juce::StringArray parametersSent (const FakeConsole& console)
    {
        static const std::set<juce::String> upkeep { "/xremote", "/renew", "/subscribe", "/batchsubscribe", "/formatsubscribe",
                                                     "/unsubscribe", "/xinfo", "/status", "/info", "/node" };
        juce::StringArray sent;
        for (const auto& m : console.getLog())
            if (m.address.isNotEmpty() && upkeep.count (m.address) == 0 && ! m.arguments.isEmpty())
                sent.add (m.address);
        return sent;
    }

    /** The editor's own scene list is the one the show keys step, with scenes 1 to 4 in it
        and scene 0 chosen: a stray Alt+Right would move the choice on. */
    static Cparam& sceneChoice()
    {
        gConsoleRoot->guiprefs->show_control[0]->setValue (1);
        for (int i = 1; i <= 4; ++i)
            gConsoleRoot->editShow->showfile->scenes[i]->hasdata->setValue (1);
        auto& choice = *gLocalRoot->scenes->scenecontrol[0]->pos;
        choice.setValue (0);
        return choice;
    }
};

TEST_F (WindowManagerInProgram, LettersTypedAfterReturnOrEscapeStayInTheBoxAndOnlyTheCommitIsSent)
{
    // The user types a value and Return, then types on as if still in the box: a name, capitals
    // (Shift+S solos, Shift+E, G, D, R, F open the pages), a space and a digit (which the desk
    // takes for commands). Then the same after Escape, and after leaving the window for another
    // program and coming back. Everything goes into the box; the console gets the commit alone.
    FakeConsole console (loopback::host ("WindowManagerInProgram.TypingOn"));
    startManagedConnectedTo (console);
    auto& monitor = openMonitorBesideTheDesk();
    struct Case
    {
        const char* what;
        xTextbox& box;
        juce::Component& window;
        juce::String path;
    };
    const Case cases[] = {
        { "the desk's level box of Ch03", deskLevelBox (2), *window, gConsoleRoot->strips[2]->mix->fader->getPath() },
        { "the Monitor's level box", monitorLevelBox(), monitor, "/config/solo/level" },
    };
    const juce::String letters[] = { "Main Snare", "GDRFE 0", "Kick Vox" };
    juce::StringArray commits;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        manager.activate (c.window);
        ASSERT_TRUE (isActive (c.window));
        ASSERT_EQ (typeInto (c.box, "-6"), "-6");
        EXPECT_TRUE (console.waitForAddress (c.path, patientWaitMs)) << "Return sent the value";
        commits.add (c.path);
        EXPECT_TRUE (hasKeysWithAllSelected (c.box)) << "Return kept the keys and selected the value";
        EXPECT_TRUE (typeReplacing (c.box, letters[0])) << "the letters replaced the value";

        manager.press ("Escape");
        ASSERT_TRUE (dispatchUntil ([&] { return c.box.getText().trim() == "-6.0 dB"; })) << "Escape dropped them";
        EXPECT_TRUE (hasKeysWithAllSelected (c.box));
        EXPECT_TRUE (typeReplacing (c.box, letters[1]));
        manager.press ("Escape");
        ASSERT_TRUE (dispatchUntil ([&] { return c.box.getText().trim() == "-6.0 dB"; }));

        manager.activateOtherProgram();
        ASSERT_TRUE (dispatchUntil ([&] { return manager.otherProgramHasKeyboard() && ! c.box.hasKeyboardFocus (false); }));
        manager.activate (c.window);
        ASSERT_TRUE (isActive (c.window));
        EXPECT_TRUE (hasKeysWithAllSelected (c.box)) << "the window gave the keys back to the box";
        EXPECT_TRUE (typeReplacing (c.box, letters[2]));
        manager.press ("Escape");
        ASSERT_TRUE (dispatchUntil ([&] { return c.box.getText().trim() == "-6.0 dB"; }));
    }
    ASSERT_TRUE (flushToConsole (console));
    auto sent = parametersSent (console);
    sent.removeString (gConsoleRoot->strips[71]->mix->fader->getPath()); // the flush's own mark
    EXPECT_EQ (sent, commits) << "the console got the two commits and nothing else";
    for (int strip = 0; strip < 4; ++strip)
        EXPECT_EQ (gConsoleRoot->strips[strip]->mix->on->getValue(), 1) << "no channel was muted";
}

TEST_F (WindowManagerInProgram, AfterReturnTheArrowsAreTheBoxsUntilAClickElsewhere)
{
    startManaged();
    auto& box = deskLevelBox (2);
    ASSERT_EQ (typeInto (box, "-12"), "-12");
    EXPECT_EQ (box.getText().trim(), "-12.0 dB");

    // A click on the title bar leaves the keys where they are.
    manager.clickTitleBar (*window);
    ASSERT_TRUE (isActive (*window));
    manager.press ("Right");
    manager.press ("Right");
    ASSERT_TRUE (manager.sync() && settleRecords());
    EXPECT_TRUE (box.hasKeyboardFocus (false));
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), 2) << "the arrows moved the box's caret, not the selection";

    // A click beside the box gives them to the window, which keeps them when left and back.
    manager.click (*window, window->getLocalPoint (&box, box.getLocalBounds().getCentre()).translated (0, -box.getHeight()));
    ASSERT_TRUE (dispatchUntil ([&] { return ! box.hasKeyboardFocus (false); }));
    EXPECT_TRUE (pressSteps ("Right", 3)) << "the keys are the window's";
    manager.activateOtherProgram();
    ASSERT_TRUE (dispatchUntil ([&] { return manager.otherProgramHasKeyboard(); }));
    manager.activate (*window);
    ASSERT_TRUE (isActive (*window));
    EXPECT_FALSE (box.hasKeyboardFocus (false));
    EXPECT_TRUE (pressSteps ("Right", 4));
    ASSERT_TRUE (settleRecords());
    EXPECT_EQ (box.getText().trim(), "-12.0 dB") << "nothing went into the box";
}

TEST_F (WindowManagerInProgram, LeftMidEditTheBoxCommitsAndGetsTheKeysBackWithItsValueSelected)
{
    // The user types into a box and, before Return, switches to another program and back: the
    // switch committed the text, and the box has the keys again, its value selected.
    startManaged();
    auto& box = deskLevelBox (5);
    ASSERT_EQ (typeInto (box, "-7", false), "-7");

    manager.activateOtherProgram();
    ASSERT_TRUE (dispatchUntil ([&] { return manager.otherProgramHasKeyboard(); }));
    EXPECT_TRUE (dispatchUntil ([&] { return ! box.hasKeyboardFocus (false); })) << "the program heard its window was left";
    ASSERT_TRUE (drain());
    EXPECT_EQ (box.getText().trim(), "-7.0 dB") << "leaving the box committed it";

    manager.activate (*window);
    ASSERT_TRUE (isActive (*window));
    EXPECT_TRUE (hasKeysWithAllSelected (box));
    EXPECT_TRUE (typeReplacing (box, "-9"));
    manager.press ("Return");
    EXPECT_TRUE (dispatchUntil ([&] { return box.getText().trim() == "-9.0 dB"; }));

    // And between the program's own windows: the Monitor had the keys meanwhile.
    auto& monitor = openMonitor();
    EXPECT_FALSE (box.hasKeyboardFocus (false));
    manager.activate (*window);
    ASSERT_TRUE (isActive (*window));
    EXPECT_TRUE (hasKeysWithAllSelected (box));
    manager.activate (monitor);
    ASSERT_TRUE (isActive (monitor));
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), 2);
}

TEST_F (WindowManagerInProgram, OneClickIntoABoxOfAnInactiveWindowSelectsItsValueSoTypingReplacesIt)
{
    // The user typed a value into a box, works in another window, then clicks once into the
    // box and types again: the click selected the whole value, so the typing replaces it.
    startManaged();
    auto& monitor = openMonitorBesideTheDesk();
    struct Case
    {
        const char* what;
        xTextbox& box;
        juce::Component& other; // the window active before the click
        juce::StringArray typed;
    };
    const Case cases[] = {
        { "the desk's level box, the Monitor window active", deskLevelBox (2), monitor, { "-11", "-12", "-3", "-20", "-6" } },
        { "the Monitor's level box, the main window active", monitorLevelBox(), *window, { "-11", "-12", "-3", "-20", "-6" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ASSERT_TRUE (dispatchUntil ([&] { return ! c.other.getScreenBounds().intersects (c.box.getScreenBounds()); })) << "the box is in sight";
        // Tried several times: the window manager's focus and the click used to race, and the
        // keys went back to the box as often as not.
        for (const auto& typed : c.typed)
        {
            SCOPED_TRACE (typed);
            manager.activate (c.other);
            ASSERT_TRUE (isActive (c.other));
            EXPECT_EQ (typeInto (c.box, typed), typed) << "the click selected the whole value, so the typing replaced it";
            EXPECT_EQ (c.box.getText().trim(), typed + ".0 dB");
        }
    }
}

TEST_F (WindowManagerInProgram, AfterAltTabAKeyCarriesOnlyTheModifiersHeld)
{
    // Alt+Tab to the Monitor and back, then Right without moving the pointer: the window manager
    // kept the Alt release, and the program took Right for Alt+Right (the next scene). Right
    // steps the channel, the scene stays; Alt held for real still steps the scene.
    startManaged();
    auto& choice = sceneChoice();
    auto& monitor = openMonitor();
    manager.altTab();
    ASSERT_TRUE (isActive (*window)) << "Alt+Tab went back to the main window";
    EXPECT_TRUE (pressSteps ("Right", 3));
    manager.altTab();
    ASSERT_TRUE (isActive (monitor));
    manager.altTab();
    ASSERT_TRUE (isActive (*window));
    EXPECT_TRUE (pressSteps ("Right", 4));
    ASSERT_TRUE (settleRecords());
    EXPECT_EQ (choice.getValue(), 0) << "no scene was chosen";

    manager.chord ({ "Alt_L", "Right" });
    EXPECT_TRUE (dispatchUntil ([&] { return choice.getValue() == 1; })) << "Alt+Right chooses the next scene";
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), 4);
}

TEST_F (WindowManagerInProgram, TheSwitcherComingRoundToTheProgramsWindowLeavesNoAltHeld)
{
    // Alt held, Tab once per window, so the window manager's switcher comes all the way round to
    // the main window, Alt let go: the main window never lost the input focus, and the release
    // went to the switcher. Right without touching the mouse steps the channel; a Go would
    // otherwise recall a scene the user never chose. With the Monitor open, then with another
    // program's window as well.
    startManaged();
    auto& choice = sceneChoice();
    openMonitor();
    // The pointer rests on the desk away from the screen's middle, where the switcher shows: a
    // window coming up under it would tell the program the keys held as it passed.
    manager.movePointer (*window, { 40, window->getHeight() - 40 });
    int strip = 2;
    for (const bool anotherProgram : { false, true })
    {
        SCOPED_TRACE (anotherProgram ? "three windows" : "two windows");
        if (anotherProgram)
            manager.activateOtherProgram();
        manager.activate (*window);
        ASSERT_TRUE (isActive (*window));
        manager.altTab (anotherProgram ? 3 : 2);
        ASSERT_TRUE (manager.sync());
        ASSERT_TRUE (isActive (*window)) << "the switcher came round to the main window";
        EXPECT_TRUE (pressSteps ("Right", ++strip));
        ASSERT_TRUE (settleRecords());
        EXPECT_EQ (choice.getValue(), 0) << "no scene was chosen";
    }
    manager.chord ({ "Alt_L", "Right" });
    EXPECT_TRUE (dispatchUntil ([&] { return choice.getValue() == 1; })) << "Alt+Right held for real still chooses the next scene";
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), strip);
}

TEST_F (WindowManagerInProgram, CtrlAndEightTypedInABoxPutNoCharacterInIt)
{
    // Xlib's old control table reads Ctrl+8 as DEL, a character a box would take in. Typed
    // between two digits, it leaves the box with the two digits alone.
    startManaged();
    auto& box = deskLevelBox (2);
    ASSERT_TRUE (clickInto (box));
    ASSERT_TRUE (typeReplacing (box, "-1"));
    manager.chord ({ "Control_L", "8" });
    manager.type ("2");
    ASSERT_TRUE (dispatchUntil ([&] { return box.getText().endsWith ("2"); }));
    EXPECT_EQ (box.getText(), juce::String ("-12"));
    manager.press ("Escape");
}

TEST_F (WindowManagerInProgram, ACtrlChordTypedIntoABoxTypesNothingThere)
{
    // Ctrl with each digit and sign key of a US keyboard (and the key beside the left Shift of a
    // 102-key one), alone and with Shift, typed on between what the user types into the desk's
    // level box of Ch03 and into its name box (Ctrl+N). Xlib hands most of them their character
    // ("-1", Ctrl+1, "2" made "-112", and Return the fader -oo). Neither box takes one of them
    // in, and the console gets nothing until the box is left, then what was typed. The box's
    // own Ctrl keys and AltGr's characters still work.
    FakeConsole console (loopback::host ("WindowManagerInProgram.CtrlChords"));
    startManagedConnectedTo (console);
    std::vector<std::vector<const char*>> chords;
    for (const auto& key : usDigitAndSignKeys)
    {
        chords.push_back ({ "Control_L", key.name });
        chords.push_back ({ "Control_L", "Shift_L", key.name });
    }
    chords.push_back ({ "Control_L", "less" });
    chords.push_back ({ "Control_L", "Shift_L", "less" });
    /** `before` typed, every chord, then `after`: the box's text once `after` is in it. */
    const auto typeAround = [&] (juce::TextEditor& box, const juce::String& before, const juce::String& after) {
        manager.type (before);
        if (! dispatchUntil ([&] { return box.getText() == before; }))
            return juce::String ("(not typed: ") + box.getText() + ")";
        for (const auto& chord : chords)
            manager.chord (chord);
        manager.type (after);
        dispatchUntil ([&] { return box.getText().endsWith (after); });
        return box.getText();
    };

    auto& fader = *gConsoleRoot->strips[2]->mix->fader;
    const juce::StringArray onlyTheMark { gConsoleRoot->strips[71]->mix->fader->getPath() }; // what flushToConsole sends
    auto& level = deskLevelBox (2);
    ASSERT_TRUE (clickInto (level));
    EXPECT_EQ (typeAround (level, "-1", "2"), juce::String ("-12"));
    // The box's own Ctrl keys still act: select all, copy, and paste over what was typed then.
    manager.chord ({ "Control_L", "a" });
    manager.chord ({ "Control_L", "c" });
    manager.type ("7");
    ASSERT_TRUE (dispatchUntil ([&] { return level.getText() == "7"; })) << "Ctrl+A selected the text, which the 7 replaced";
    manager.chord ({ "Control_L", "a" });
    manager.chord ({ "Control_L", "v" });
    ASSERT_TRUE (dispatchUntil ([&] { return level.getText() == "-12"; })) << "Ctrl+C copied it, Ctrl+V pasted it back";
    ASSERT_TRUE (flushToConsole (console));
    EXPECT_EQ (parametersSent (console), onlyTheMark) << "nothing was sent but the flush's mark";
    manager.press ("Return");
    ASSERT_TRUE (dispatchUntil ([&] { return level.getText().trim() == "-12.0 dB"; })) << "Return committed the typed value";
    EXPECT_TRUE (console.waitForAddress (fader.getPath(), patientWaitMs)) << "and sent it";

    // The key beside the left Shift types '|' with AltGr (the test display's third level) and
    // another character with Shift and AltGr.
    manager.chord ({ "ISO_Level3_Shift", "less" });
    manager.chord ({ "Shift_L", "ISO_Level3_Shift", "less" });
    manager.type ("2");
    ASSERT_TRUE (dispatchUntil ([&] { return level.getText().endsWith ("2"); }));
    EXPECT_EQ (level.getText(), juce::String ("|") + juce::String::charToString (0xa6) + "2") << "AltGr's characters typed";
    manager.press ("Escape");
    ASSERT_TRUE (dispatchUntil ([&] { return level.getText().trim() == "-12.0 dB"; }));

    console.clearLog();
    manager.chord ({ "Control_L", "n" });
    const auto nameBox = [] {
        auto* selector = shownInCallOut<NameColourSelector>();
        return selector != nullptr ? &selector->getNameBox() : nullptr;
    };
    ASSERT_TRUE (dispatchUntil ([&] { return nameBox() != nullptr && nameBox()->hasKeyboardFocus (false); })) << "Ctrl+N opened the name box with the keys";
    auto& name = *nameBox();
    EXPECT_EQ (typeAround (name, "Kick", "2"), juce::String ("Kick2"));
    ASSERT_TRUE (flushToConsole (console));
    EXPECT_EQ (parametersSent (console), onlyTheMark) << "nothing was sent but the flush's mark";
    auto& strip = *gConsoleRoot->strips[2]->config;
    manager.press ("Escape");
    ASSERT_TRUE (dispatchUntil ([&] { return nameBox() == nullptr; })) << "Escape closed the name box";
    EXPECT_EQ (juce::String (strip.name->textCopy()), "Kick2");
    EXPECT_TRUE (console.waitForAddress (strip.name->getPath(), patientWaitMs)) << "and sent the typed name";
}
} // namespace
