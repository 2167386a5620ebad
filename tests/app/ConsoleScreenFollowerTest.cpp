// Following the console's screen: a screen with a tool window opens it and is remembered,
// the channel screen closes only what following opened, and the two pages that open
// something of their own do so only where they should.
#include "app/ConsoleScreenFollower.h"
#include "app/windows/ToolWindowSpec.h"
#include "model/core/Cparam.h"
#include "model/core/NodeKind.h"
#include "model/settings/Cstate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/** Notes each window by the console screen it stands for. */
struct RecordingWindows : PageActions
{
    // The analyser shows as "rta" and every other window as the console screen its spec names, so
    // "open 3" is the window that stands for screen 3.
    void showWindow (ToolWindowId id) override
    {
        log.push_back (id == ToolWindowId::rta ? "rta" : "open " + std::to_string (toolWindowSpec (id).consoleScreen));
    }
    void closeWindow (ToolWindowId id) override { log.push_back ("close " + std::to_string (toolWindowSpec (id).consoleScreen)); }
    // The channel tab is logged by its number, so the effects tab appears as "tab 8".
    void showChannelTab (ChannelTab::Tab tab) override { log.push_back ("tab " + std::to_string (tab)); }
    std::vector<std::string> log;
};

// The follower reads the connection state through isConnected, so a test changes this flag to make
// the console count as connected or not.
bool connected = false;
bool isConnected() { return connected; }

class ScreenFollowing : public ::testing::Test
{
protected:
    // gFollowedScreenPage and the connection flag are globals that outlive a test, so both are
    // reset before each test.
    void SetUp() override
    {
        gFollowedScreenPage = 0;
        connected = false;
        stat.buildPaths();
    }

    // The screen parameter is set first and then handed to the follower inside a local screen
    // change record, just as a change from the console would arrive.
    void showScreen (int screen)
    {
        stat.screen->setValue (screen);
        follower.follow ({ ChangeLocal, KindScreen, 0, stat.screen }, stat, windows);
    }
    // The record's index is the screen number, which picks the page parameter of that screen.
    void showPage (int screen, int page)
    {
        stat.pages[screen]->setValue (page);
        follower.follow ({ ChangeLocal, KindScreenPage, (uint16_t) screen, stat.pages[screen] }, stat, windows);
    }

    Cstate stat;
    RecordingWindows windows;
    ConsoleScreenFollower follower { &isConnected };
};

// Meter and setup each open their window, and the channel screen then closes only the remembered
// setup window (3), leaving the meters open, and sets the remembered page back to 0.
TEST_F (ScreenFollowing, MeterThenSetupThenChannelClosesOnlySetup)
{
    showScreen (ScreenMeter);
    showScreen (ScreenSetup);
    EXPECT_EQ (gFollowedScreenPage, (int) ScreenSetup);
    showScreen (ScreenChan);

    EXPECT_EQ (windows.log, (std::vector<std::string> { "open 1", "open 3", "close 3" }));
    EXPECT_EQ (gFollowedScreenPage, 0);
}

// Screens with no window are still remembered, yet returning to the channel screen then has
// nothing to close.
TEST_F (ScreenFollowing, ScreensWithoutAWindowOpenNothingButAreRemembered)
{
    for (int screen : { (int) ScreenFx, (int) ScreenLock })
        showScreen (screen);
    EXPECT_TRUE (windows.log.empty());
    EXPECT_EQ (gFollowedScreenPage, (int) ScreenLock);
    showScreen (ScreenChan);
    EXPECT_TRUE (windows.log.empty());
}

// While disconnected the analyser page opens nothing; once connected it opens the analyser.
TEST_F (ScreenFollowing, TheAnalyserPageOpensTheAnalyserOnlyWhileConnected)
{
    showPage (ScreenMeter, ConsoleScreenFollower::analyserPage);
    EXPECT_TRUE (windows.log.empty());

    connected = true;
    showPage (ScreenMeter, ConsoleScreenFollower::analyserPage);
    showScreen (ScreenMeter); // on its analyser page the meter screen does not open the meters
    EXPECT_EQ (windows.log, (std::vector<std::string> { "rta" }));
}

TEST_F (ScreenFollowing, TheEffectsHomePageShowsTheChannelSectionsEffectsTab)
{
    // Page 1 of the effects screen shows nothing; only the effects home page switches the channel
    // section's tab.
    showPage (ScreenFx, 1);
    showPage (ScreenFx, ConsoleScreenFollower::effectsHomePage);
    EXPECT_EQ (windows.log, (std::vector<std::string> { "tab 8" }));
}

TEST_F (ScreenFollowing, OtherRecordsAreNotTheFollowersBusiness)
{
    // follow returns false, and does nothing, for a screen record about some other parameter, for
    // a meter record, and for a page record whose index is 40.
    EXPECT_FALSE (follower.follow ({ ChangeLocal, KindScreen, 0, stat.mutegrp }, stat, windows));
    EXPECT_FALSE (follower.follow ({ ChangeMeters, 1, 5, nullptr }, stat, windows));
    EXPECT_FALSE (follower.follow ({ ChangeLocal, KindScreenPage, 40, stat.pages[0] }, stat, windows));
    EXPECT_TRUE (windows.log.empty());
}

} // namespace
