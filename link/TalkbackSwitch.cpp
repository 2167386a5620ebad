/*
 * Applies a talk key to talkback A or B. With the latch set, a press toggles between 0 and the
 * enable value. Without it, a press sets the enable value and a release sets 0.
 */
#include "link/TalkbackSwitch.h"

#include "link/ConsoleCommands.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cconfig.h"
#include "model/settings/ConfigSections.h"
#include "model/settings/Cstate.h"

void setTalkbackFromButton (Croot& console, int which, bool pressed)
{
    if (which < 0 || which > 1 || console.stat == nullptr || console.config == nullptr || console.config->talk == nullptr)
        return;

    auto* talk = which == 0 ? console.stat->talkA : console.stat->talkB;
    const auto& path = *console.config->talk;
    const bool on = talk->getValue() != 0;
    const int enabled = path.enable->getValue() != 0 ? 1 : 0;
    const bool latched = path.latch[which]->getValue() != 0;

    int next = talk->getValue();
    if (pressed)
        next = latched ? (on ? 0 : enabled) : enabled;
    else if (! latched)
        next = 0;

    talk->setValue (next);
    sendNodeNow (talk);
}
