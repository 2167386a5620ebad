// The tool windows in the whole program: opened by their keys at their sizes, closed by
// Escape whichever tab is shown, reopened after a restart where they were, kept on screen, lit
// in the window lists by their own slots and named there as they are titled, and owned by their
// holders through any number of openings.
#include "app/commands/CommandManager.h"
#include "app/commands/CommandTable.h"
#include "app/windows/ToolWindows.h"
#include "controls/buttons/iButton.h"
#include "controls/popups/AssignSelect.h"
#include "controls/popups/UtilitySelect.h"
#include "controls/pages/TabbedModule.h"
#include "meters/MeterModule.h"
#include "setup/ConnectPage.h"
#include "show/EntryPage.h"
#include "show/LibraryPage.h"
#include "surface/ChannelSection.h"
#include "surface/ChannelStrip.h"
#include "surface/FaderSection.h"
#include "controls/sliders/xFader.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "surface/StripSection.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/local/WindowSlotNames.h"
#include "model/settings/Cstate.h"
#include "tests/app/RestartableProgram.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/LoopbackAddresses.h"

#include <functional>
#include <set>

namespace
{
using Id = ToolWindowId;

struct WindowKey
{
    const char* name;
    juce::KeyPress key;
    Id window;
    int width, height; // -1: the title bar's height is added to `height`
    bool plusTitleBar;
};

class ToolWindowsInProgram : public RestartableProgram
{
protected:
    ToolWindows& windows() { return content().getToolWindows(); }
    Cwindowstate& slotOf (Id id) { return *prefs().windows[toolWindowSpec (id).slot]; }

    ToolWindow& openByKey (const juce::KeyPress& key, Id id)
    {
        EXPECT_TRUE (pressKey (*window, key));
        EXPECT_TRUE (dispatchUntil ([&] { return windows().isOpen (id); }));
        return *windows().get (id);
    }

    /** A point of `page` on screen where a click reaches nothing that takes the keyboard or
        acts on a click: the page's own painted texts and panels, or a part of it that only
        shows something (a desk strip's background). */
    static juce::Point<int> bareSpotOf (juce::Component& page)
    {
        auto& top = *page.getTopLevelComponent();
        const auto bare = [&page] (juce::Component* hit) {
            if (hit != &page && ! page.isParentOf (hit))
                return false;
            for (auto* c = hit; c != &page; c = c->getParentComponent())
                if (c->getWantsKeyboardFocus() || dynamic_cast<juce::Button*> (c) != nullptr
                    || dynamic_cast<juce::Slider*> (c) != nullptr || dynamic_cast<juce::TextEditor*> (c) != nullptr
                    || dynamic_cast<juce::ComboBox*> (c) != nullptr)
                    return false;
            return true;
        };
        for (int y = page.getHeight() / 2; y < page.getHeight(); y += 5)
            for (int x = 4; x < page.getWidth(); x += 5)
                if (bare (top.getComponentAt (top.getLocalPoint (&page, juce::Point<int> (x, y)))))
                    return { x, y };
        ADD_FAILURE() << "no bare spot on " << page.getName();
        return {};
    }

    /** The first component of type T in `c` or below it. */
    template <typename T>
    static T* findIn (juce::Component& c)
    {
        if (auto* found = dynamic_cast<T*> (&c))
            return found;
        for (auto* child : c.getChildren())
            if (auto* found = findIn<T> (*child))
                return found;
        return nullptr;
    }

    /** The tabs of the module a window shows, null for a page without tabs. */
    static juce::TabbedComponent* tabsIn (juce::Component& page)
    {
        for (auto* child : page.getChildren())
            if (auto* tabs = dynamic_cast<juce::TabbedComponent*> (child))
                return tabs;
        return nullptr;
    }
};

TEST_F (ToolWindowsInProgram, AFunctionKeyOpensItsWindowAtItsSizeAndEscapeClosesIt)
{
    using K = juce::KeyPress;
    const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier), alt (juce::ModifierKeys::altModifier);
    const WindowKey cases[] = {
        { "F9 setup (first opening adds the title bar)", K (K::F9Key), Id::setup, 600, 406, true },
        { "F10 routing", K (K::F10Key), Id::routing, 1002, 570, false },
        { "F11 library", K (K::F11Key), Id::library, 680, 570, false },
        { "F12 monitor", K (K::F12Key), Id::monitor, 700, 406, false },
        { "Shift+F2 show control", K (K::F2Key, shift, 0), Id::showControl, 880, 570, false },
        { "Shift+F1 edit assigns", K (K::F1Key, shift, 0), Id::editAssigns, 800, 496, false },
        { "Shift+F4 meters", K (K::F4Key, shift, 0), Id::meters, 810, 474, false },
        { "Shift+F5 main meter", K (K::F5Key, shift, 0), Id::mainMeter, 130, 270, false },
        { "Shift+F6 analyser", K (K::F6Key, shift, 0), Id::rta, 780, 430, false },
        { "Alt+F2 assign set B", K (K::F2Key, alt, 0), Id::assignSetB, 252, 320, false },
        { "F3 effect slot 3", K (K::F3Key), Id::fx3, 854, 246, false },
    };
    start();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto& opened = openByKey (c.key, c.window);
        const int height = c.height + (c.plusTitleBar ? opened.getTitleBarHeight() : 0);
        EXPECT_EQ (opened.getWidth(), c.width);
        EXPECT_EQ (opened.getHeight(), height);
        EXPECT_TRUE (opened.isVisible());
        EXPECT_EQ (slotOf (c.window).actpage->getValue(), 1);

