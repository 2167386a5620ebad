/*
 * Hosts the meter window as a tab bar of five pages: four meter bank pages built from the bank
 * layout table and one automix page. The console's meter screen parameter picks the tab through a
 * watch, and clicking a tab's picture writes that parameter back. The bar's change messages drive
 * tabChanged. tabChanged swaps the one meter bank the module holds, but only while windowOpened
 * has marked the window open, and it always resets the shown page's meters and lights its picture.
 * update, watchedNodes and runPagesReactions pass each call on to the module itself first and then
 * to every page in tab order.
 */
#include "meters/MeterModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cstate.h"

namespace
{
constexpr juce::uint32 tabColour = Palette::tab, pageBackground = 0xff000000;
constexpr juce::uint32 moduleColour = Palette::panel, outlineColour = Palette::windowFrame;

// Indexed by tab for the four bank tabs, so the order must match the Tab enum from channelTab to
// inOutTab; automixTab has no entry here.
const MeterBankLayout* const bankLayouts[] = { &channelMeterLayout, &mixBusMeterLayout, &auxFxMeterLayout, &inOutMeterLayout };
} // namespace

std::unique_ptr<Page> MeterModule::make (const PageContext& context) { return std::make_unique<MeterModule> (context); }

MeterModule::MeterModule (const PageContext& context) : Page (context)
{
    setName ("MeterModule");
    setOpaque (true);
    tabs.setTabBarDepth (tabBarDepth);
    tabs.setColour (juce::TabbedComponent::backgroundColourId, juce::Colour (pageBackground));
    tabs.setOutline (0);
    addAndMakeVisible (tabs);

    for (int tab = 0; tab < tabCount; ++tab)
    {
        // Tabs below automixTab get a bank page from their layout; only the last tab gets the
        // automix page.
        if (tab < automixTab)
            pages[(size_t) tab] = std::make_unique<MeterBankPage> (context, *bankLayouts[tab]);
        else
            pages[(size_t) tab] = std::make_unique<MeterAutomix> (context);
        // The pages stay owned by the pages array, so the tab is told not to delete them.
        tabs.addTab (tab < automixTab ? bankLayouts[tab]->name : "Automix", juce::Colour (tabColour), pages[(size_t) tab].get(), false);
        pages[(size_t) tab]->deliveredThrough (*this); // what it binds and watches counts as the module's

        // The tab button takes over the picture, so icons keeps only a plain pointer to it.
        auto* icon = new iButton();
        icon->setImages (getBuiltinImage (ImageNames::meterTabIconName (tab, false).c_str()),
                         getBuiltinImage (ImageNames::meterTabIconName (tab, true).c_str()));
        icon->setSize (iconSize, iconSize);
        icon->onClick = [this, tab] { iconClicked (tab); };
        icons[(size_t) tab] = icon;
        tabs.getTabbedButtonBar().getTabButton (tab)->setExtraComponent (icon, juce::TabBarButton::beforeText);
    }
    // The pictures widen the tabs, which the bar only learns when it lays its tabs out.
    tabs.getTabbedButtonBar().resized();
    // The bar's listener is added only after this, so the channel picture is lit here by hand.
    lightIcon (channelTab);
    tabs.getTabbedButtonBar().addChangeListener (this);

    watch ({ context.console.stat->pages[ScreenMeter] }, [this] { followScreenPage(); });
    setWantsKeyboardFocus (true);
}

MeterModule::~MeterModule()
{
    // Removed before the tabs are cleared, so clearing them cannot call tabChanged on a module
    // being torn down.
    tabs.getTabbedButtonBar().removeChangeListener (this);
    tabs.clearTabs();
}

int MeterModule::ownBankOf (int tab)
{
    // Gives -1 for the automix tab, for out-of-range tabs and for layouts that do not subscribe.
    return tab >= 0 && tab < automixTab && bankLayouts[tab]->subscribes ? bankLayouts[tab]->bank : -1;
}

void MeterModule::update (const ChangeRecord& record)
{
    Page::update (record);
    for (auto& page : pages)
        page->update (record);
}

bool MeterModule::watchedNodes (std::vector<const void*>& nodes) const
{
    // Stops at the first refusal, with the module's own nodes gathered first and then each page's
    // in tab order.
    if (! Page::watchedNodes (nodes))
        return false;
    for (auto& page : pages)
        if (! page->watchedNodes (nodes))
            return false;
    return true;
}

void MeterModule::runPagesReactions()
{
    runPendingReactions();
    for (auto& page : pages)
        page->runPendingReactions();
}

void MeterModule::followScreenPage()
{
    // The analyser's screen page opens the analyser's own window and leaves the tab as it is.
    const int page = console().stat->pages[ScreenMeter]->getValue();
    // Screen pages 0 to 3 map onto the same tabs, and automixScreenPage 5 is capped to tab 4 by
    // jmin.
    if (page != analyserScreenPage)
        selectTab (juce::jmin (page, (int) automixTab));
}

void MeterModule::selectTab (int tab)
{
    // Out-of-range tabs are ignored, which also covers arrow keys pressed at either end of the
    // bar.
    if (tab >= 0 && tab < tabCount)
        tabs.setCurrentTabIndex (tab, true);
}

void MeterModule::windowOpened()
{
    windowOpen = true;
    tabChanged();
}

void MeterModule::windowClosed()
{
    windowOpen = false;
    // ownBankOf may be -1 here for a tab that holds no bank.
    if (bankTab >= 0)
        endMeterBank (ownBankOf (bankTab));
    bankTab = -1;
}

void MeterModule::changeListenerCallback (juce::ChangeBroadcaster*) { tabChanged(); }

void MeterModule::tabChanged()
{
    const int tab = getCurrentTab();
    // Only the tab shown keeps a bank, and only while the window is open.
    if (windowOpen && tab != bankTab)
    {
        // Example: with the window open, going from the channel tab to the aux/fx tab ends
        // ownBankOf(0), uses ownBankOf(2) and records 2 in bankTab.
        if (bankTab >= 0)
            endMeterBank (ownBankOf (bankTab));
        useMeterBank (ownBankOf (tab));
        bankTab = tab;
    }
    resetMeters (tab);
    lightIcon (tab);
}

void MeterModule::resetMeters (int tab)
{
    if (tab == automixTab)
        getAutomixPage().resetMeters();
    else if (tab >= 0 && tab < automixTab)
        getBankPage (tab).resetMeters();
}

void MeterModule::lightIcon (int tab)
{
    for (int i = 0; i < tabCount; ++i)
        icons[(size_t) i]->setToggleState (i == tab, juce::dontSendNotification);
}

void MeterModule::iconClicked (int tab)
{
    selectTab (tab);
    // Only the picture tells the rest of the editor: a click on the tab's name does not.
    console().stat->pages[ScreenMeter]->setValue (tab == automixTab ? automixScreenPage : tab);
    lightIcon (tab);
}

bool MeterModule::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    // Any other key returns false, so it passes on to the parent component.
    if (code != juce::KeyPress::leftKey && code != juce::KeyPress::rightKey)
        return false;
    selectTab (getCurrentTab() + (code == juce::KeyPress::leftKey ? -1 : 1));
    return true;
}

void MeterModule::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (moduleColour));
    g.setColour (juce::Colour (outlineColour));
    // Draws a two-pixel frame; resized insets the tabs by the same 2 pixels so they sit inside it.
    g.drawRect (getLocalBounds(), 2);
}

void MeterModule::resized() { tabs.setBounds (getLocalBounds().reduced (2)); }
