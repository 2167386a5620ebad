#include "surface/AssignModule.h"

namespace
{
const char* const tabNames[] = { "Set A", "Set B", "Set C" };
}

AssignModule::AssignModule (const PageContext& c)
    : Page (c)
{
    setSize (pageWidth, pageHeight);
    setWantsKeyboardFocus (true);
    tabs.setTabBarDepth (36);
    tabs.setColour (juce::TabbedComponent::backgroundColourId, juce::Colours::black);
    tabs.setOutline (0);
    for (int set = 0; set < 3; ++set)
    {
        auto* page = new UserControl (c, set);
        pages[(size_t) set] = page;
        tabs.addTab (tabNames[set], juce::Colour (0xff3e3e3e), page, true);
    }
    addAndMakeVisible (tabs);
}

AssignModule::~AssignModule() = default;

void AssignModule::update (const ChangeRecord& record)
{
    Page::update (record);
    for (auto* page : pages)
        page->update (record);
}

void AssignModule::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));
    g.setColour (juce::Colour (0xffbdbbba));
    g.drawRect (getLocalBounds(), 2);
}

void AssignModule::resized()
{
    tabs.setBounds (getLocalBounds().reduced (2));
}

bool AssignModule::keyPressed (const juce::KeyPress& key)
{
    if (! key.getModifiers().isShiftDown())
        return false;
    const int code = key.getKeyCode();
    if (code != juce::KeyPress::leftKey && code != juce::KeyPress::rightKey)
        return false;
    const int step = code == juce::KeyPress::leftKey ? -1 : 1;
    tabs.setCurrentTabIndex (juce::jlimit (0, 2, tabs.getCurrentTabIndex() + step));
    return true; // consumed at the ends too
}

std::unique_ptr<Page> makeAssignModule (const PageContext& context)
{
    return std::make_unique<AssignModule> (context);
}