        EXPECT_TRUE (pressKey (opened, juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_FALSE (windows().isOpen (c.window));
        EXPECT_EQ (slotOf (c.window).actpage->getValue(), 0);
        EXPECT_GT (slotOf (c.window).state->textCopy().size(), 10u) << "the place is stored when the window goes";
    }
}

TEST_F (ToolWindowsInProgram, EscapeClosesEveryWindowWhicheverTabTheUserClicked)
{
    // Each window opened by its key, each of its tabs shown by a click on the tab's name, then
    // Escape typed as the user types it (to whatever has the keyboard): the window closes. A
    // page shown by its tab must not hand the keyboard to one of its text boxes, which keeps
    // Escape for itself; a box takes the keys when the user clicks into it.
    using K = juce::KeyPress;
    const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier), alt (juce::ModifierKeys::altModifier),
        ctrl (juce::ModifierKeys::ctrlModifier);
    struct Case
    {
        K key;
        Id window;
    };
    const Case cases[] = {
        { K (K::F1Key), Id::fx1 },
        { K (K::F2Key), Id::fx2 },
        { K (K::F3Key), Id::fx3 },
        { K (K::F4Key), Id::fx4 },
        { K (K::F5Key), Id::fx5 },
        { K (K::F6Key), Id::fx6 },
        { K (K::F7Key), Id::fx7 },
        { K (K::F8Key), Id::fx8 },
        { K (K::F9Key), Id::setup },
        { K (K::F10Key), Id::routing },
        { K (K::F11Key), Id::library },
        { K (K::F12Key), Id::monitor },
        { K (K::F1Key, shift, 0), Id::editAssigns },
        { K (K::F2Key, shift, 0), Id::showControl },
        { K (K::F3Key, shift, 0), Id::recorder },
        { K (K::F4Key, shift, 0), Id::meters },
        { K (K::F5Key, shift, 0), Id::mainMeter },
        { K (K::F6Key, shift, 0), Id::rta },
        { K (K::F7Key, shift, 0), Id::buses1 },
        { K (K::F8Key, shift, 0), Id::buses2 },
        { K (K::F9Key, shift, 0), Id::matrix },
        { K (K::F10Key, shift, 0), Id::dcas },
        { K (K::F11Key, shift, 0), Id::user1 },
        { K (K::F12Key, shift, 0), Id::user2 },
        { K (K::F1Key, alt, 0), Id::assignSetA },
        { K (K::F2Key, alt, 0), Id::assignSetB },
        { K (K::F3Key, alt, 0), Id::assignSetC },
        { K ('d', ctrl, 0), Id::dcaSpill },
    };
    start();
    // As with a console: the show control window offers the console's tabs too. (A connection
    // hands the keyboard to the main window, so it is made before any window opens.)
    gLocalRoot->setup->network->status->setValue (2);
    ASSERT_TRUE (settleRecords());

    std::set<Id> covered;
    int pairs = 0;
    for (const auto& c : cases)
    {
        covered.insert (c.window);
        int tabCount = 1;
        for (int tab = 0; tab < tabCount; ++tab)
        {
            auto& opened = openByKey (c.key, c.window);
            ASSERT_TRUE (drain());
            juce::String shown = opened.getName();
            if (auto* tabs = tabsIn (*opened.getContentComponent()))
            {
                tabCount = tabs->getNumTabs();
                auto& button = *tabs->getTabbedButtonBar().getTabButton (tab);
                ASSERT_TRUE (button.isShowing()) << shown << " tab " << tab;
                WindowMouse (button).click (button.getTextArea().getCentre());
                ASSERT_TRUE (drain());
                ASSERT_EQ (tabs->getCurrentTabIndex(), tab) << shown;
                shown << " / " << tabs->getTabNames()[tab];
            }
            SCOPED_TRACE (shown);
            ++pairs;
            auto* focused = juce::Component::getCurrentlyFocusedComponent();
            pressKey (opened, K (K::escapeKey));
            EXPECT_FALSE (windows().isOpen (c.window))
                << "the keyboard is with " << (focused != nullptr ? typeid (*focused).name() : "nothing");
            if (windows().isOpen (c.window))
                windows().close (c.window);
            ASSERT_TRUE (drain());
        }
    }
    EXPECT_EQ ((int) covered.size(), toolWindowCount) << "every window has its key here";
    std::cout << pairs << " window and tab pairs checked\n";
}

