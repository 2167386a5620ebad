// The show control window's tabs: four offline (the console show's safes among them) and eight
// connected, in their order; the start tab and "tabidx"; Shift with the arrows bounded by the
// tabs offered; and the page the console's show, library and assign screens show choosing the
// tab of the show control, library and Edit Assigns modules (the show's only while connected).
#include "model/local/Clocalprefs.h"
#include "model/settings/Cstate.h"
#include "show/LibraryModule.h"
#include "show/ShowControlModule.h"
#include "surface/AssignModule.h"
#include "tests/show/ShowPageFixture.h"

namespace
{
class ShowControlTabs : public ShowPageTest
{
protected:
    std::unique_ptr<ShowControlModule> makeModule (bool connected)
    {
        local->setup->network->status->setValue (connected ? 2 : 0);
        takeRecords();
        auto module = std::make_unique<ShowControlModule> (context);
        module->setSize (880, 570);
        settle (*module);
        return module;
    }

    static juce::StringArray tabNames (TabbedModule& module)
    {
        juce::StringArray names;
        for (int i = 0; i < module.getTabsShown(); ++i)
            names.add (module.getTabs().getTabNames()[i]);
        return names;
    }

    /** The console's screen shows page `value`, as the console reports it. */
    void consoleShows (Page& module, int screen, int value)
    {
        console.stat->pages[screen]->setValueIncoming (value);
        settle (module);
    }

    static bool shiftArrow (TabbedModule& module, bool right)
    {
        return module.keyPressed (juce::KeyPress (right ? juce::KeyPress::rightKey : juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0));
    }
};

TEST_F (ShowControlTabs, OfflineFourTabsConnectedEightAndTheArrowsStopAtTheLast)
{
    auto module = makeModule (false);
    EXPECT_EQ (tabNames (*module), juce::StringArray ("Cues", "Scenes", "Snippets", "Mixer Safes"));
    module->setCurrentTab (3, true);
    EXPECT_TRUE (shiftArrow (*module, true)) << "taken at the end too";
    EXPECT_EQ (module->getCurrentTab(), 3);
    EXPECT_EQ (scenes().tabidx->getValue(), 3);
    EXPECT_TRUE (shiftArrow (*module, false));
    EXPECT_EQ (module->getCurrentTab(), 2);
    EXPECT_EQ (scenes().tabidx->getValue(), 2);

    local->setup->network->status->setValue (2);
    settle (*module);
    EXPECT_EQ (tabNames (*module), juce::StringArray ("Cues", "Scenes", "Snippets", "Mixer Safes", "Mixer Cues", "Mixer Scenes",
                                                       "Mixer Snippets", "Midi"));
    module->setCurrentTab (7, true);
    EXPECT_TRUE (shiftArrow (*module, true));
    EXPECT_EQ (module->getCurrentTab(), 7);
    EXPECT_EQ (scenes().tabidx->getValue(), 7);
}

TEST_F (ShowControlTabs, TheStartTabIsTheChosenListsOnTheConsoleOnlyWhileConnected)
{
    const struct
    {
        int selection, consoleList;
        bool connected;
        int start;
    } cases[] = {
        { 3, 1, true, 5 },  // the console's scenes
        { 3, 1, false, 1 }, // offline: the editor's scenes
        { 3, 0, true, 4 },
        { 3, 2, false, 2 },
        { 1, 2, true, 1 },  // the editor's scenes, whatever the console steps
        { 0, 1, true, 0 },
    };
    for (const auto& c : cases)
    {
        console.guiprefs->show_control[0]->setValue (c.selection);
        prefs().show_control->setValue (c.consoleList);
        auto module = makeModule (c.connected);
        EXPECT_EQ (module->getCurrentTab(), c.start) << c.selection << " " << c.consoleList << " " << c.connected;
        EXPECT_EQ (scenes().tabidx->getValue(), c.start);
    }
}

TEST_F (ShowControlTabs, TheConsolesShowPagesChooseTheTabOnlyWhileConnected)
{
    auto module = makeModule (true);
    const int tabOfPage[] = { 4, 5, 6, 3, 3, 7 }; // HOME, SCENES, BITS, PARSAFE, CHNSAFE, MIDI
    module->setCurrentTab (0, true);
    for (int page : { 1, 2, 3, 4, 5, 0 })
    {
        consoleShows (*module, ScreenScene, page);
        EXPECT_EQ (module->getCurrentTab(), tabOfPage[page]) << page;
        EXPECT_EQ (scenes().tabidx->getValue(), tabOfPage[page]);
    }

    auto offline = makeModule (false);
    offline->setCurrentTab (1, true);
    consoleShows (*offline, ScreenScene, 3); // PARSAFE
    EXPECT_EQ (offline->getCurrentTab(), 1);
}

TEST_F (ShowControlTabs, TheConsolesLibraryAndAssignPagesChooseTheirTabs)
{
    LibraryModule library (context);
    for (int page : { 2, 0, 1 }) // ROUTE, CHAN, EFFECT
    {
        consoleShows (library, ScreenLib, page);
        EXPECT_EQ (library.getCurrentTab(), page);
    }

    AssignModule assigns (context);
    consoleShows (assigns, ScreenAssign, 3); // SETC
    EXPECT_EQ (assigns.getCurrentTab(), 2);
    consoleShows (assigns, ScreenAssign, 0); // HOME keeps the set shown
    EXPECT_EQ (assigns.getCurrentTab(), 2);
    consoleShows (assigns, ScreenAssign, 1); // SETA
    EXPECT_EQ (assigns.getCurrentTab(), 0);
}

TEST_F (ShowControlTabs, TheStartTabFollowsTheConsolesSelectionOnceItArrivesUntilATabIsPicked)
{
    // Connected before the console reported which list it steps: the editor's last value.
    console.guiprefs->show_control[0]->setValue (3); // the console's show
    prefs().show_control->setValue (1);
    auto module = makeModule (true);
    ASSERT_EQ (module->getCurrentTab(), 5);

    prefs().show_control->setValueIncoming (2); // the console steps its snippets
    settle (*module);
    EXPECT_EQ (module->getCurrentTab(), 6);
    EXPECT_EQ (scenes().tabidx->getValue(), 6);
    EXPECT_TRUE (module->getPage (6).isVisible());

    // Once the user picks a tab, the console's selection no longer moves it.
    DesktopMouse mouse (*module);
    auto& bar = module->getTabs().getTabbedButtonBar();
    mouse.click (module->getLocalPoint (&bar, bar.getTabButton (1)->getBounds().getCentre()));
    settle (*module);
    ASSERT_EQ (module->getCurrentTab(), 1);
    prefs().show_control->setValueIncoming (0);
    settle (*module);
    EXPECT_EQ (module->getCurrentTab(), 1);
    EXPECT_EQ (scenes().tabidx->getValue(), 1);

    // A new connection chooses the start tab again, and follows the selection again.
    local->setup->network->status->setValue (1);
    settle (*module);
    local->setup->network->status->setValue (2);
    settle (*module);
    EXPECT_EQ (module->getCurrentTab(), 4);
    prefs().show_control->setValueIncoming (1);
    settle (*module);
    EXPECT_EQ (module->getCurrentTab(), 5);
}

} // namespace
