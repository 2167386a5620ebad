#include "controls/pages/TabbedModule.h"

namespace
{
constexpr juce::uint32 panelColour = 0xff111111;
constexpr juce::uint32 outlineColour = 0xffbdbbba;
constexpr juce::uint32 tabColour = 0xff3e3e3e;
constexpr juce::uint32 tabBackground = 0xff000000;
} // namespace

TabbedModule::TabbedModule (const PageContext& context, int width, int height) : Page (context)
{
    tabs.setTabBarDepth (tabBarDepth);
    tabs.setColour (juce::TabbedComponent::backgroundColourId, juce::Colour (tabBackground));
    tabs.setOutline (0);
    addAndMakeVisible (tabs);
    tabs.getTabbedButtonBar().addChangeListener (this);
    setWantsKeyboardFocus (true);
    setSize (width, height);
}

TabbedModule::~TabbedModule()
{
    tabs.getTabbedButtonBar().removeChangeListener (this);
    tabs.clearTabs();
}

juce::Rectangle<int> TabbedModule::pageArea (int width, int height)
{
    return { 0, 0, width - 2 * inset, height - 2 * inset - tabBarDepth };
}

void TabbedModule::addTab (const juce::String& name, std::unique_ptr<Page> page, const juce::Image& icon, const juce::Image& litIcon)
{
    const int tab = (int) pages.size();
    tabs.addTab (name, juce::Colour (tabColour), page.get(), false);
    pages.push_back (std::move (page));

    auto* button = new iButton();
    button->setImages (icon, litIcon);
    button->setSize (iconSize, iconSize);
    button->addListener (this);
    button->setToggleState (tab == getCurrentTab(), juce::dontSendNotification);
    icons.push_back (button);
    tabs.getTabbedButtonBar().getTabButton (tab)->setExtraComponent (button, juce::TabBarButton::beforeText);
}

void TabbedModule::selectTab (int tab)
{
    if (tab < 0 || tab >= getTabCount())
        return;
    tabs.setCurrentTabIndex (tab, true);
    lightCurrentIcon();
}

void TabbedModule::lightCurrentIcon()
{
    const int current = getCurrentTab();
    for (int i = 0; i < (int) icons.size(); ++i)
        icons[(size_t) i]->setToggleState (i == current, juce::dontSendNotification);
}

void TabbedModule::changeListenerCallback (juce::ChangeBroadcaster*)
{
    lightCurrentIcon();
    tabChanged (getCurrentTab());
}

void TabbedModule::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < (int) icons.size(); ++i)
        if (button == icons[(size_t) i])
            selectTab (i);
}

void TabbedModule::update (const ChangeRecord& record)
{
    Page::update (record);
    for (auto& page : pages)
        page->update (record);
}

void TabbedModule::windowOpened()
{
    for (auto& page : pages)
        page->windowOpened();
    if (! shiftArrowsStep)
        return;
    // The keys reach the module once its window is up and it has the focus.
    juce::MessageManager::callAsync ([self = juce::Component::SafePointer<TabbedModule> (this)] {
        if (self != nullptr && self->isShowing())
            self->grabKeyboardFocus();
    });
}

void TabbedModule::windowClosed()
{
    for (auto& page : pages)
        page->windowClosed();
}

bool TabbedModule::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    const int code = key.getKeyCode();
    if (! shiftArrowsStep || (code != juce::KeyPress::leftKey && code != juce::KeyPress::rightKey)
        || mods.withoutMouseButtons().getRawFlags() != juce::ModifierKeys::shiftModifier)
        return false;
    selectTab (juce::jlimit (0, getTabCount() - 1, getCurrentTab() + (code == juce::KeyPress::leftKey ? -1 : 1)));
    return true;
}

void TabbedModule::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (panelColour));
    g.setColour (juce::Colour (outlineColour));
    g.drawRect (getLocalBounds(), inset);
}

void TabbedModule::resized() { tabs.setBounds (getLocalBounds().reduced (inset)); }
