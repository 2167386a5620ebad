#include "show/ShowControlModule.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "show/CuePage.h"
#include "show/EntryPage.h"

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

// clang-format off
const ShowTab showTabs[] = {
    { "Cues",           0, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<CuePage> (c, false); } },
    { "Scenes",         0, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<EntryPage> (c, EntryKind::scene, false); } },
    { "Snippets",       0, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<EntryPage> (c, EntryKind::snippet, false); } },
    { "Mixer Cues",     2, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<CuePage> (c, true); }, true },
    { "Mixer Scenes",   3, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<EntryPage> (c, EntryKind::scene, true); }, true },
    { "Mixer Snippets", 4, [] (const PageContext& c) -> std::unique_ptr<Page> { return std::make_unique<EntryPage> (c, EntryKind::snippet, true); }, true },
};
// clang-format on

int valueOf (const Cparam* p, int fallback = 0) { return p != nullptr ? p->getValue() : fallback; }
} // namespace

ShowControlModule::ShowControlModule (const PageContext& context) : TabbedModule (context)
{
    for (const auto& tab : showTabs)
        addTab (tab.name, tab.make (context), getBuiltinImage (ImageNames::showTabIconName (tab.icon, false).c_str()),
                getBuiltinImage (ImageNames::showTabIconName (tab.icon, true).c_str()));

    setStepsWithShiftArrows (true);
    watch ({ "local/setup/network/status" }, [this] { connectionChanged(); });
    connectionChanged();
}

int ShowControlModule::offlineTabCount()
{
    int count = 0;
    for (const auto& tab : showTabs)
        count += tab.needsConsole ? 0 : 1;
    return count;
}

std::unique_ptr<Page> ShowControlModule::make (const PageContext& context)
{
    return std::make_unique<ShowControlModule> (context);
}

bool ShowControlModule::connected() const
{
    auto* setup = local().setup;
    return setup != nullptr && setup->network != nullptr && valueOf (setup->network->status) == networkConnected;
}

int ShowControlModule::startTab() const
{
    // The list the show-control selection steps: the editor's cues, scenes or snippets, or the
    // console's when it is chosen and connected.
    const int selection = valueOf (console().guiprefs->show_control[0]);
    if (selection <= 2)
        return selection;
    return valueOf (console().prefs->show_control) + (connected() ? offlineTabCount() : 0);
}

void ShowControlModule::connectionChanged()
{
    const int count = connected() ? getTabCount() : offlineTabCount();
    if (count == getTabsShown() && getCurrentTab() >= 0)
        return;
    setTabsShown (count);
    const int start = juce::jlimit (0, getTabsShown() - 1, startTab());
    setCurrentTab (start, false);
    local().scenes->tabidx->setValue (start);
}

void ShowControlModule::tabChanged (int index)
{
    // Switching pages ends the marking of several entries.
    local().scenes->select->setValue (0);
    local().scenes->tabidx->setValue (index);
}
