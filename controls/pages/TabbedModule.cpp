#include "controls/pages/TabbedModule.h"

#include "controls/look/Palette.h"
#include "model/core/Cparam.h"

namespace
{
constexpr juce::uint32 panelColour = Palette::panel;
constexpr juce::uint32 outlineColour = Palette::windowFrame;
constexpr juce::uint32 tabColour = Palette::tab;
constexpr juce::uint32 tabBackground = 0xff000000;
} // namespace

TabbedModule::Tabs::Tabs (TabbedModule& module) : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop), owner (module)
{
    setTabBarDepth (tabBarDepth);
    setOutline (0);
    setColour (juce::TabbedComponent::backgroundColourId, juce::Colour (tabBackground));
}

void TabbedModule::Tabs::resized()
{
    // A module holds up to a dozen pages: laying out only the one shown keeps the hidden ones
    // from costing anything before they are looked at. Choosing a tab lays its page out (the
    // component calls resized after showing it). No outline and no indent: the page takes
    // everything under the bar.
    auto area = getLocalBounds();
    getTabbedButtonBar().setBounds (area.removeFromTop (getTabBarDepth()));
    if (auto* page = getCurrentContentComponent())
        page->setBounds (area);
}

void TabbedModule::Tabs::currentTabChanged (int index, const juce::String&)
{
    owner.lightCurrentIcon();
    if (! quiet)
        owner.reportTabChange (index);
}

TabbedModule::TabbedModule (const PageContext& context, int width, int height) : Page (context)
{
    setOpaque (true);
    addAndMakeVisible (tabbed);
    setWantsKeyboardFocus (true);
    if (width > 0 && height > 0)
        setSize (width, height);
}

TabbedModule::~TabbedModule()
{
    // Taking the tabs away changes the current tab: nobody is told any more.
    onTabChanged = nullptr;
    tabbed.quiet = true;
    tabbed.clearTabs();
}

juce::Rectangle<int> TabbedModule::pageArea (int width, int height)
{
    return { 0, 0, width - 2 * inset, height - 2 * inset - tabBarDepth };
}

void TabbedModule::addTab (const juce::String& name, std::unique_ptr<Page> page, const juce::Image& icon, const juce::Image& litIcon)
{
    page->deliveredThrough (*this);
    tabs.push_back ({ name, std::move (page), icon, litIcon });
    if (shown == (int) tabs.size() - 1 && tabbed.getNumTabs() == shown)
    {
        // The new tab joins the bar; the tabs before it and the current one stay as they are
        // (the first tab added becomes the current one).
        const juce::ScopedValueSetter<bool> quiet (tabbed.quiet, true);
        ++shown;
        offerTab (shown - 1);
        lightCurrentIcon();
    }
    else
        setTabsShown ((int) tabs.size());
    watchesChanged();
}

iButton& TabbedModule::getTabIcon (int tab) const
{
    auto* icon = iconOf (tab);
    jassert (icon != nullptr);
    return *icon;
}

iButton* TabbedModule::iconOf (int tab) const
{
    return tab >= 0 && tab < tabbed.getNumTabs() && tab < (int) tabs.size() ? tabs[(size_t) tab].shownIcon : nullptr;
}

void TabbedModule::setTabsShown (int count)
{
    count = juce::jlimit (0, (int) tabs.size(), count);
    if (count == shown && tabbed.getNumTabs() == count)
        return;
    shown = count;
    rebuildTabs();
}

void TabbedModule::rebuildTabs()
{
    const juce::ScopedValueSetter<bool> quiet (tabbed.quiet, true);
    const int current = juce::jlimit (0, juce::jmax (0, shown - 1), tabbed.getCurrentTabIndex());
    tabbed.clearTabs();
    for (auto& tab : tabs)
        tab.shownIcon = nullptr;
    for (int i = 0; i < shown; ++i)
        offerTab (i);
    if (shown > 0)
        tabbed.setCurrentTabIndex (current, false);
    lightCurrentIcon();
}