TEST_F (ToolWindowsInProgram, AClickBesideATextBoxGivesTheKeysBackSoEscapeClosesTheWindow)
{
    // The user clicks into a box (or opens a list's name editor), then on the page beside it,
    // then presses Escape once: the box has let the keyboard go and the window closes.
    using K = juce::KeyPress;
    const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier);
    struct Case
    {
        const char* what;
        K key;
        Id window;
        int tab;
        std::function<juce::TextEditor* (juce::Component& page)> box;
        std::function<void (juce::Component& page)> openBox; // the box is clicked into when none
    };
    const auto nameEditorOf = [] (juce::Component& page) -> juce::TextEditor* {
        if (auto* library = findIn<LibraryPage> (page))
            return &library->getNameEditor();
        auto* entries = findIn<EntryPage> (page);
        return entries != nullptr ? &entries->getNameEditor() : nullptr;
    };
    const Case cases[] = {
        { "Meters, Automix: a weight box, then the information text", K (K::F4Key, shift, 0), Id::meters, MeterModule::automixTab,
          [] (juce::Component& page) -> juce::TextEditor* {
              auto* automix = findIn<TablePage> (page);
              return automix != nullptr ? automix->get<xTextbox> ("weightText0") : nullptr;
          },
          nullptr },
        { "Setup, Connection: the IP box", K (K::F9Key), Id::setup, 0,
          [] (juce::Component& page) -> juce::TextEditor* {
              auto* connect = findIn<ConnectPage> (page);
              return connect != nullptr ? &connect->getManualAddressEditor() : nullptr;
          },
          nullptr },
        { "Setup, Connection: the mixer name box", K (K::F9Key), Id::setup, 0,
          [] (juce::Component& page) -> juce::TextEditor* {
              auto* connect = findIn<ConnectPage> (page);
              return connect != nullptr ? &connect->getNameEditor() : nullptr;
          },
          nullptr },
        { "Show control, Scenes: the name editor Rename opens", K (K::F2Key, shift, 0), Id::showControl, 1, nameEditorOf,
          [] (juce::Component& page) {
              auto& rename = *findIn<EntryPage> (page)->get<iButton> ("rename");
              WindowMouse (rename).click (rename.getLocalBounds().getCentre());
          } },
        { "Library, Channel: the name editor a right-click on a name opens", K (K::F11Key), Id::library, 0, nameEditorOf,
          [] (juce::Component& page) {
              auto& list = findIn<LibraryPage> (page)->getList();
              WindowMouse (list).rightClick (list.getCellPosition (2, 3, true).getCentre());
          } },
    };
    start();
    // As with a console: the connection page shows the mixer's name box.
    gLocalRoot->setup->network->status->setValue (2);
    ASSERT_TRUE (settleRecords());
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& opened = openByKey (c.key, c.window);
        auto* tabs = tabsIn (*opened.getContentComponent());
        ASSERT_NE (tabs, nullptr);
        auto& tabButton = *tabs->getTabbedButtonBar().getTabButton (c.tab);
        WindowMouse (tabButton).click (tabButton.getTextArea().getCentre());
        ASSERT_TRUE (drain());
        auto& page = *tabs->getTabContentComponent (c.tab);
        auto* shownBox = c.box (page);
        ASSERT_NE (shownBox, nullptr);
        auto& box = *shownBox;
        if (c.openBox)
            c.openBox (page);
        else
            WindowMouse (box).click (box.getLocalBounds().getCentre());
        ASSERT_TRUE (drain());
        ASSERT_TRUE (box.isShowing() && box.hasKeyboardFocus (true)) << "the user edits in the box";

        WindowMouse (page).click (bareSpotOf (page));
        ASSERT_TRUE (drain());
        EXPECT_FALSE (box.hasKeyboardFocus (true)) << "the box let the keyboard go";
        pressKey (opened, K (K::escapeKey));
        EXPECT_FALSE (windows().isOpen (c.window)) << "one Escape closes the window";
        if (windows().isOpen (c.window))
            windows().close (c.window);
        ASSERT_TRUE (drain());
    }
}

