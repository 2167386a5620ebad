// The direct sends of parameters: one node at once, the solo switches and the console clock.
#include "link/ConsoleCommands.h"
#include "link/LinkModel.h"
#include "link/SubscriptionTables.h"
#include "link/UdpConnection.h"
#include "model/console/Caction.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"

#include <juce_core/juce_core.h>

#include <cstdio>

namespace
{
/** Builds the parameter's message in the caller's own buffer and sends it; false when
    nothing was sent. */
bool sendParam (Cparam* param)
{
    if (param == nullptr || ! isConsoleConnected())
        return false;
    char buffer[Cparam::oscBufferSize];
    const int length = param->buildOscMessage (buffer);
    if (length <= 0)
        return false;
    sendIfConnected (buffer, length);
    return true;
}
} // namespace

void sendNodeNow (Cparam* param)
{
    if (sendParam (param))
        pauseAfterDirectSend (1);
}

void sendSoloSwitches (const Croot& console)
{
    auto* stat = console.stat;
    for (int i = 0; i < soloSwitchCount; ++i)
    {
        if (! isConsoleConnected())
            return;
        if (sendParam (stat != nullptr ? stat->solosw[i] : nullptr))
            pauseAfterDirectSend (1);
    }
}

void sendConsoleClock (Croot& console)
{
    if (! isConsoleConnected() || console.action == nullptr)
        return;

    const auto t = juce::Time::getCurrentTime();
    char text[32];
    std::snprintf (text, sizeof (text), "%04d%02d%02d%02d%02d%02d", t.getYear(), t.getMonth() + 1, t.getDayOfMonth(),
                   t.getHours(), t.getMinutes(), t.getSeconds());
    auto* setclock = console.action->setclock;
    setParamText (setclock, text, (int) sizeof (text));
    sendNodeNow (setclock);
}
