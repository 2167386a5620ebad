// The keyboard with a real window manager running (openbox on the test display): a text box
// gives the keys back to its window after Return, and when its window is activated again, so
// the desk's keys step the selection; and one click into a box of a window that was not active
// selects its whole value, so typing replaces it. Everything goes through the X server as the
// user's does: the window manager gives the keyboard, the pointer clicks, the keyboard types.
#include "app/windows/ToolWindows.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xTextbox.h"
#include "model/console/Croot.h"
#include "surface/ChannelStrip.h"
#include "surface/FaderSection.h"
#include "surface/MonitorModule.h"
#include "tests/app/RestartableProgram.h"
#include "tests/support/RealWindowManager.h"

namespace
{
class WindowManagerInProgram : public RestartableProgram
{
protected:
    /** The program under the window manager, its main window active. */
    void startManaged()
    {
        ASSERT_TRUE (manager.isRunning()) << "openbox runs on the test display (tools/install-deps installs it)";
        start();
        ASSERT_TRUE (isActive (*window));
        gConsoleRoot->selidx->setValue (2);
        ASSERT_TRUE (settleRecords());
    }

    /** The window manager gave `c`'s window the keyboard and the program has read it. */
    bool isActive (juce::Component& c)
    {
        return dispatchUntil ([&] { return manager.hasKeyboard (c); }) && manager.sync()
            && dispatchUntil ([&] { return c.getTopLevelComponent()->hasKeyboardFocus (true); });
    }

    xTextbox& deskLevelBox (int strip) { return content().getFaderSection()->getChannelStrip (strip).getLevelBox(); }

    juce::Component& openMonitor()
    {
        content().getToolWindows().show (ToolWindowId::monitor);
        auto* monitor = content().getToolWindows().get (ToolWindowId::monitor);
        EXPECT_NE (monitor, nullptr);
        EXPECT_TRUE (isActive (*monitor));
        return *monitor;
    }

    xTextbox& monitorLevelBox()
    {
        auto* module = dynamic_cast<MonitorModule*> (content().getModules().get (ToolWindowId::monitor));
        return *dynamic_cast<TablePage&> (module->getPage (0)).get<xTextbox> ("levelText");
    }

    /** One click into `box`, then `text` typed, then Return unless `commit` is false; the
        box's text as the typing left it (before Return), empty when the keys never came. */
    juce::String typeInto (xTextbox& box, const juce::String& text, bool commit = true)
    {
        // A click beside the last one: two at one spot within the double-click time make a
        // double click, which selects a word.
        clickSide = -clickSide;
        manager.click (box, box.getLocalBounds().getCentre().translated (clickSide * box.getWidth() / 4, 0));
        if (! dispatchUntil ([&] { return box.hasKeyboardFocus (false); }))
            return {};
        manager.type (text);
        if (! dispatchUntil ([&] { return box.getText().endsWith (text); }))
            return {};
        const auto typed = box.getText();
        if (commit)
        {
            manager.press ("Return");
            EXPECT_TRUE (dispatchUntil ([&] { return ! box.hasKeyboardFocus (false); })) << "Return gives the keys back";
        }
        return typed;
    }

    /** `key` pressed once; true once the selection stepped to `strip`. */
    bool pressSteps (const char* key, int strip)
    {
        manager.press (key);
        return dispatchUntil ([strip] { return gConsoleRoot->selidx->getValue() == strip; });
    }

    RealWindowManager manager;
    int clickSide = 1;
};

TEST_F (WindowManagerInProgram, AfterReturnAndATitleBarClickTheArrowsStepTheSelection)
{
    startManaged();
    auto& box = deskLevelBox (2);
    ASSERT_EQ (typeInto (box, "-12"), "-12");
    EXPECT_EQ (box.getText().trim(), "-12.0 dB");

    manager.clickTitleBar (*window);
    ASSERT_TRUE (isActive (*window));
    EXPECT_TRUE (pressSteps ("Right", 3)) << "the keys are the window's";
    EXPECT_TRUE (pressSteps ("Right", 4));
    ASSERT_TRUE (settleRecords());
    EXPECT_EQ (box.getText().trim(), "-12.0 dB") << "nothing went into the box";
}

TEST_F (WindowManagerInProgram, LeftMidEditForAnotherProgramTheBoxCommitsAndTheWindowKeepsTheKeysWhenBack)
{
    // The user types into a box and, before Return, switches to another program and back: the
    // switch committed the text, and the window activated again has the keys, not the box.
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
    EXPECT_FALSE (box.hasKeyboardFocus (false)) << "the keys are the window's";
    EXPECT_TRUE (pressSteps ("Right", 3));

    // And between the program's own windows.
    auto& monitor = openMonitor();
    manager.activate (*window);
    ASSERT_TRUE (isActive (*window));
    EXPECT_TRUE (pressSteps ("Left", 2));
    manager.activate (monitor);
    ASSERT_TRUE (isActive (monitor));
}

TEST_F (WindowManagerInProgram, OneClickIntoABoxOfAnInactiveWindowSelectsItsValueSoTypingReplacesIt)
{
    // The user typed a value into a box, works in another window, then clicks once into the
    // box and types again: the click selected the whole value, so the typing replaces it.
    startManaged();
    auto& monitor = openMonitor();
    // Beside the desk, at the screen's bottom right: each box stays in sight whichever window
    // is in front.
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    monitor.setTopLeftPosition (screen.getRight() - monitor.getWidth(), screen.getBottom() - monitor.getHeight());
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
} // namespace