TEST_F (ToolWindowsInProgram, AClickOnTheDeskAfterTheWeightBoxGivesTheKeysBackToTheWindow)
{
    // The channel section's Main tab: a click into the weight box, then one on a desk strip's
    // background. The keys are the window's again: Right steps the channel, and Space presses
    // nothing (not the strip's first control, its Solo button).
    start();
    gConsoleRoot->selidx->setValue (2);
    auto& section = *content().getChannelSection();
    section.selectTab (ChannelTab::main);
    ASSERT_TRUE (drain());
    auto& weight = *section.getPage (ChannelTab::main).get<xTextbox> ("weightText");
    ASSERT_TRUE (weight.isShowing());
    WindowMouse (weight).click (weight.getLocalBounds().getCentre());
    ASSERT_TRUE (drain());
    ASSERT_TRUE (weight.hasKeyboardFocus (true));

    auto& desk = *content().getFaderSection();
    const auto spot = bareSpotOf (desk);
    auto* strip = dynamic_cast<ChannelStrip*> (window->getComponentAt (window->getLocalPoint (&desk, spot)));
    ASSERT_NE (strip, nullptr) << "the spot is a strip's background";
    const bool soloed = strip->getSolo().getToggleState();
    WindowMouse (desk).click (spot);
    ASSERT_TRUE (drain());
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    EXPECT_TRUE (focused == nullptr || focused == window.get())
        << "the keyboard is with " << (focused != nullptr ? typeid (*focused).name() : "nothing");
    pressKey (*window, juce::KeyPress (juce::KeyPress::spaceKey, {}, ' '));
    ASSERT_TRUE (drain());
    EXPECT_EQ (strip->getSolo().getToggleState(), soloed) << "Space presses no button";
    pressKey (*window, juce::KeyPress (juce::KeyPress::rightKey));
    ASSERT_TRUE (drain());
    EXPECT_EQ (gConsoleRoot->selidx->getValue(), 3) << "Right steps to the next channel";
}

