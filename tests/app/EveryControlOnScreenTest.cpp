// Every page of the program shown, control by control: each tab of the channel section in the
// main window, every tool window with each tab of its module, and the effect window of every
// effect type that has an editor, on each of its pages. Each control a page binds or places
// from its table must be on screen, inside its page and the first thing the mouse meets at its
// middle, unless the page names the rule that keeps it off screen (Page::hidingRule). This is
// what catches a control that was placed and bound but never added, or one put under another.
#include "app/windows/ToolWindows.h"
#include "controls/pages/TabbedModule.h"
#include "controls/pages/TablePage.h"
#include "effects/EffectTypeTable.h"
#include "link/OscCom.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "surface/ChannelSection.h"
#include "tests/app/RestartableProgram.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/LoopbackAddresses.h"

#include <map>
#include <set>

namespace
{
using Id = ToolWindowId;

bool takesMouseAt (const juce::Component& c, juce::Point<int> p)
{
    bool self = false, children = false;
    c.getInterceptsMouseClicks (self, children);
    return self && const_cast<juce::Component&> (c).hitTest (p.x, p.y);
}

/** What the user meets at `p` (in `c`'s coordinates) on the way down to `target`: the target,
    or the top-most component above it there that hides it. A component that paints itself
    opaque hides anything; one that takes the mouse hides a control that takes it too (a click
    would land there), not a display seen through it (a scale beside a fader's track, a digit
    display under the transparent knob that drags it). Null when nothing there is either. */
const juce::Component* firstMet (const juce::Component& c, juce::Point<int> p, const juce::Component& target, bool targetTakesMouse)
{
    for (int i = c.getNumChildComponents(); --i >= 0;)
    {
        auto& child = *c.getChildComponent (i);
        if (! child.isVisible() || ! child.getBounds().contains (p))
            continue;
        if (&child == &target)
            return &target;
        const auto local = p - child.getPosition();
        if (auto* met = firstMet (child, local, target, targetTakesMouse))
            return met;
        if (child.isOpaque() || (targetTakesMouse && takesMouseAt (child, local)))
            return &child;
    }
    return nullptr;
}

juce::String nameOf (const juce::Component& c)
{
    if (c.getComponentID().isNotEmpty())
        return c.getComponentID();
    if (auto* button = dynamic_cast<const juce::Button*> (&c); button != nullptr && button->getButtonText().isNotEmpty())
        return "\"" + button->getButtonText() + "\"";
    juce::String kind = typeid (c).name();
    if (c.getName().isNotEmpty())
        kind << " " << c.getName();
    return kind + " at " + c.getBounds().toString();
}

juce::String pageName (const Page& page)
{
    return page.getName().isNotEmpty() ? page.getName() : juce::String (typeid (page).name());
}

class EveryControlOnScreen : public RestartableProgram
{
protected:
    ToolWindows& windows() { return content().getToolWindows(); }

    /** Every page in the tree under `root` (the root too), checked as the user sees it now. */
    void checkShown (juce::Component& root, const juce::String& view)
    {
        if (auto* page = dynamic_cast<Page*> (&root))
            checkPage (*page, view);
        for (auto* child : root.getChildren())
            checkShown (*child, view);
    }

    void checkPage (Page& page, const juce::String& view)
    {
        std::vector<juce::Component*> controls;
        for (auto* bound : page.getBoundControls().getControls())
            if (auto* c = dynamic_cast<juce::Component*> (bound))
                controls.push_back (c);
        if (auto* table = dynamic_cast<TablePage*> (&page))
            for (int row = 0; row < (int) table->getRows().size(); ++row)
                if (auto* c = table->controlAt (row))
                    controls.push_back (c);

        std::set<juce::Component*> seen;
        for (auto* c : controls)
        {
            if (! seen.insert (c).second)
                continue;
            const auto where = view + " | " + pageName (page) + " | " + nameOf (*c);
            if (const char* rule = page.hidingRule (*c))
            {
                hidden[rule].insert (where);
                continue;
            }
            ++checked;
            if (const auto fault = faultOf (page, *c); fault.isNotEmpty())
                faults.insert (where + ": " + fault);
        }
    }

