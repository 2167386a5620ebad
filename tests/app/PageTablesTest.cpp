// Every table of control rows in the program, row by row: a bound row finds its parameter on at
// least one target its table is shown for (a misspelt path finds none anywhere), every row
// lies inside its page (in both layouts), a choice has as many items as its parameter has values
// (unless the page makes its items) and a radio group no more captions than values.
#include "controls/pages/PageActions.h"
#include "controls/pages/PageTables.h"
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

int itemCount (const ControlRow& row)
{
    return (int) std::count_if (row.look.items.begin(), row.look.items.end(), [] (const char* item) { return item != nullptr; });
}
} // namespace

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

            Cparam* found = nullptr;
            for (int t = table.first; t <= last && found == nullptr; ++t)
                found = row.param.findParam (context, targetOf (table, t));
            if (isBoundKind (row.kind) && ! row.param.isEmpty())
                EXPECT_NE (found, nullptr) << where << " finds no parameter";
            if (found == nullptr)
                continue;
            // A combo of the page's own items (made at run time) is checked for its parameter and place only.
            if (row.kind == ControlKind::combo && row.look.pageItems)
                EXPECT_EQ (itemCount (row), 0) << where << " has the page's items and the table's";
            else if (row.kind == ControlKind::combo)
                EXPECT_EQ (itemCount (row), found->stepCount()) << where;
            if (row.kind == ControlKind::radio)
                EXPECT_LE (itemCount (row), found->stepCount()) << where;
        }
    }
}
