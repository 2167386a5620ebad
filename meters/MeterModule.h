// The "Meters" window's module: five tabs, the four bank pages and the automix page, each tab
// with its picture. The console's meter screen page chooses the tab; a click on a tab's picture
// writes it. While the window is open the module uses the meter bank of the tab shown and
// nothing else: a tab change ends the old tab's bank and uses the new one's, closing the window
// ends it. Every record reaches every page, shown or not.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/pages/Page.h"
#include "meters/MeterAutomix.h"
#include "meters/MeterBankPage.h"

#include <array>
#include <memory>

class MeterModule : public Page,
                    private juce::ChangeListener
{
public:
    enum Tab
    {
        channelTab,
        mixBusTab,
        auxFxTab,
        inOutTab,
        automixTab,
        tabCount
    };
    static constexpr int tabBarDepth = 36, iconSize = 36;
    /** The area under the tabs its pages' tables lie in: the window's 810 x 474 less the
        module's frame and tab bar. */
    static constexpr int pageWidth = 806, pageHeight = 434;
    /** The console's meter screen pages ("CHANNEL", "MIXBUS", "AUX/FX", "IN/OUT", "RTA",
        "AMIX"): the analyser's has no tab here, the automix page is the fifth tab. */
    static constexpr int analyserScreenPage = 4, automixScreenPage = 5;

    explicit MeterModule (const PageContext& context);
    ~MeterModule() override;
    /** The maker of the tool-window table. */
    static std::unique_ptr<Page> make (const PageContext& context);

    void update (const ChangeRecord& record) override;
    /** The module's and every page's bound and watched nodes (the pages' updates are the kit's). */
    bool watchedNodes (std::vector<const void*>& nodes) const override;
    void windowOpened() override;
    void windowClosed() override;

    /** Shows a tab with a change message (the tab's banks follow when the loop runs it). */
    void selectTab (int tab);
    int getCurrentTab() const { return tabs.getCurrentTabIndex(); }
    /** The bank the tab subscribes while shown, -1 when the link keeps its banks. */
    static int ownBankOf (int tab);

    Page& getPage (int tab) const { return *pages[(size_t) tab]; }
    MeterBankPage& getBankPage (int tab) const { return dynamic_cast<MeterBankPage&> (*pages[(size_t) tab]); }
    MeterAutomix& getAutomixPage() const { return dynamic_cast<MeterAutomix&> (*pages[automixTab]); }
    iButton& getTabIcon (int tab) const { return *icons[(size_t) tab]; }
    juce::TabbedComponent& getTabs() noexcept { return tabs; }
    /** Runs the reactions the module and its pages marked (the end of a delivery does this). */
    void runPagesReactions();

    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void iconClicked (int tab);
    void followScreenPage();
    void tabChanged();
    void lightIcon (int tab);
    void resetMeters (int tab);

    std::array<std::unique_ptr<Page>, tabCount> pages;
    std::array<iButton*, tabCount> icons {}; // owned by their tab buttons
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
    int bankTab = -1;        // the tab whose bank the module uses, -1 none
    bool windowOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterModule)
};
