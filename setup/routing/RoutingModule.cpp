/*
 * Builds the routing window's eleven tabs from routingTabs. Each entry holds a title, a page
 * factory and a picture pair. The tabs are built in table order, tab 0 is selected, and the module
 * then follows the console's routing screen parameter. A console page is mapped to a tab through
 * consolePageTabs.
 */
#include "setup/routing/RoutingModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/routing/RoutingTables.h"
#include "model/settings/Cstate.h"
#include "setup/routing/RoutDelay.h"
#include "setup/routing/RoutRouting.h"
#include "setup/routing/RoutSonexSetup.h"
#include "setup/routing/RoutUser.h"

namespace
{
using Maker = std::unique_ptr<Page> (*) (const PageContext&);

// Used only with the grid kinds, for which routingPageLayout returns a layout. The user kinds go
// through userPage.
template <int kind>
std::unique_ptr<Page> gridPage (const PageContext& c)
{
    return std::make_unique<RoutRouting> (c, *routingPageLayout (kind));
}

template <int kind>
std::unique_ptr<Page> userPage (const PageContext& c)
{
    return std::make_unique<RoutUser> (c, kind);
}

// One tab: its title, the factory that builds its page once, and the base name of its picture
// pair.
struct RoutingTab
{
    const char* title;
    Maker make;
    const char* icon; // the tab's picture pair (ImageNames::routingTabName)
};

// clang-format off
const RoutingTab routingTabs[RoutingModule::tabCount] = {
    { "Inputs",      gridPage<GridInputBlocks>,   ImageNames::routingTabInputs },
    { "AES50",       gridPage<GridAes50Blocks>,   ImageNames::routingTabGeneric },
    { " Card ",      gridPage<GridCardBlocks>,    ImageNames::routingTabCard },
    { "   XLR   ",   gridPage<GridXlrBlocks>,     ImageNames::routingTabXlr },
    { "Out 1-16",    gridPage<GridMainOutputs>,   ImageNames::routingTabGeneric },
    { "Out Delay",   [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<RoutDelay> (c); },
                                                  ImageNames::routingTabDelay },
    { "Aux Out",     gridPage<GridAuxOutputs>,    ImageNames::routingTabGeneric },
    { "Veloxa",      gridPage<GridVeloxaOutputs>, ImageNames::routingTabGeneric },
    { "Sonex Setup", [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<RoutSonexSetup> (c); },
                                                  ImageNames::routingTabSonex },
    { "User In",     userPage<GridUserInOverview>,  ImageNames::routingTabInputs },
    { "User Out",    userPage<GridUserOutOverview>, ImageNames::routingTabGeneric },
};

// The console's routing pages "HOME", "AES50A", "AES50B", "CARDOUT", "XLROUT", "ANAOUT",
// "AUXOUT", "TesselOUT", "USER" by tab: both AES50 ports share a tab, user routing opens on
// its inputs.
constexpr int consolePageTabs[] = { 0, 1, 1, 2, 3, 4, 6, 7, 9 };
// clang-format on
} // namespace

RoutingModule::RoutingModule (const PageContext& c) : TabbedModule (c, width, height)
{
    setName ("RoutingModule");
    setStepsWithShiftArrows (true);
    // Each tab gets two pictures, routingTabName with false and with true, built from the same
    // icon name.
    for (const auto& tab : routingTabs)
        addTab (tab.title, tab.make (c), getBuiltinImage (ImageNames::routingTabName (tab.icon, false).c_str()),
                getBuiltinImage (ImageNames::routingTabName (tab.icon, true).c_str()));
    // Tab 0 is selected before following starts, so a missing screen parameter leaves the Inputs
    // tab showing.
    selectTab (0);

    followConsolePage (c.console.stat != nullptr ? c.console.stat->pages[ScreenRoute] : nullptr, tabOfConsolePage);
}

std::unique_ptr<Page> RoutingModule::make (const PageContext& context)
{
    return std::make_unique<RoutingModule> (context);
}

int RoutingModule::tabOfConsolePage (int page) noexcept
{
    // Pages 0..8 map through the table, and anything else gives -1. For example, page 2 ("AES50B")
    // gives tab 1 and page 8 gives tab 9 ("User In"). No console page selects tabs 5, 8 or 10.
    return page >= 0 && page < (int) std::size (consolePageTabs) ? consolePageTabs[page] : -1;
}

void RoutingModule::tabChanged (int)
{
    // The reset is skipped when the local routing tree or its tap parameter is missing.
    if (auto* tap = local().routing != nullptr ? local().routing->routtapsel : nullptr)
        tap->setValue (0);
}