void TabbedModule::offerTab (int i)
{
    auto& tab = tabs[(size_t) i];
    tabbed.addTab (tab.name, juce::Colour (tabColour), tab.page.get(), false);
    if (tab.icon.isNull())
        return; // a tab of words only
    auto icon = std::make_unique<iButton>();
    icon->setImages (tab.icon, tab.litIcon);
    icon->setSize (iconSize, iconSize);
    icon->onClick = [this, i] { selectTab (i); };
    if (auto* button = tabbed.getTabbedButtonBar().getTabButton (i))
    {
        tab.shownIcon = icon.get();
        button->setExtraComponent (icon.release(), juce::TabBarButton::beforeText);
        // The picture widens the tab, which the bar only learns when it lays its tabs out: a
        // last tab measured without it had no room left for its name.
        tabbed.getTabbedButtonBar().resized();
    }
}

void TabbedModule::setCurrentTab (int tab, bool notify)
{
    if (tab < 0 || tab >= shown)
        return;
    const juce::ScopedValueSetter<bool> quiet (tabbed.quiet, ! notify);
    if (tabbed.getCurrentTabIndex() != tab)
        tabbed.setCurrentTabIndex (tab, true);
    else if (notify)
        reportTabChange (tab);
    lightCurrentIcon();
}

void TabbedModule::followConsolePage (Cparam* page, std::function<int (int)> tabOf)
{
    if (page == nullptr || ! tabOf)
        return;
    watch ({ ParamLocator (page) }, [this, page, tabOf = std::move (tabOf)] {
        if (const int tab = tabOf (page->getValue()); tab >= 0)
            selectTab (tab);
    });
}

void TabbedModule::reportTabChange (int tab)
{
    tabChanged (tab);
    if (onTabChanged)
        onTabChanged (tab);
}

void TabbedModule::lightCurrentIcon()
{
    const int current = tabbed.getCurrentTabIndex();
    for (int i = 0; i < shown; ++i)
        if (auto* icon = iconOf (i))
            icon->setToggleState (i == current, juce::dontSendNotification);
}

void TabbedModule::update (const ChangeRecord& record)
{
    Page::update (record);
    for (auto& tab : tabs)
        tab.page->update (record);
}

bool TabbedModule::watchedNodes (std::vector<const void*>& nodes) const
{
    if (! Page::watchedNodes (nodes))
        return false;
    for (auto& tab : tabs)
        if (! tab.page->watchedNodes (nodes))
            return false;
    return true;
}

void TabbedModule::runPagesReactions()
{
    runPendingReactions();
    for (auto& tab : tabs)
        tab.page->runPendingReactions();
}

void TabbedModule::windowOpened()
{
    // The window gives the module the keyboard as it comes up (ToolWindow).
    for (auto& tab : tabs)
        tab.page->windowOpened();
}

void TabbedModule::windowClosed()
{
    for (auto& tab : tabs)
        tab.page->windowClosed();
}

bool TabbedModule::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    const int code = key.getKeyCode();
    if (! shiftArrowsStep || (code != juce::KeyPress::leftKey && code != juce::KeyPress::rightKey)
        || mods.withoutMouseButtons().getRawFlags() != juce::ModifierKeys::shiftModifier)
        return false;
    // Both keys are taken at the ends too, so they never reach anything behind the module.
    const int next = juce::jlimit (0, shown - 1, getCurrentTab() + (code == juce::KeyPress::leftKey ? -1 : 1));
    if (next != getCurrentTab())
        setCurrentTab (next, true);
    return true;
}

void TabbedModule::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (panelColour));
    g.setColour (juce::Colour (outlineColour));
    g.drawRect (getLocalBounds(), inset);
}

void TabbedModule::resized() { tabbed.setBounds (getLocalBounds().reduced (inset)); }