TEST_F (ToolWindowsInProgram, TheSameKeyClosesAnOpenWindowAndEscapeWithAModifierDoesNot)
{
    start();
    auto& routing = openByKey (juce::KeyPress (juce::KeyPress::F10Key), Id::routing);
    EXPECT_FALSE (pressKey (routing, juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE (windows().isOpen (Id::routing));

    EXPECT_TRUE (pressKey (routing, juce::KeyPress (juce::KeyPress::F10Key)));
    EXPECT_TRUE (dispatchUntil ([&] { return ! windows().isOpen (Id::routing); }));
}

TEST_F (ToolWindowsInProgram, PlacesAndOpenFlagsSurviveARestartAndWindowsLeftClosedStayClosed)
{
    start();
    prefs().winrestore->setValue (1);
    auto& routing = openByKey (juce::KeyPress (juce::KeyPress::F10Key), Id::routing);
    routing.setTopLeftPosition (100, 120);
    content().getToolWindows().show (ToolWindowId::buses1);
    content().getToolWindows().show (ToolWindowId::recorder);
    content().getToolWindows().show (ToolWindowId::rta);
    ASSERT_TRUE (windows().isOpen (Id::buses1) && windows().isOpen (Id::recorder) && windows().isOpen (Id::rta));

    restart();

    ASSERT_TRUE (windows().isOpen (Id::routing));
    EXPECT_EQ (windows().get (Id::routing)->getBounds(), juce::Rectangle<int> (100, 120, 1002, 570));
    EXPECT_TRUE (windows().isOpen (Id::buses1));
    for (auto id : { Id::recorder, Id::rta })
    {
        EXPECT_FALSE (windows().isOpen (id)) << "the recorder and the analyser never reopen";
        EXPECT_EQ (slotOf (id).actpage->getValue(), 0);
    }
    for (auto id : { Id::setup, Id::library, Id::meters, Id::user1, Id::fx1 })
        EXPECT_FALSE (windows().isOpen (id));

    prefs().winrestore->setValue (0);
    restart();
    for (int i = 0; i < toolWindowCount; ++i)
    {
        EXPECT_FALSE (windows().isOpen ((Id) i));
        EXPECT_EQ (slotOf ((Id) i).actpage->getValue(), 0);
    }
}

TEST_F (ToolWindowsInProgram, AQuitByASignalKeepsThePlacesOfTheOpenWindows)
{
    start();
    prefs().winrestore->setValue (1);
    windows().show (Id::routing);
    windows().get (Id::routing)->setTopLeftPosition (130, 140);
    windows().show (Id::matrix);
    windows().get (Id::matrix)->setTopLeftPosition (210, 220);

    quitBySignal();
    start();

    ASSERT_TRUE (windows().isOpen (Id::routing));
    ASSERT_TRUE (windows().isOpen (Id::matrix));
    EXPECT_EQ (windows().get (Id::routing)->getPosition(), juce::Point<int> (130, 140));
    EXPECT_EQ (windows().get (Id::matrix)->getPosition(), juce::Point<int> (210, 220));
}

TEST_F (ToolWindowsInProgram, APlaceOffEveryScreenIsBroughtBackOntoTheMainDisplay)
{
    start();
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    const char* places[] = { "20000 20000 1002 570", "-5000 300 1002 570", "200 -540 1002 570", "300 -2000 1002 570" };
    for (auto* place : places)
    {
        SCOPED_TRACE (place);
        slotOf (Id::routing).state->parseText (place);
        content().getToolWindows().show (ToolWindowId::routing);
        auto& routing = *windows().get (Id::routing);
        const auto titleBar = routing.getBounds().withHeight (routing.getTitleBarHeight());
        EXPECT_TRUE (screen.contains (titleBar)) << routing.getBounds().toString();
        content().getToolWindows().show (ToolWindowId::routing, true);
    }
}

TEST_F (ToolWindowsInProgram, AStateOfTenCharactersIsUnsavedAndElevenAreRestored)
{
    start();
    slotOf (Id::library).state->parseText ("1 2 680 57");
    content().getToolWindows().show (ToolWindowId::library);
    const auto centred = windows().get (Id::library)->getBounds();
    EXPECT_EQ (centred.getCentre(), juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getCentre());
    content().getToolWindows().show (ToolWindowId::library, true);

    slotOf (Id::library).state->parseText ("10 20 680 570");
    content().getToolWindows().show (ToolWindowId::library);
    EXPECT_EQ (windows().get (Id::library)->getPosition(), juce::Point<int> (10, 20));
}

TEST_F (ToolWindowsInProgram, CloseAllWindowsWithClearStateLeavesEverySlotEmpty)
{
    start();
    content().getToolWindows().show (ToolWindowId::dcas);
    content().getToolWindows().show (ToolWindowId::assignSetC);
    content().getToolWindows().closeAllWindows (true);
    for (int i = 0; i < toolWindowCount; ++i)
        EXPECT_FALSE (windows().isOpen ((Id) i));
    for (auto* slot : prefs().windows)
    {
        EXPECT_EQ (slot->actpage->getValue(), 0);
        EXPECT_TRUE (slot->state->textCopy().empty());
    }
}

// Another console model shapes the show, routing, recorder and assign pages anew: their windows
// close, and only theirs.
TEST_F (ToolWindowsInProgram, ANewConsoleModelClosesTheWindowsOfThePagesItShapesAlone)
{
    const Id shaped[] = { Id::showControl, Id::routing, Id::recorder, Id::editAssigns };
    const Id others[] = { Id::setup, Id::library, Id::monitor, Id::meters, Id::rta, Id::assignSetA, Id::buses1, Id::dcaSpill };
    start();
    for (auto id : shaped)
        windows().show (id);
    for (auto id : others)
        windows().show (id);

    windows().closeModelDependentWindows();
    for (auto id : shaped)
    {
        EXPECT_FALSE (windows().isOpen (id)) << (int) id;
        EXPECT_EQ (slotOf (id).actpage->getValue(), 0) << (int) id;
    }
    for (auto id : others)
        EXPECT_TRUE (windows().isOpen (id)) << (int) id;
}

TEST_F (ToolWindowsInProgram, ThePinKeepsAWindowOnTopAndTheAssignSetsShareIt)
{
    start();
    content().getToolWindows().show (ToolWindowId::assignSetA);
    auto& setA = *windows().get (Id::assignSetA);
    ASSERT_NE (setA.getMaximiseButton(), nullptr);
    setA.getMaximiseButton()->triggerClick();
    ASSERT_TRUE (dispatchUntil ([&] { return setA.isAlwaysOnTop(); }));
    EXPECT_TRUE (setA.getMaximiseButton()->getToggleState());
    EXPECT_FALSE (setA.isFullScreen());
    EXPECT_EQ (prefs().winontop[7]->getValue(), 1);

    content().getToolWindows().show (ToolWindowId::assignSetB);
    EXPECT_TRUE (windows().get (Id::assignSetB)->isAlwaysOnTop());
    EXPECT_TRUE (windows().get (Id::assignSetB)->getMaximiseButton()->getToggleState());
}

TEST_F (ToolWindowsInProgram, OpeningAgainPutsAMovedWindowBackToItsStoredPlace)
{
    start();
    content().getToolWindows().show (ToolWindowId::routing);
    auto& routing = *windows().get (Id::routing);
    routing.setTopLeftPosition (40, 50);
    slotOf (Id::routing).state->parseText ("300 200 1002 570");
    content().getToolWindows().show (ToolWindowId::routing);
    EXPECT_EQ (routing.getPosition(), juce::Point<int> (300, 200));
}

// The preferences file names each window's place by its slot and its pin by index: a row that
// took another slot or pin would read what the user left for a different window.
TEST (ToolWindowTable, EveryWindowKeepsTheSlotAndPinItsStoredStateHas)
{
    const struct
    {
        Id window;
        const char* slot;
        int pin;
    } stored[] = {
        { Id::setup, "setup", -1 },     { Id::routing, "rout", -1 },    { Id::showControl, "scene", 2 }, { Id::library, "libs", 5 },
        { Id::monitor, "mon", 6 },      { Id::editAssigns, "asign", -1 }, { Id::assignSetA, "setA", 7 }, { Id::assignSetB, "setB", 7 },
        { Id::assignSetC, "setC", 7 },  { Id::recorder, "rec", 1 },     { Id::meters, "meter", 3 },     { Id::rta, "rta", 4 },
        { Id::mainMeter, "mainmtr", 15 }, { Id::buses1, "buses1", 8 },  { Id::buses2, "buses2", 9 },   { Id::matrix, "matrix", 10 },
        { Id::dcas, "dcas", 11 },       { Id::user1, "usr1", 12 },      { Id::user2, "usr2", 13 },     { Id::dcaSpill, "dcaspill", 14 },
        { Id::fx1, "fx1", 0 },          { Id::fx2, "fx2", 0 },          { Id::fx3, "fx3", 0 },         { Id::fx4, "fx4", 0 },
        { Id::fx5, "fx5", 0 },          { Id::fx6, "fx6", 0 },          { Id::fx7, "fx7", 0 },         { Id::fx8, "fx8", 0 },
    };
    ASSERT_EQ (std::size (stored), (size_t) toolWindowCount);
    for (const auto& s : stored)
    {
        EXPECT_STREQ (gWindowSlotNames[toolWindowSpec (s.window).slot], s.slot) << (int) s.window;
        EXPECT_EQ (toolWindowSpec (s.window).onTopFlag, s.pin) << (int) s.window;
    }
}

// Each window's key is a command of the command table: invoked, it opens the window, which marks
// its own slot open, and the assign and utility pop-ups light that window's button and no other;
// invoked again, it closes the window.
TEST_F (ToolWindowsInProgram, EveryWindowsKeyTogglesItAndTheWindowListsLightItAlone)
{
    const std::vector<Id> listed[] = {
        { Id::assignSetA, Id::assignSetB, Id::assignSetC, Id::editAssigns },
        { Id::mainMeter, Id::rta, Id::buses1, Id::buses2, Id::matrix, Id::dcas, Id::user1, Id::user2, Id::dcaSpill },
    };
    start();
    gFollowedScreenPage = 0;
    for (const auto& row : toolWindowTable())
    {
        SCOPED_TRACE ((int) row.id);
        ASSERT_NE (findCommand (row.command), nullptr) << "the command table lacks the window's key";
        ASSERT_TRUE (getCommandManager()->invokeDirectly (row.command, false));
        ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (row.id); }));
        EXPECT_EQ (slotOf (row.id).actpage->getValue(), 1);

        AssignSelect assigns (content().getActions(), *gConsoleRoot);
        UtilitySelect utilities (content().getActions(), *gConsoleRoot);
        WindowListSelect* lists[] = { &assigns, &utilities };
        for (size_t l = 0; l < std::size (lists); ++l)
            for (size_t k = 0; k < listed[l].size(); ++k)
                EXPECT_EQ (lists[l]->getButton ((int) k).getToggleState(), listed[l][k] == row.id) << "list " << l << ", button " << k;

        ASSERT_TRUE (getCommandManager()->invokeDirectly (row.command, false));
        ASSERT_TRUE (dispatchUntil ([&] { return ! windows().isOpen (row.id); }));
        EXPECT_EQ (slotOf (row.id).actpage->getValue(), 0);
    }
}

