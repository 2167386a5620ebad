#include "model/seams/ConsoleContext.h"

#include "model/console/Croot.h"
#include "model/core/NodeRequests.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/seams/ConsoleConnection.h"
#include "model/seams/SurfaceFeedback.h"

namespace
{
// A DCA fader has the channel faders' 1024 steps.
constexpr int dcaFaderSteps = 1024;

ProgramConsoleContext programContext;

bool remoteOn (const Croot* console) { return console != nullptr && console->remoteOn(); }

Cparam* requestTextOf (const Croot* console)
{
    auto* local = console != nullptr ? console->localTree() : nullptr;
    return local != nullptr ? local->nodereqeuest : nullptr;
}
} // namespace

constinit InstalledSeam<ConsoleContext> consoleContextSeam { programContext };

// The link's own connected flag, the one every sender tests, so the nodes and the mixer
// rules never disagree about whether a console is there.
bool ProgramConsoleContext::isConsoleConnected() const { return isConsoleLinkConnected(); }

void ProgramConsoleContext::requestNodeText (Croot* console, const char* address)
{
    // The local text shows the latest request; the queue keeps every one of them, so a
    // second unit changing type before the next pass does not push the first one out.
    queueNodeRequest (address);
    if (auto* text = requestTextOf (console))
        text->parseText (address);
}

void ProgramConsoleContext::nodeTextBrought (const Cnode& base, const std::string& address)
{
    dropNodeRequest (address);
    // The local text may still hold it, not yet taken into the queue by the next pass.
    if (auto* text = requestTextOf (Croot::rootOf (&base)); text != nullptr && text->textCopy() == address)
        text->parseText ("", 0);
}

void ProgramConsoleContext::dcaChanged (const Croot* console, int dca, int on, int fader)
{
    auto& surface = getSurfaceFeedback();
    const int channel = Croot::stripCount + dca;
    if (remoteOn (console) && surface.stripOfChannel (channel) >= 0)
    {
        surface.showMute (*console, channel, on == 1);
        surface.moveFader (channel, { fader, dcaFaderSteps });
    }
}

void ProgramConsoleContext::fxParamChanged (const Croot* console, int unit, int param, int offsetFromMin, int steps)
{
    auto& surface = getSurfaceFeedback();
    auto* local = console != nullptr ? console->localTree() : nullptr;
    if (local == nullptr || local->midi == nullptr || ! surface.hasLocalTree() || ! remoteOn (console))
        return;
    if (local->midi->effect->getValue() == unit + 1)
        surface.showFxParam (*console, param, offsetFromMin, steps);
}

void ProgramConsoleContext::fxTypeChanged (int) { getSurfaceFeedback().applyEncoderMode(); }
