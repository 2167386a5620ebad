// A tool window's module of several pages in tabs (monitor, setup, routing, library, meters):
// the shared look (a near-black panel with a light two-pixel outline, the tabs two pixels
// inside), a picture in each tab button that is lit for the current tab, and the records: the
// module is the one page in its fan-out slot and hands each record on to every page it holds,
// whichever tab is shown, so a page shows the console's state the moment its tab is chosen.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/pages/Page.h"

#include <memory>
#include <vector>

class TabbedModule : public Page,
                     private juce::ChangeListener,
                     private juce::Button::Listener
{
public:
    static constexpr int tabBarDepth = 36;
    static constexpr int iconSize = 36;
    static constexpr int inset = 2;

    /** An empty module of the window's content size. */
    TabbedModule (const PageContext& context, int width, int height);
    ~TabbedModule() override;

    /** Adds a page in a tab whose button shows `icon`, and `litIcon` while it is current. */
    void addTab (const juce::String& name, std::unique_ptr<Page> page, const juce::Image& icon, const juce::Image& litIcon);

    /** Makes a tab current (with a change message; the handling runs from the message loop).
        Out of range: nothing. */
    void selectTab (int tab);
    int getCurrentTab() const { return tabs.getCurrentTabIndex(); }
    int getTabCount() const noexcept { return (int) pages.size(); }

    Page& getPage (int tab) const { return *pages[(size_t) tab]; }
    iButton& getTabIcon (int tab) const { return *icons[(size_t) tab]; }
    juce::TabbedComponent& getTabs() noexcept { return tabs; }
    /** The area a page gets inside the tabs. */
    static juce::Rectangle<int> pageArea (int width, int height);

    /** Shift with the left or right arrow steps through the tabs (consumed at the ends too);
        the module takes the keyboard focus when its window opens. */
    void setStepsWithShiftArrows (bool steps) noexcept { shiftArrowsStep = steps; }

    /** The module's own bound controls and reactions first, then every page. */
    void update (const ChangeRecord& record) override;
    void windowOpened() override;
    void windowClosed() override;

    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

protected:
    /** A tab became current (after its icon was lit). */
    virtual void tabChanged (int /*tab*/) {}

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void buttonClicked (juce::Button* button) override;
    void lightCurrentIcon();

    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
    std::vector<std::unique_ptr<Page>> pages;
    std::vector<iButton*> icons; // owned by their tab buttons
    bool shiftArrowsStep = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabbedModule)
};