// A user window's button in the utility pop-up carries the name of the bank the window is
// titled with: both take the bank from the window's row, so with every bank named apart a
// pop-up that named another bank would show another name.
TEST_F (ToolWindowsInProgram, TheUtilityPopupNamesEachUserWindowAsItsTitleDoes)
{
    start();
    for (int bank = 0; bank < userBankCount; ++bank)
    {
        const auto name = "Bank " + juce::String (bank + 1);
        prefs().banks[bank]->name->parseText (name.toRawUTF8(), (int) name.getNumBytesAsUTF8());
    }
    UtilitySelect utilities (content().getActions(), *gConsoleRoot);
    for (auto [id, button] : { std::pair { Id::user1, 6 }, { Id::user2, 7 } })
    {
        windows().show (id);
        ASSERT_TRUE (windows().isOpen (id));
        EXPECT_EQ (utilities.getButton (button).getButtonText(), windows().get (id)->getName()) << (int) id;
        EXPECT_TRUE (utilities.getButton (button).getButtonText().startsWith ("Bank ")) << (int) id;
    }
}

TEST_F (ToolWindowsInProgram, EveryWindowOpensAndClosesManyTimesAndAClosedSectionGetsNoRecords)
{
    // Twenty rounds of every window (560 windows made and deleted). Many more under the test
    // display are slow for the display's sake alone: the framework's window teardown scans
    // the client's whole event queue, which a burst of windows keeps long.
    constexpr int rounds = 20;
    start();
    gFollowedScreenPage = 0;
    for (int round = 0; round < rounds; ++round)
    {
        for (int i = 0; i < toolWindowCount; ++i)
        {
            windows().show ((Id) i);
            ASSERT_TRUE (windows().isOpen ((Id) i));
            windows().close ((Id) i);
            ASSERT_FALSE (windows().isOpen ((Id) i));
        }
        ASSERT_TRUE (drain());
    }

    // A section hears records while its window is open and none after it closed: its pan
    // bar follows the bus's pan only while the window is open.
    content().getToolWindows().show (ToolWindowId::buses1);
    auto* section = dynamic_cast<StripSection*> (content().getModules().get (Id::buses1));
    ASSERT_NE (section, nullptr);
    EXPECT_EQ (content().getFanOut().consumerAt (ToolWindowId::buses1), section);
    auto* pan = gConsoleRoot->strips[48]->mix->pan;
    auto& bar = *section->getPanBar (0);
    pan->setValue (pan->getValue() == 10 ? 20 : 10);
    ASSERT_TRUE (dispatchUntil ([&] { return (int) bar.getValue() == pan->offsetFromMin(); }));
    windows().close (Id::buses1);
    EXPECT_EQ (content().getFanOut().consumerAt (ToolWindowId::buses1), nullptr);
    const double shown = bar.getValue();

    struct Watcher : RecordConsumer
    {
        void update (const ChangeRecord& r) override { seen += r.pointer == watched ? 1 : 0; }
        bool watchedNodes (std::vector<const void*>& nodes) const override
        {
            nodes.push_back (watched);
            return true;
        }
        const void* watched = nullptr;
        int seen = 0;
    } watcher;
    watcher.watched = pan;
    content().getFanOut().join (FanOutSection::channelSection, watcher);
    pan->setValue (pan->getValue() == 10 ? 20 : 10);
    ASSERT_TRUE (dispatchUntil ([&] { return watcher.seen > 0; }));
    EXPECT_EQ (bar.getValue(), shown);
}

