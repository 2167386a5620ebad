// A tool window's module of several pages in tabs (monitor, show control, setup, routing,
// library, meters): the shared look (a near-black panel with a light two-pixel outline, the tabs
// two pixels inside), a picture in each tab button that is lit for the current tab, and the
// records: the module is the one page in its fan-out slot and hands each record on to every page
// it holds, whichever tab is shown, so a page shows the console's state the moment its tab is
// chosen. The module owns its pages for its whole life; offering fewer tabs (a console's pages
// while none is connected) hides tabs, never deletes a page, so a page keeps its state and a
// question it has open.
//
// What a tab's page watches counts as the module's (RecordConsumer::deliveredThrough). A module
// whose window the console's screen opens follows that screen's page with followConsolePage (the
// page's value picks the tab, as the user's choice would); Shift with the arrows steps the tabs
// where the module asks for it.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/pages/Page.h"

#include <functional>
#include <memory>
#include <vector>

class TabbedModule : public Page
{
public:
    static constexpr int tabBarDepth = 36;
    static constexpr int iconSize = 36;
    static constexpr int inset = 2;

    /** An empty module; of the window's content size when one is given. */
    explicit TabbedModule (const PageContext& context, int width = 0, int height = 0);
    ~TabbedModule() override;

    /** Adds a page in a tab whose button shows `icon`, and `litIcon` while it is current. */
    void addTab (const juce::String& name, std::unique_ptr<Page> page, const juce::Image& icon, const juce::Image& litIcon);

    int getTabCount() const noexcept { return (int) tabs.size(); }
    Page& getPage (int tab) const { return *tabs[(size_t) tab].page; }
    /** The picture in an offered tab's button (a tab added without pictures has none). */
    iButton& getTabIcon (int tab) const;
    juce::TabbedComponent& getTabs() noexcept { return tabbed; }
    /** The area a page gets inside the tabs. */
    static juce::Rectangle<int> pageArea (int width, int height);

    /** Offers the first `count` tabs only; the current tab stays when it is still offered. */
    void setTabsShown (int count);
    int getTabsShown() const noexcept { return shown; }

    int getCurrentTab() const { return tabbed.getCurrentTabIndex(); }
    /** Shows an offered tab; `notify` reports it to onTabChanged. Out of range: nothing. */
    void setCurrentTab (int tab, bool notify);
    /** Shows an offered tab as the user's choice would (reported). */
    void selectTab (int tab) { setCurrentTab (tab, true); }

    /** The user (or a reported selection) changed the tab; told after `tabChanged`. */
    std::function<void (int)> onTabChanged;

    /** Shift with the left or right arrow steps through the offered tabs (consumed at the ends
        too); the module takes the keyboard focus when its window opens. */
    void setStepsWithShiftArrows (bool steps) noexcept { shiftArrowsStep = steps; }

    /** The console's page of one of its screens chooses the tab: when `page` changes, the tab
        `tabOf` gives for its value is selected as the user's choice would be (reported); a
        value it answers with -1 for, or a tab not offered, leaves the tab as it is. */
    void followConsolePage (Cparam* page, std::function<int (int value)> tabOf);

    /** The module's own bound controls and reactions first, then every page, shown or not. */
    void update (const ChangeRecord& record) override;
    /** What the module and every page watch; false (every record) when one of them needs all. */
    bool watchedNodes (std::vector<const void*>& nodes) const override;
    /** Runs the reactions the module and its pages marked (tests; the end of a delivery does this). */
    void runPagesReactions();
    void windowOpened() override;
    void windowClosed() override;

    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

protected:
    /** A reported tab change (the user's, or selectTab), after the tab's icon was lit. */
    virtual void tabChanged (int /*tab*/) {}

private:
    struct Tab
    {
        juce::String name;
        std::unique_ptr<Page> page;
        juce::Image icon, litIcon;
        iButton* shownIcon = nullptr; // the icon in its tab button (the tab bar owns it)
    };

    class Tabs : public juce::TabbedComponent
    {
    public:
        explicit Tabs (TabbedModule& owner);
        void currentTabChanged (int index, const juce::String&) override;
        TabbedModule& owner;
        bool quiet = false;
    };

    void rebuildTabs();
    void reportTabChange (int tab);
    void lightCurrentIcon();
    iButton* iconOf (int tab) const;

    std::vector<Tab> tabs;
    Tabs tabbed { *this };
    int shown = 0;
    bool shiftArrowsStep = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabbedModule)
};
