// Follows the console's own screen: when the console shows one of its pages, the editor
// opens the matching tool window, and closes it again when the console returns to the
// channel screen. Also the two page changes that open something of their own (the
// analyser, the effects tab).
#pragma once

#include "controls/pages/PageActions.h"
#include "model/core/ChangeRecord.h"

class Cstate;

/** The console screen (1..10) whose window was opened by following the console; 0 none.
    The tool windows' close buttons clear it too. */
extern int gFollowedScreenPage;

class ConsoleScreenFollower
{
public:
    explicit ConsoleScreenFollower (bool (*isConnected)());

    /** True when the record was one of the console's screen nodes and was acted on. */
    bool follow (const ChangeRecord& record, Cstate& stat, PageActions& actions);

    /** Whether a console screen has a tool window. */
    static bool hasWindow (int screen);

    static constexpr int analyserPage = 4; // the METER screen's RTA page
    static constexpr int effectsHomePage = 0;

private:
    void screenChanged (int screen, Cstate& stat, PageActions& actions);
    void pageChanged (int screen, int page, PageActions& actions);

    bool (*const isConnected)();
};
