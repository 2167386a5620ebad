// The whole program connected to a fake console, with every page shown in turn as the user can
// show it: each tab of the channel section in the main window, every tool window with each tab
// of its module (both in the full and in the compact layout), and the effect window of every
// effect type that has an editor, on each of its pages. A check of every page walks them with
// showEveryPage and looks at what each shown page holds.
#pragma once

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

#include <functional>
#include <set>
#include <vector>

class EveryPageShown : public RestartableProgram
{
protected:
    using Visit = std::function<void (juce::Component& shown, const juce::String& view)>;

    /** Starts the program connected to `console`, then shows each view in turn and hands
        `visit` the component that holds it, with the view's name. */
    void showEveryPage (FakeConsole& console, const Visit& visit)
    {
        ASSERT_TRUE (console.isBound());
        start();
        setConsoleAddress (console.getAddress().toRawUTF8());
        gOscCom->connected = 1;
        ASSERT_TRUE (console.waitForMessages (1, FakeConsole::patientMs));
        ASSERT_TRUE (settleRecords());

        // In both layouts of the pages that have a compact one (the main section, the
        // analyser, the recorder): the main window with each tab of the channel section, and
        // every tool window with each tab of its module.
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
                visit (content(), "main window" + inLayout + " / " + section.getTabs().getTabNames()[tab]);
            }
            for (int id = 0; id < (int) ToolWindowId::fx1; ++id)
                showWindow ((ToolWindowId) id, inLayout, visit);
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
                auto* window = windows().get (ToolWindowId::fx1);
                ASSERT_NE (window, nullptr);
                visit (*window->getContentComponent(), window->getName() + " page " + juce::String (p + 1));
            }
        }
        windows().close (ToolWindowId::fx1);
    }

    /** Every page in the tree under `root` (the root too). */
    static void forEachPage (juce::Component& root, const std::function<void (Page&)>& fn)
    {
        if (auto* page = dynamic_cast<Page*> (&root))
            fn (*page);
        for (auto* child : root.getChildren())
            forEachPage (*child, fn);
    }

    /** The controls a page binds or places from its table, each once. */
    static std::vector<juce::Component*> controlsOf (Page& page)
    {
        std::vector<juce::Component*> controls;
        std::set<juce::Component*> seen;
        auto add = [&] (juce::Component* c) {
            if (c != nullptr && seen.insert (c).second)
                controls.push_back (c);
        };
        for (auto* bound : page.getBoundControls().getControls())
            add (dynamic_cast<juce::Component*> (bound));
        if (auto* table = dynamic_cast<TablePage*> (&page))
            for (int row = 0; row < (int) table->getRows().size(); ++row)
                add (table->controlAt (row));
        return controls;
    }

    static juce::String nameOf (const juce::Component& c)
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

    /** The lines of a report, one a line. */
    static juce::String linesOf (const std::set<juce::String>& lines)
    {
        juce::StringArray all;
        for (const auto& line : lines)
            all.add (line);
        return all.joinIntoString ("\n");
    }

    static juce::String pageName (const Page& page)
    {
        return page.getName().isNotEmpty() ? page.getName() : juce::String (typeid (page).name());
    }

    ToolWindows& windows() { return content().getToolWindows(); }

private:
    /** Each offered tab of a window's module, or the page alone. */
    void showWindow (ToolWindowId id, const juce::String& inLayout, const Visit& visit)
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
                visit (*shown, title + " / " + module->getTabs().getTabNames()[tab]);
            }
        }
        else
        {
            visit (*shown, title);
        }
        windows().close (id);
    }

    static int positionOf (int slot, int type)
    {
        for (int position = 0; position < fxUnitTypeCount (slot); ++position)
            if (fxUnitTypeAt (slot, position) == type)
                return position;
        return -1;
    }
};
