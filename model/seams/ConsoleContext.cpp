#include "model/seams/ConsoleContext.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cgrpmap.h"
#include "model/seams/ConsoleConnection.h"
#include "model/local/Clocal.h"
#include "model/console/Coutputs.h"
#include "model/console/Croot.h"
#include "model/local/LocalPageNodes.h"
#include "model/local/LocalSetupNodes.h"
#include "model/core/NodeRequests.h"
#include "model/seams/SurfaceFeedback.h"

namespace
{
// A DCA fader has the channel faders' 1024 steps.
constexpr int dcaFaderSteps = 1024;

// The program's own context: the process-wide trees and the installed control surface.
class ConsoleTreeContext : public ConsoleContext
{
public:
    // The link's own connected flag, the one every sender tests, so the nodes and the
    // mixer rules never disagree about whether a console is there.
    bool isConsoleConnected() const override { return isConsoleLinkConnected(); }

    void requestNodeText (const char* address) override
    {
        // The local text shows the latest request; the queue keeps every one of them, so a
        // second unit changing type before the next pass does not push the first one out.
        queueNodeRequest (address);
        if (auto* local = gLocalRoot; local != nullptr && local->nodereqeuest != nullptr)
            local->nodereqeuest->parseText (address);
    }

    void nodeTextBrought (const std::string& address) override
    {
        dropNodeRequest (address);
        // The local text may still hold it, not yet taken into the queue by the next pass.
        if (auto* local = gLocalRoot; local != nullptr && local->nodereqeuest != nullptr && local->nodereqeuest->textCopy() == address)
            local->nodereqeuest->parseText ("", 0);
    }

    int stripDcaMask (int s) const override
    {
        const auto* strip = stripOf (gConsoleRoot, s);
        return strip != nullptr && strip->grp != nullptr && strip->grp->dca != nullptr ? strip->grp->dca->getValue() : 0;
    }

    void rerunStripMix (int s) override
    {
        if (auto* strip = stripOf (gConsoleRoot, s); strip != nullptr && strip->mix != nullptr)
            strip->mix->changed();
    }

    int stripSource (int s) const override
    {
        const auto* strip = stripOf (gConsoleRoot, s);
        return strip != nullptr && strip->config != nullptr && strip->config->source != nullptr
                   ? strip->config->source->getValue()
                   : 0;
    }

    void rerunStripPreamp (int s) override
    {
        if (auto* strip = stripOf (gConsoleRoot, s); strip != nullptr && strip->preamp != nullptr)
            strip->preamp->changed();
    }

    int outputSource (OutputGroup group, int number) const override
    {
        // Output indexes: main 0-15, aux 16-21, the personal-monitoring ("tessel") outputs 22-37.
        const int first[] = { 0, 22, 16 };
        const int count[] = { 16, 16, 6 };
        auto* root = gConsoleRoot;
        if (root == nullptr || number < 0 || number >= count[group])
            return -1;
        const auto* output = root->outputs[first[group] + number];
        return output != nullptr && output->src != nullptr ? output->src->getValue() : -1;
    }

    void dcaChanged (int dca, int on, int fader) override
    {
        auto& surface = getSurfaceFeedback();
        const int channel = Croot::stripCount + dca;
        if (remoteOn() && surface.stripOfChannel (channel) >= 0)
        {
            surface.showMute (channel, on == 1);
            surface.moveFader (channel, { fader, dcaFaderSteps });
        }
    }

    void fxParamChanged (int unit, int param, int offsetFromMin, int steps) override
    {
        auto& surface = getSurfaceFeedback();
        auto* local = gLocalRoot;
        if (local == nullptr || local->midi == nullptr || ! surface.hasLocalTree() || ! remoteOn())
            return;
        if (local->midi->effect->getValue() == unit + 1)
            surface.showFxParam (param, offsetFromMin, steps);
    }

    void fxTypeChanged (int) override { getSurfaceFeedback().applyEncoderMode(); }

private:
    static bool remoteOn()
    {
        auto* root = gConsoleRoot;
        return root != nullptr && root->remoteOn();
    }
};

ConsoleTreeContext treeContext;
} // namespace

constinit InstalledSeam<ConsoleContext> consoleContextSeam { treeContext };