    static juce::String faultOf (Page& page, juce::Component& c)
    {
        if (! c.isShowing())
            return "not on screen";
        const auto area = page.getLocalArea (&c, c.getLocalBounds());
        if (! page.getLocalBounds().contains (area))
            return "outside its page " + page.getLocalBounds().toString() + " at " + area.toString();
        auto* top = c.getTopLevelComponent();
        const auto centre = top->getLocalPoint (&c, c.getLocalBounds().getCentre());
        bool self = false, children = false;
        c.getInterceptsMouseClicks (self, children);
        const auto* met = firstMet (*top, centre, c, self || children);
        if (met != &c)
            return "covered by " + (met != nullptr ? nameOf (*met) : juce::String ("nothing it is under"));
        return {};
    }

    /** Each offered tab of a module, or the page alone. */
    void checkWindow (Id id, const juce::String& inLayout)
    {
        windows().show (id);
        auto* window = windows().get (id);
        ASSERT_NE (window, nullptr);
        auto* shown = window->getContentComponent();
        ASSERT_NE (shown, nullptr);
        ASSERT_TRUE (settleRecords());
        const juce::String title = window->getName() + inLayout;
        if (auto* module = dynamic_cast<TabbedModule*> (shown))
        {
            for (int tab = 0; tab < module->getTabsShown(); ++tab)
            {
                module->setCurrentTab (tab, true);
                ASSERT_TRUE (settleRecords());
                checkShown (*shown, title + " / " + module->getTabs().getTabNames()[tab]);
            }
        }
        else
        {
            checkShown (*shown, title);
        }
        windows().close (id);
    }

    int checked = 0;
    std::set<juce::String> faults;
    std::map<juce::String, std::set<juce::String>> hidden;
};

int positionOf (int slot, int type)
{
    for (int position = 0; position < fxUnitTypeCount (slot); ++position)
        if (fxUnitTypeAt (slot, position) == type)
            return position;
    return -1;
}
} // namespace

TEST_F (EveryControlOnScreen, EveryPageShowsEachControlItBindsOrPlacesUnlessARuleHidesIt)
{
    FakeConsole console (loopback::host ("EveryControlOnScreen.AllPages"));
    ASSERT_TRUE (console.isBound());
    start();
    setConsoleAddress (console.getAddress().toRawUTF8());
    gOscCom->connected = 1;
    ASSERT_TRUE (console.waitForMessages (1, FakeConsole::patientMs));
    ASSERT_TRUE (settleRecords());

    // In both layouts of the pages that have a compact one (the main section, the analyser,
    // the recorder): the main window with each tab of the channel section, and every tool
    // window with each tab of its module.
    auto& section = *content().getChannelSection();
    for (bool compact : { false, true })
    {
        for (auto* layout : { prefs().maincompact, prefs().rtacompact, prefs().reccompact })
            layout->setValue (compact ? 1 : 0);
        ASSERT_TRUE (settleRecords());
        const juce::String inLayout = compact ? " (compact)" : "";
        for (int tab = 0; tab < section.getTabs().getNumTabs(); ++tab)
        {
            section.selectTab (tab);
            ASSERT_TRUE (settleRecords());
            checkShown (content(), "main window" + inLayout + " / " + section.getTabs().getTabNames()[tab]);
        }
        for (int id = 0; id < (int) Id::fx1; ++id)
            checkWindow ((Id) id, inLayout);
    }

    // The effect window of slot 1 (whose list offers every type), each type on each page.
    auto& unit = *gConsoleRoot->fxUnits[0];
    auto& page = *gLocalRoot->effects[0]->fxlayer;
    for (int type = 0; type < fxTypeCount; ++type)
    {
        unit.type->setValue (positionOf (0, type));
        ASSERT_TRUE (settleRecords());
        windows().openEffectEditor (0, true);
        ASSERT_TRUE (settleRecords());
        for (int p = 0; p < effectPageCount (type); ++p)
        {
            page.setValue (p);
            ASSERT_TRUE (settleRecords());
            auto* window = windows().get (Id::fx1);
            ASSERT_NE (window, nullptr);
            checkShown (*window->getContentComponent(), window->getName() + " page " + juce::String (p + 1));
        }
    }
    windows().close (Id::fx1);

    std::cout << checked << " controls checked on screen\n";
    for (const auto& [rule, controls] : hidden)
        std::cout << controls.size() << " controls hidden on purpose: " << rule << "\n";
    EXPECT_TRUE (faults.empty()) << faults.size() << " controls off screen:\n"
                                 << juce::StringArray ([&] {
                                        juce::StringArray all;
                                        for (const auto& f : faults)
                                            all.add (f);
                                        return all;
                                    }()).joinIntoString ("\n");
}
