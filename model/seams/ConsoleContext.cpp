#include "model/seams/ConsoleContext.h"

#include "model/console/Croot.h"
#include "model/core/NodeRequests.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/seams/ConsoleConnection.h"
#include "model/seams/SurfaceFeedback.h"

#include <memory>

namespace
{
// A DCA fader has the channel faders' 1024 steps.
constexpr int dcaFaderSteps = 1024;

ConsoleTreeContext noTrees { nullptr, nullptr };
std::unique_ptr<ConsoleTreeContext> installedTrees;
} // namespace

constinit InstalledSeam<ConsoleContext> consoleContextSeam { noTrees };

// The link's own connected flag, the one every sender tests, so the nodes and the mixer
// rules never disagree about whether a console is there.
bool ConsoleTreeContext::isConsoleConnected() const { return isConsoleLinkConnected(); }

void ConsoleTreeContext::requestNodeText (const char* address)
{
    // The local text shows the latest request; the queue keeps every one of them, so a
    // second unit changing type before the next pass does not push the first one out.
    queueNodeRequest (address);
    if (local != nullptr && local->nodereqeuest != nullptr)
        local->nodereqeuest->parseText (address);
}

void ConsoleTreeContext::nodeTextBrought (const std::string& address)
{
    dropNodeRequest (address);
    // The local text may still hold it, not yet taken into the queue by the next pass.
    if (local != nullptr && local->nodereqeuest != nullptr && local->nodereqeuest->textCopy() == address)
        local->nodereqeuest->parseText ("", 0);
}

void ConsoleTreeContext::dcaChanged (int dca, int on, int fader)
{
    auto& surface = getSurfaceFeedback();
    const int channel = Croot::stripCount + dca;
    if (remoteOn() && surface.stripOfChannel (channel) >= 0)
    {
        surface.showMute (channel, on == 1);
        surface.moveFader (channel, { fader, dcaFaderSteps });
    }
}

void ConsoleTreeContext::fxParamChanged (int unit, int param, int offsetFromMin, int steps)
{
    auto& surface = getSurfaceFeedback();
    if (local == nullptr || local->midi == nullptr || ! surface.hasLocalTree() || ! remoteOn())
        return;
    if (local->midi->effect->getValue() == unit + 1)
        surface.showFxParam (param, offsetFromMin, steps);
}

void ConsoleTreeContext::fxTypeChanged (int) { getSurfaceFeedback().applyEncoderMode(); }

bool ConsoleTreeContext::remoteOn() const { return console != nullptr && console->remoteOn(); }

void installConsoleTrees (Croot& console, Clocal& local)
{
    auto next = std::make_unique<ConsoleTreeContext> (&console, &local);
    consoleContextSeam.install (next.get());
    installedTrees = std::move (next);
}

void uninstallConsoleTrees()
{
    consoleContextSeam.release (installedTrees.get());
    installedTrees.reset();
}
