// A module of pages under tabs: every page hears every record whether its tab shows or not,
// fewer tabs hide pages without deleting them, the user's tab changes are reported and the
// module's own are not, and Shift+Left / Shift+Right step the offered tabs, taken at the ends.
#include "controls/pages/TabbedModule.h"
#include "model/console/Cchannel.h"
#include "tests/support/InstalledTreesFixture.h"

namespace
{
struct CountingPage : Page
{
    explicit CountingPage (const PageContext& c) : Page (c) {}
    void update (const ChangeRecord& record) override
    {
        Page::update (record);
        ++records;
    }
    int records = 0;
};

class TabbedModuleTest : public InstalledTreesFixture
{
protected:
    TabbedModuleTest() : InstalledTreesFixture (false)
    {
        for (const char* name : { "One", "Two", "Three", "Four" })
        {
            auto page = std::make_unique<CountingPage> (context);
            pages.push_back (page.get());
            module.addTab (name, std::move (page), {}, {});
        }
        module.setSize (400, 300);
        module.onTabChanged = [this] (int tab) { changes.push_back (tab); };
        module.setStepsWithShiftArrows (true);
    }

    static bool press (TabbedModule& m, int key, juce::ModifierKeys mods) { return m.keyPressed (juce::KeyPress (key, mods, 0)); }

    PageActions actions;
    PageContext context { console, *local, actions };
    TabbedModule module { context };
    std::vector<CountingPage*> pages;
    std::vector<int> changes;
};
} // namespace

TEST_F (TabbedModuleTest, EveryPageHearsEveryRecordAndFewerTabsDeleteNoPage)
{
    module.setTabsShown (2);
    EXPECT_EQ (module.getTabs().getNumTabs(), 2);
    EXPECT_EQ (module.getTabCount(), 4);
    console.strips[0]->findPath ("mix/fader");
    static_cast<Cparam*> (console.strips[0]->findPath ("mix/fader"))->setValue (300);
    deliver ([&] (const ChangeRecord& r) { module.update (asShown (r)); });
    for (auto* page : pages)
        EXPECT_EQ (page->records, 1) << "a page whose tab is not offered still hears it";

    module.setTabsShown (4);
    EXPECT_EQ (&module.getPage (3), pages[3]) << "the same page comes back";
}

TEST_F (TabbedModuleTest, ShiftArrowsStepTheOfferedTabsAndOnlyTheUsersChangesAreReported)
{
    module.setTabsShown (3);
    module.setCurrentTab (0, false);
    EXPECT_TRUE (changes.empty());
    const auto shift = juce::ModifierKeys::shiftModifier;
    EXPECT_TRUE (press (module, juce::KeyPress::rightKey, shift));
    EXPECT_TRUE (press (module, juce::KeyPress::rightKey, shift));
    EXPECT_TRUE (press (module, juce::KeyPress::rightKey, shift)) << "taken at the end too";
    EXPECT_EQ (module.getCurrentTab(), 2);
    EXPECT_EQ (changes, (std::vector<int> { 1, 2 }));
    EXPECT_FALSE (press (module, juce::KeyPress::rightKey, {})) << "a plain arrow is the page's";
    EXPECT_TRUE (press (module, juce::KeyPress::leftKey, shift));
    EXPECT_EQ (module.getCurrentTab(), 1);

    module.setTabsShown (1);
    EXPECT_EQ (module.getCurrentTab(), 0) << "a tab no longer offered gives way to the last offered one";
}
