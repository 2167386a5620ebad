// The whole program under a real window manager (openbox on the test display), driven as the
// user drives it: the window manager gives the keyboard, the pointer clicks and the keyboard
// types through the X server, so every event reaches the program in the order a desktop makes.
#pragma once

#include "app/windows/ToolWindows.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xTextbox.h"
#include "link/OscCom.h"
#include "model/console/Croot.h"
#include "surface/ChannelStrip.h"
#include "surface/FaderSection.h"
#include "surface/MonitorModule.h"
#include "tests/app/RestartableProgram.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/RealWindowManager.h"

class ManagedProgram : public RestartableProgram
{
protected:
    explicit ManagedProgram (RealWindowManager::Kind kind = RealWindowManager::Kind::openbox) : manager (kind) {}

    /** The program under the window manager, its main window active, strip 2 selected. */
    void startManaged()
    {
        ASSERT_TRUE (manager.isRunning()) << "the window manager runs on the test display (tools/install-deps installs it)";
        start();
        ASSERT_TRUE (isActive (*window));
        gConsoleRoot->selidx->setValue (2);
        ASSERT_TRUE (settleRecords());
    }

    /** The same, connected to `console` as after a connect. */
    void startManagedConnectedTo (FakeConsole& console)
    {
        ASSERT_TRUE (console.isBound());
        ASSERT_NO_FATAL_FAILURE (startManaged());
        actAsConnectedTo (console.getAddress());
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

    /** The Monitor window, opened and moved to the screen's bottom right, beside the desk: each
        window's boxes stay in sight whichever window is in front. */
    juce::Component& openMonitorBesideTheDesk()
    {
        auto& monitor = openMonitor();
        const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
        monitor.setTopLeftPosition (screen.getRight() - monitor.getWidth(), screen.getBottom() - monitor.getHeight());
        return monitor;
    }

    xTextbox& monitorLevelBox()
    {
        auto* module = dynamic_cast<MonitorModule*> (content().getModules().get (ToolWindowId::monitor));
        return *dynamic_cast<TablePage&> (module->getPage (0)).get<xTextbox> ("levelText");
    }

    /** One click into `box` beside the last one (two at one spot within the double-click time
        make a double click, which selects a word). */
    bool clickInto (xTextbox& box)
    {
        clickSide = -clickSide;
        manager.click (box, box.getLocalBounds().getCentre().translated (clickSide * box.getWidth() / 4, 0));
        return dispatchUntil ([&] { return box.hasKeyboardFocus (false); });
    }

    /** `text` typed on the keyboard; true once `box` shows it as the whole of its text. */
    bool typeReplacing (xTextbox& box, const juce::String& text)
    {
        manager.type (text);
        return dispatchUntil ([&] { return box.getText() == text; });
    }

    /** One click into `box`, then `text` typed, then Return unless `commit` is false; the
        box's text as the typing left it (before Return), empty when the keys never came. */
    juce::String typeInto (xTextbox& box, const juce::String& text, bool commit = true)
    {
        if (! clickInto (box))
            return {};
        manager.type (text);
        if (! dispatchUntil ([&] { return box.getText().endsWith (text); }))
            return {};
        const auto typed = box.getText();
        if (commit)
        {
            manager.press ("Return");
            EXPECT_TRUE (dispatchUntil ([&] { return box.getText() != typed; })) << "Return commits";
        }
        return typed;
    }

    /** Whether `box` has the keys with its whole text selected, so that typing replaces it. */
    static bool hasKeysWithAllSelected (xTextbox& box)
    {
        return box.hasKeyboardFocus (false) && box.getHighlightedRegion() == juce::Range<int> (0, box.getTotalNumChars());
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
