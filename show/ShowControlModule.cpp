#include "show/ShowControlModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "show/CuePage.h"
#include "show/EntryPage.h"
#include "show/SceneSafes.h"
#include "show/ScenesMidi.h"

namespace
{
constexpr int networkConnected = 2;

using Maker = std::unique_ptr<Page> (*) (const PageContext&);

struct ShowTab
{
    const char* name;
    int icon; // ImageNames::showTabIcons
    Maker make;
    bool needsConsole = false; // offered only while a console is connected (after the others)
};

template <typename PageType, auto... arguments>
std::unique_ptr<Page> makePage (const PageContext& c)
{
    return std::make_unique<PageType> (c, arguments...);
}

// clang-format off
constexpr ShowTab showTabs[] = {
    { "Cues",           0, makePage<CuePage, false> },
    { "Scenes",         0, makePage<EntryPage, EntryKind::scene, false> },
    { "Snippets",       0, makePage<EntryPage, EntryKind::snippet, false> },
    { "Mixer Safes",    1, makePage<SceneSafes> },
    { "Mixer Cues",     2, makePage<CuePage, true>,                          true },
    { "Mixer Scenes",   3, makePage<EntryPage, EntryKind::scene, true>,      true },
    { "Mixer Snippets", 4, makePage<EntryPage, EntryKind::snippet, true>,    true },
    { "Midi",           5, makePage<ScenesMidi>,                             true },
};

// The console's show pages "HOME", "SCENES", "BITS", "PARSAFE", "CHNSAFE" and "MIDI" by tab.
constexpr int consolePageTabs[] = { 4, 5, 6, 3, 3, 7 };
// clang-format on

/** The tabs before the first of the console's; -1 when one of the others comes after it. */
constexpr int countOfflineTabs()
{
    const int all = (int) std::size (showTabs);
    int count = 0;
    while (count < all && ! showTabs[count].needsConsole)
        ++count;
    for (int i = count; i < all; ++i)
        if (! showTabs[i].needsConsole)
            return -1;
    return count;
}
static_assert (countOfflineTabs() == ShowControlModule::firstConsoleTab, "the console's tabs follow the others");

} // namespace

ShowControlModule::ShowControlModule (const PageContext& context) : TabbedModule (context)
{
    for (const auto& tab : showTabs)
        addTab (tab.name, tab.make (context), getBuiltinImage (ImageNames::showTabIconName (tab.icon, false).c_str()),
                getBuiltinImage (ImageNames::showTabIconName (tab.icon, true).c_str()));

    setStepsWithShiftArrows (true);
    writeOnChange ({ "local/setup/network/status" }, [this] { connectionChanged (false); });
    connectionChanged (true);
    // The console's selection is known only once it reports it, after the connection.
    writeOnChange ({ "/-prefs/show_control", static_cast<Cnode*> (console().guiprefs->show_control[0]) }, [this] {
        if (! tabPicked)
            showStartTab();
    });

    // Only a connected console's show pages choose the tab.
    followConsolePage (console().stat != nullptr ? console().stat->pages[ScreenScene] : nullptr, [this] (int page) {
        return connected() && page >= 0 && page < (int) std::size (consolePageTabs) ? consolePageTabs[page] : -1;
    });
}

int ShowControlModule::offlineTabCount() { return countOfflineTabs(); }

std::unique_ptr<Page> ShowControlModule::make (const PageContext& context)
{
    return std::make_unique<ShowControlModule> (context);
}

bool ShowControlModule::connected() const
{
    auto* setup = local().setup;
    return setup != nullptr && setup->network != nullptr && valueOr (setup->network->status) == networkConnected;
}

int ShowControlModule::startTab() const
{
    // The list the show-control selection steps: the editor's cues, scenes or snippets, or the
    // console's (its tabs follow the editor's in the same order) when it is chosen and connected.
    const int selection = valueOr (console().guiprefs->show_control[0]);
    if (selection <= 2)
        return selection;
    return valueOr (console().prefs->show_control) + (connected() ? firstConsoleTab : 0);
}

void ShowControlModule::connectionChanged (bool building)
{
    // The tabs are offered and the start tab chosen as the module is built and again whenever a
    // console comes or goes; any other change of the network's status leaves the tab alone.
    const int count = connected() ? getTabCount() : offlineTabCount();
    if (! building && count == getTabsShown())
        return;
    setTabsShown (count);
    tabPicked = false;
    showStartTab();
}

void ShowControlModule::showStartTab()
{
    const int start = juce::jlimit (0, getTabsShown() - 1, startTab());
    setCurrentTab (start, false);
    local().scenes->tabidx->setValue (start);
}

void ShowControlModule::tabChanged (int index)
{
    tabPicked = true;
    // Switching pages ends the marking of several entries.
    local().scenes->select->setValue (0);
    local().scenes->tabidx->setValue (index);
}