TEST_F (ToolWindowsInProgram, UserWindowsTakeTheirBanksNameAndFitTheirSection)
{
    start();
    content().getToolWindows().show (ToolWindowId::user2);
    auto& user2 = *windows().get (Id::user2);
    EXPECT_EQ (user2.getName(), juce::String (prefs().banks[7]->name->textCopy()));

    prefs().banks[7]->name->parseText ("Drums");
    ASSERT_TRUE (dispatchUntil ([&] { return user2.getName() == "Drums"; }));

    const auto before = user2.getBounds();
    content().getToolWindows().fitUserWindow (100.0f, 7);
    const auto* section = user2.getContentComponent();
    EXPECT_EQ (user2.getWidth(), section->getWidth() + 2);
    EXPECT_EQ (user2.getHeight(), section->getHeight() + user2.getTitleBarHeight() + 2);
    EXPECT_EQ (user2.getX(), before.getX() + before.getWidth() - 100 - 2);
    EXPECT_EQ (user2.getY(), before.getY());
    EXPECT_FLOAT_EQ (windows().userWindowOffsets[1], 100.0f);
}

TEST_F (ToolWindowsInProgram, AWindowOpenedByTheConsolesScreenSendsItBackToTheChannelScreenWhenClosed)
{
    FakeConsole console (loopback::host ("ToolWindows.FollowedScreenSent"));
    ASSERT_TRUE (console.isBound());
    start();
    setConsoleAddress (console.getAddress().toRawUTF8());
    gOscCom->connected = 1;
    auto* screen = gConsoleRoot->stat->screen;
    screen->setValue (ScreenLib);
    ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (Id::library); }));
    EXPECT_EQ (gFollowedScreenPage, (int) ScreenLib);

    windows().get (Id::library)->closeButtonPressed();
    EXPECT_EQ (screen->getValue(), (int) ScreenChan) << "the console goes back to its channel screen";
    ASSERT_TRUE (console.waitForAddress ("/-stat/screen/screen", patientWaitMs));
    const auto log = console.getLog();
    const auto sent = std::find_if (log.begin(), log.end(), [] (const auto& r) { return r.address == "/-stat/screen/screen"; });
    EXPECT_EQ (sent->arguments, juce::StringArray ({ "0" }));
    ASSERT_TRUE (dispatchUntil ([&] { return ! windows().isOpen (Id::library); }));
    EXPECT_EQ (gFollowedScreenPage, 0);
    EXPECT_EQ (slotOf (Id::library).actpage->getValue(), 0);
}

