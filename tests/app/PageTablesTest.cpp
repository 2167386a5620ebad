// Every table of control rows in the program, row by row: a bound row finds its parameter on at
// least one target its table is shown for (a misspelt path finds none anywhere), every row
// lies inside its page (in both layouts), a painted picture's row is the picture's size or
// reaches the page's edge that cuts it (else a part of it would be lost), a choice has as many items as its
// parameter has values (unless the page makes its items) and a radio group no more captions than
// values. And every page the program builds, as it builds them, names only rows its table has.
#include "app/windows/ToolWindowSpec.h"
#include "controls/images/BuiltinImages.h"
#include "controls/pages/PageActions.h"
#include "controls/pages/PageTables.h"
#include "controls/pages/TabbedModule.h"
#include "surface/ChannelTabs.h"
#include "surface/MainSection.h"
#include "model/console/Cchannel.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "tests/support/InstalledTreesFixture.h"

#include <algorithm>

namespace
{
class PageTables : public InstalledTreesFixture
{
protected:
    PageTables() : InstalledTreesFixture (false) {}

    PageTarget targetOf (const PageTable& table, int index)
    {
        switch (table.targets)
        {
            case PageTargets::strips: return { console.strips[index], index };
            case PageTargets::effectSlots: return { console.fxUnits[index], index };
            case PageTargets::talkbackPaths: return { console.findPath (index == 0 ? "config/talk/A" : "config/talk/B"), index };
            case PageTargets::consoleCues: return { console.mixerShow->showfile->cues[index], index };
            case PageTargets::console: break;
        }
        return {};
    }

    PageActions actions;
    PageContext context { console, *local, actions };
};

/** Every table page in `page`: itself, its children's, and every tab's of a module (whose
    pages out of sight are no children). */
void collectTablePages (juce::Component& page, std::vector<TablePage*>& found)
{
    if (auto* table = dynamic_cast<TablePage*> (&page))
        found.push_back (table);
    if (auto* module = dynamic_cast<TabbedModule*> (&page))
        for (int tab = 0; tab < module->getTabCount(); ++tab)
            if (module->getPage (tab).getParentComponent() == nullptr)
                collectTablePages (module->getPage (tab), found);
    for (auto* child : page.getChildren())
        collectTablePages (*child, found);
}

int itemCount (const ControlRow& row)
{
    return (int) std::count_if (row.look.items.begin(), row.look.items.end(), [] (const char* item) { return item != nullptr; });
}

TEST_F (PageTables, EveryRowFindsItsParameterLiesInsideItsPageAndHasItsItems)
{
    for (const auto& table : programPageTables())
    {
        const int last = table.targets == PageTargets::console ? table.first : table.last;
        for (const auto& row : table.rows)
        {
            const juce::String where = juce::String (table.name) + " row " + (row.id != nullptr ? row.id : row.text != nullptr ? row.text : "?");
            EXPECT_TRUE (table.area.contains (row.bounds)) << where;
            EXPECT_TRUE (row.look.compact.isEmpty() || table.area.contains (row.look.compact)) << where << " (compact)";
            if (row.kind == ControlKind::picture)
            {
                const auto size = getBuiltinImage (row.look.picture).getBounds();
                EXPECT_FALSE (size.isEmpty()) << where << " has no picture";
                for (auto bounds : { row.bounds, row.look.compact })
                {
                    const bool cutAtRight = bounds.getRight() == table.area.getRight() && bounds.getWidth() < size.getWidth();
                    const bool cutAtBottom = bounds.getBottom() == table.area.getBottom() && bounds.getHeight() < size.getHeight();
                    EXPECT_TRUE (bounds.isEmpty() || ((bounds.getWidth() == size.getWidth() || cutAtRight) && (bounds.getHeight() == size.getHeight() || cutAtBottom)))
                        << where << ": " << bounds.toString() << " for " << size.toString();
                }
            }

            Cparam* found = nullptr;
            for (int t = table.first; t <= last && found == nullptr; ++t)
                found = row.param.findParam (context, targetOf (table, t));
            if (isBoundKind (row.kind) && ! row.param.isEmpty())
            {
                EXPECT_NE (found, nullptr) << where << " finds no parameter";
            }
            if (found == nullptr)
                continue;
            // A combo of the page's own items (made at run time) is checked for its parameter and place only.
            if (row.kind == ControlKind::combo && row.look.pageItems)
            {
                EXPECT_EQ (itemCount (row), 0) << where << " has the page's items and the table's";
            }
            else if (row.kind == ControlKind::combo)
            {
                EXPECT_EQ (itemCount (row), found->stepCount()) << where;
            }
            if (row.kind == ControlKind::radio)
            {
                EXPECT_LE (itemCount (row), found->stepCount()) << where;
            }
        }
    }
}

TEST_F (PageTables, EveryPageNamesOnlyRowsItsTableHas)
{
    // A page that names a row its table lacks (an action, a control, a place) loses a click or
    // a binding without a word; the kit notes each such id. Every page as the program builds
    // it: the tool windows' modules with all their tabs, the channel section's tabs bound to
    // an input, a bus and the main strip, and the main section.
    std::vector<std::unique_ptr<juce::Component>> pages;
    for (const auto& window : toolWindowTable())
        if (window.page != nullptr)
            pages.push_back (window.page (context));
    for (const auto& tab : channelTabs)
    {
        auto page = tab.makePage ({ context, tab.effectBank });
        if (tab.showsOneStrip)
            for (int strip : { 0, 40, 70 })
                page->bind (strip);
        pages.push_back (std::move (page));
    }
    pages.push_back (std::make_unique<MainSection> (context));

    std::vector<TablePage*> tablePages;
    for (auto& page : pages)
        collectTablePages (*page, tablePages);
    EXPECT_GT (tablePages.size(), 30u);
    for (auto* page : tablePages)
        for (const auto& id : page->getUnmatchedIds())
            ADD_FAILURE() << typeid (*page).name() << " names the row \"" << id << "\", which its table lacks";
}

} // namespace
