// A module of pages under tabs: every page hears every record whether its tab shows or not,
// a hidden page is laid out and its pictures made only when its tab is first shown, fewer tabs
// hide pages without deleting them, the user's tab changes are reported and the module's own
// are not, and Shift+Left / Shift+Right step the offered tabs, taken at the ends.
#include "controls/pages/TabbedModule.h"
#include "controls/buttons/xButton.h"
#include "controls/images/BuiltinImages.h"
#include "model/console/Cchannel.h"
#include "tests/support/InstalledTreesFixture.h"

namespace
{
struct CountingPage : Page
{
    explicit CountingPage (const PageContext& c) : Page (c)
    {
        addAndMakeVisible (on);
        on.setBounds (10, 10, 60, 24);
        addAndMakeVisible (picture);
        picture.setBounds (80, 10, 36, 36);
    }
    void update (const ChangeRecord& record) override
    {
        Page::update (record);
        ++records;
    }
    void resized() override { ++layouts; }
    void bindOn (Cparam* p) { bindControl (on, p); }

    int records = 0, layouts = 0;
    xButton on;
    iButton picture;
};

/** A compiled-in picture nothing has drawn yet in this run. */
juce::Image undrawnPicture (const juce::Image& besides = {})
{
    for (auto* entry = builtinImageTable(); entry->name != nullptr; ++entry)
        if (auto image = getBuiltinImage (entry->name); image.isValid() && ! isBuiltinImageDecoded (image) && image != besides)
            return image;
    return {};
}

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

// A module's hidden pages exist and take their records from the start, but cost no layout and
// no pictures until their tab is chosen.
TEST_F (TabbedModuleTest, AHiddenPageIsLaidOutAndPaintedWhenFirstShownAndShowsItsRecordsMeanwhile)
{
    auto& on = *static_cast<Cparam*> (console.strips[3]->findPath ("mix/on"));
    pages[3]->bindOn (&on);
    const auto shownPicture = undrawnPicture(), hiddenPicture = undrawnPicture (shownPicture);
    ASSERT_TRUE (shownPicture.isValid() && hiddenPicture.isValid());
    pages[0]->picture.setImages (shownPicture, shownPicture);
    pages[3]->picture.setImages (hiddenPicture, hiddenPicture);
    module.setSize (420, 320);
    const auto area = TabbedModule::pageArea (420, 320);

    EXPECT_EQ (pages[0]->getBounds().withZeroOrigin(), area);
    for (int tab : { 1, 2, 3 })
    {
        EXPECT_TRUE (pages[(size_t) tab]->getBounds().isEmpty()) << "tab " << tab;
        EXPECT_EQ (pages[(size_t) tab]->layouts, 0) << "tab " << tab;
    }

    // The console switches strip 4 on while its page is hidden: the page's switch shows it.
    on.setValueIncoming (1 - on.getValue());
    deliver ([&] (const ChangeRecord& r) { module.update (asShown (r)); });
    EXPECT_EQ (pages[3]->on.getToggleState(), on.getValue() != 0);

    module.createComponentSnapshot (module.getLocalBounds());
    EXPECT_TRUE (isBuiltinImageDecoded (shownPicture));
    EXPECT_FALSE (isBuiltinImageDecoded (hiddenPicture)) << "a hidden page's picture is not made";
    EXPECT_GT (hiddenPicture.getWidth(), 0) << "its size is known all the same";

    module.selectTab (3);
    EXPECT_EQ (pages[3]->getBounds().withZeroOrigin(), area);
    EXPECT_EQ (pages[3]->layouts, 1);
    EXPECT_EQ (pages[3]->on.getToggleState(), on.getValue() != 0);
    module.createComponentSnapshot (module.getLocalBounds());
    EXPECT_TRUE (isBuiltinImageDecoded (hiddenPicture));
    module.selectTab (0);
    module.selectTab (3);
    EXPECT_EQ (pages[3]->layouts, 1) << "laid out once, the size has not changed";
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

} // namespace
