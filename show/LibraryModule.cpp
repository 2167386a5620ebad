/*
 * Builds the library window as a tabbed module from a table of four tabs, each holding a name, an
 * icon index and a function that makes the tab's page. The constructor adds the tabs in table
 * order, so a tab's index is its place in the table. It then starts on the first tab, clears the
 * marking of several slots whenever the tab changes, and lets the page shown by the console's
 * library screen pick the tab.
 */
#include "show/LibraryModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cstate.h"
#include "show/LibraryAes50Page.h"
#include "show/LibraryPage.h"

namespace
{
using Maker = std::unique_ptr<Page> (*) (const PageContext&);

// One tab of the window; the AES50 tab reuses icon 0, the Channel tab's icon.
struct LibraryTab
{
    const char* name;
    int icon; // ImageNames::libraryTabIcons
    Maker make;
};

// clang-format off
const LibraryTab libraryTabs[] = {
    { "Channel", 0, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<LibraryPage> (c, channelLibrary); } },
    { "Effects", 1, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<LibraryPage> (c, effectsLibrary); } },
    { "Routing", 2, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<LibraryPage> (c, routingLibrary); } },
    { "AES50",   0, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<LibraryAes50Page> (c); } },
};
// clang-format on
} // namespace

LibraryModule::LibraryModule (const PageContext& context) : TabbedModule (context, windowWidth, windowHeight)
{
    // Each tab's unlit and lit icons come from the same index; the tab index used by setCurrentTab
    // and followConsolePage is this loop's order.
    for (const auto& tab : libraryTabs)
        addTab (tab.name, tab.make (context), getBuiltinImage (ImageNames::libraryTabIconName (tab.icon, false).c_str()),
                getBuiltinImage (ImageNames::libraryTabIconName (tab.icon, true).c_str()));
    // Tab 0 is the Channel page.
    setCurrentTab (0, false);
    setStepsWithShiftArrows (true);
    // Another tab ends the marking of several slots (and clears the marks).
    onTabChanged = [this] (int) { local().lib->select->setValue (0); };
    // The console's library pages "CHAN", "EFFECT" and "ROUTE" are the first three tabs.
    followConsolePage (console().stat != nullptr ? console().stat->pages[ScreenLib] : nullptr, [] (int page) { return page; });
}

// Matches the Maker shape, so the window's row can build the module like any other page.
std::unique_ptr<Page> LibraryModule::make (const PageContext& context) { return std::make_unique<LibraryModule> (context); }