TEST_F (ToolWindowsInProgram, AWindowGivesItsPageTheKeysAsItComesUpWhoeverOpenedIt)
{
    // Shift with an arrow steps the tabs of a module (plain arrows the meter window's): the page
    // has the keyboard as soon as its window is up, opened by its key or by the console's
    // screen, with no click first.
    FakeConsole console (loopback::host ("ToolWindows.FollowedScreenKeys"));
    ASSERT_TRUE (console.isBound());
    start();
    setConsoleAddress (console.getAddress().toRawUTF8());
    gOscCom->connected = 1;
    prefs().syncscreen->setValue (1);
    ASSERT_TRUE (console.waitForMessages (1, patientWaitMs)); // the console answers who spoke last

    struct Case
    {
        const char* what;
        Id id;
        int consoleScreen; // 0: opened by its key
        juce::KeyPress key;
    };
    const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier);
    const Case cases[] = {
        { "routing by its key", Id::routing, 0, juce::KeyPress (juce::KeyPress::F10Key) },
        { "routing by the console's screen", Id::routing, ScreenRoute, {} },
        { "meters by their key", Id::meters, 0, juce::KeyPress (juce::KeyPress::F4Key, shift, 0) },
        { "meters by the console's screen", Id::meters, ScreenMeter, {} },
    };
    auto tabOf = [&] (Id id) {
        auto* page = content().getModules().get (id);
        if (auto* tabbed = dynamic_cast<TabbedModule*> (page))
            return tabbed->getCurrentTab();
        return dynamic_cast<MeterModule&> (*page).getCurrentTab();
    };
    const juce::KeyPress shiftRight (juce::KeyPress::rightKey, shift, 0), shiftLeft (juce::KeyPress::leftKey, shift, 0);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        if (c.consoleScreen != 0)
        {
            ASSERT_TRUE (console.sendInt ("/-stat/screen/screen", c.consoleScreen));
        }
        else
        {
            ASSERT_TRUE (pressKey (*window, c.key));
        }
        ASSERT_TRUE (dispatchUntil ([&] { return windows().isOpen (c.id); }));
        ASSERT_TRUE (drain());
        auto& opened = *windows().get (c.id);
        const int first = tabOf (c.id);
        EXPECT_TRUE (pressKey (opened, shiftRight));
        EXPECT_EQ (tabOf (c.id), first + 1) << "the keys reach the page without a click";

        // The window system may report that the window has the keyboard only now (without a
        // window manager that report can come after the window is up; with one it always
        // does): the page keeps the keys.
        opened.getPeer()->handleFocusGain();
        EXPECT_TRUE (pressKey (opened, shiftLeft));
        EXPECT_EQ (tabOf (c.id), first) << "the keys still reach the page";

        if (c.consoleScreen != 0)
        {
            ASSERT_TRUE (console.sendInt ("/-stat/screen/screen", ScreenChan));
            ASSERT_TRUE (dispatchUntil ([&] { return ! windows().isOpen (c.id); }));
        }
        else
        {
            windows().close (c.id);
        }
        ASSERT_TRUE (drain());
    }
}

TEST_F (ToolWindowsInProgram, WithEveryWindowOpenNoSectionModuleOrWindowTakesEveryRecord)
{
    // Every record consumer of the program is filed under what it watches: a change record
    // reaches only the sections, modules and windows that show or watch its parameter. One
    // that took every record (takeEveryRecord, or a part that does) fails here.
    start();
    for (int i = 0; i < toolWindowCount; ++i)
        windows().show ((Id) i);
    ASSERT_TRUE (drain());
    auto& fanOut = content().getFanOut();
    std::vector<FanOutSlot> slots { FanOutSection::channelSection, FanOutSection::faderSection,
                                    FanOutSection::mainSection, FanOutSection::cardAlerts };
    for (const auto& window : toolWindowTable())
        if (window.page != nullptr)
            slots.push_back (window.id);
    for (auto slot : slots)
    {
        EXPECT_NE (fanOut.consumerAt (slot), nullptr) << "place " << slot.getPlace();
        EXPECT_FALSE (fanOut.takesEveryRecord (slot)) << "place " << slot.getPlace();
    }
}

} // namespace
