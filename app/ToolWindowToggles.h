// What following the console's screen asks of the tool windows: open or close the window
// of a console screen, open the analyser, show the channel section's effects tab. The tool
// windows fill this in; until they exist nothing opens.
#pragma once

#include "model/settings/Cstate.h"

class ToolWindowToggles
{
public:
    virtual ~ToolWindowToggles() = default;

    /** Opens (true) or closes (false) the tool window of a console screen that has one. */
    virtual void showScreenWindow (ConsoleScreen screen, bool shouldShow) {}
    virtual void openRtaWindow() {}
    /** The channel section's tab by number (8 is "FX1 - 4"). */
    virtual void selectChannelTab (int tab) {}
};
