/*
 * Turns the console's screen and page records into window actions. follow picks out local records
 * for the screen node or a page node. screenChanged opens the tool window of the new screen and
 * remembers it in gFollowedScreenPage, and a return to CHAN closes the remembered one. pageChanged
 * opens the analyser or the effects tab for two particular pages.
 */
#include "app/ConsoleScreenFollower.h"

#include "app/windows/ToolWindowSpec.h"
#include "controls/pages/ChannelTabId.h"
#include "model/core/Cparam.h"
#include "model/core/NodeKind.h"
#include "model/settings/Cstate.h"

int gFollowedScreenPage = 0;

namespace
{
// The screens that have a tool window; CHAN, FX and LOCK have none.
constexpr bool screenHasWindow[screenCount] = {
    false, // CHAN
    true,  // METER
    true,  // ROUTE
    true,  // SETUP
    true,  // LIB
    false, // FX
    true,  // MON
    true,  // USB
    true,  // SCENE
    true,  // ASSIGN
    false, // LOCK
};

void showScreenWindow (PageActions& actions, int screen, bool shouldShow)
{
    const auto id = toolWindowOfScreen (screen);
    if (id == ToolWindowId::count)
        return;
    if (shouldShow)
        actions.showWindow (id);
    else
        actions.closeWindow (id);
}
} // namespace

ConsoleScreenFollower::ConsoleScreenFollower (bool (*connectedTest)())
    : isConnected (connectedTest)
{
}

bool ConsoleScreenFollower::hasWindow (int screen)
{
    return screen >= 0 && screen < screenCount && screenHasWindow[screen];
}

bool ConsoleScreenFollower::follow (const ChangeRecord& record, Cstate& stat, PageActions& actions)
{
    if (record.kind != ChangeLocal || record.pointer == nullptr)
        return false;

    if (record.pointer == stat.screen)
    {
        screenChanged (stat.screen->getValue(), stat, actions);
        return true;
    }
    if (record.category == KindScreenPage && record.index < screenCount && record.pointer == stat.pages[record.index])
    {
        pageChanged (record.index, stat.pages[record.index]->getValue(), actions);
        return true;
    }
    return false;
}

void ConsoleScreenFollower::screenChanged (int screen, Cstate& stat, PageActions& actions)
{
    // ROUTE (2) opens the ROUTE window and remembers 2; the next CHAN closes it and resets to 0.
    // Only the last followed screen is remembered, so METER then ROUTE leaves the METER window
    // open.
    if (gFollowedScreenPage != 0 && screen == ScreenChan)
    {
        const int followed = gFollowedScreenPage;
        gFollowedScreenPage = 0;
        if (hasWindow (followed))
            showScreenWindow (actions, followed, false);
        return;
    }

    // The METER screen on its RTA page opens the analyser (through its page), not the meters.
    const bool meterOnAnalyser = screen == ScreenMeter && stat.pages[ScreenMeter] != nullptr
                                 && stat.pages[ScreenMeter]->getValue() == analyserPage;
    if (hasWindow (screen) && ! meterOnAnalyser)
        showScreenWindow (actions, screen, true);

    if (screen < 0 || screen >= screenCount)
        return;
    gFollowedScreenPage = screen;
    // Reposting the page value sends the current page through follow as well, which is how METER
    // on its RTA page reaches the analyser after being passed over above.
    if (auto* page = stat.pages[screen])
        page->repostValue();
}

void ConsoleScreenFollower::pageChanged (int screen, int page, PageActions& actions)
{
    // The analyser opens only while connected; a null connection test counts as not connected.
    if (screen == ScreenMeter && page == analyserPage && isConnected != nullptr && isConnected())
        actions.showWindow (ToolWindowId::rta);
    else if (screen == ScreenFx && page == effectsHomePage)
        actions.showChannelTab (ChannelTab::fx1to4);
}
