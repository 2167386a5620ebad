// The tab host across the top of the main window: one page at a time for the console's
// selected strip. It is the first receiver of records: its pages are its parts, so a change
// record reaches the pages that bind or watch its parameter (a page bound to one strip watches
// only that strip's), and meter records the shown page and the effect pages. It rebinds the
// shown page when the selection changes, follows the console's channel screen, opens the name
// and colour selector when the console asks for it, and writes the main window's title when
// the network status changes.
#pragma once

#include "controls/buttons/iButton.h"
#include "link/OscSub.h"
#include "surface/ChannelTabs.h"

#include <array>
#include <memory>
#include <optional>

class ChannelSection : public Page,
                       public juce::ChangeListener
{
public:
    static constexpr int sectionWidth = 3926;
    static constexpr int sectionHeight = 342;
    static constexpr int tabbedWidth = 2258;
    static constexpr int tabBarDepth = 36;
    static constexpr int iconSize = 36;
    /** Re-subscribed on every tab change, in this order. */
    static constexpr int tabChangeBanks[] = { 6, 9, 14, 10 };

    using TabTable = std::array<ChannelTabEntry, ChannelTab::count>;

    /** Builds the pages of `tabTable` (the program's tabs unless a test hands its own). */
    explicit ChannelSection (const PageContext& context, const TabTable& tabTable = channelTabs);
    ~ChannelSection() override;

    /** One change, meter or tick record, before any other section sees it. */
    void update (const ChangeRecord& record) override;

    /** The tab-change handling; also run with no broadcaster when the console connects. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    /** Escape selects "Mixer"; every key goes on to the main content component. */
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

    /** The effect window of slot 0..7, through the effect page that holds the slot; false
        when that page has none. */
    bool openEffectEditor (int slot, bool rebuild);

    /** Makes a tab current with a change message (the handling runs from the message loop). */
    void selectTab (int tab);
    ChannelTab::Tab getCurrentTab() const;

    ChannelPage& getPage (int tab) { return *pages[(size_t) tab]; }
    /** The strip a page was last bound to, -1 before its first binding. */
    int getBoundStrip (int tab) const { return boundStrips[(size_t) tab]; }
    iButton& getTabIcon (int tab) { return *icons[(size_t) tab]; }
    juce::TabbedComponent& getTabs() { return tabs; }
    /** The main window's title as last built (empty until the network status first changes). */
    const juce::String& getTitle() const noexcept { return title; }

private:
    void addTabs (const TabTable& tabTable);
    /** The nodes the section itself follows (see ownChange). */
    void watchOwnNodes();
    void ownChange (const ChangeRecord& record);
    void routeMeters (const ChangeRecord& record);
    void deliverTo (int tab, const ChangeRecord& record) { pages[(size_t) tab]->update (record); }
    void stripConfigChanged (const ChangeRecord& record);
    void screenPageChanged();
    void nameEditRequested();
    void selectionChanged();
    void networkStatusChanged();
    void bindPage (int tab);
    void resetKeySolo();
    /** The value of /-stat/selidx when it names a strip 0..71, else -1. */
    int selectedStrip() const;

    juce::String title;
    int shownNetworkStatus = -1; // the status the window was last repainted for
    Croot& console;
    Clocal& local;
    PageActions& actions;
    std::array<iButton*, ChannelTab::count> icons {}; // owned by their tab buttons
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
    std::array<std::unique_ptr<ChannelPage>, ChannelTab::count> pages;
    std::array<int, ChannelTab::count> boundStrips;
    std::array<bool, ChannelTab::count> showsOneStrip {};
    std::optional<TickDemand> effectTicks; // while an effect tab is shown

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelSection)
};
