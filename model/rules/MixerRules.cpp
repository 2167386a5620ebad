#include "model/rules/MixerRules.h"

#include "model/routing/Aes50DeviceTable.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchautomix.h"
#include "model/console/Cchmix.h"
#include "model/settings/Cconfig.h"
#include "model/console/Cgrpmap.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleConnection.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/console/Croot.h"
#include "model/settings/Cstate.h"
#include "model/console/Curechelper.h"
#include "model/rules/SoloRules.h"
#include "model/rules/StereoLink.h"
#include "model/seams/SurfaceFeedback.h"

namespace
{
constexpr int muteGroupCount = 6;
constexpr int inputBlockCount = 5;

thread_local bool rulesRunning = false;

void notify (Cnode* node)
{
    if (node != nullptr)
        node->changed();
}

void notifyMixOfStrips (Croot& root, int first, int end)
{
    for (int s = first; s < end; ++s)
        if (root.strips[s] != nullptr)
            notify (root.strips[s]->mix);
}

// The surface's "any solo" LED follows key solo and the 80 solo switches.
void showSoloSwitch (const Croot& root, const Cparam& p)
{
    const int s = p.getIndex();
    if (! root.remoteOn() || root.stat == nullptr || s < 0 || s >= soloSwitchCount || root.stat->solosw[s] != &p)
        return;

    auto& surface = getSurfaceFeedback();
    surface.showSolo (s, p.getValue() == 1);

    bool anySolo = isSwitchOn (root.stat->keysolo);
    for (int i = 0; i < soloSwitchCount && ! anySolo; ++i)
        anySolo = isSwitchOn (root.stat->solosw[i]);
    if (surface.isEnabled())
        surface.showAnySolo (anySolo);
}

void followSurfaceMode (Clocal* local, const Cparam& p)
{
    auto* midi = local != nullptr ? local->midi : nullptr;
    if (midi == nullptr || p.getParent() != midi)
        return;

    auto& surface = getSurfaceFeedback();
    if (&p == midi->channel)
    {
        if (surface.isEnabled())
        {
            midi->effect->setValue (0);
            if (midi->encoder->getValue() != 0)
                midi->encoder->setValue (2);
            surface.refreshStrips();
        }
    }
    else if (surface.isEnabled())
    {
        surface.refreshFxParams();
    }

    if (&p == midi->par2fdr && surface.isEnabled())
    {
        const bool flipped = midi->par2fdr->getValue() == 1;
        surface.showFlip (flipped);
        if (midi->par2fdr->getValue() == 0)
        {
            surface.forgetFaderPositions();
            surface.refreshStrips();
            surface.refreshFxParams();
        }
    }
}

void runCategoryRules (Croot& root, Clocal* local, int category, Cparam& p)
{
    switch (category)
    {
        case KindLinkConfig:
            applyLinkConfig (root, p.getIndex(), p.getValue());
            break;
        case KindMono:
            // The strips' displays depend on the panning mode.
            notifyMixOfStrips (root, 0, StripIndex::firstMatrix);
            notify (root.strips[StripIndex::mainSt]->mix);
            break;
        case KindOscillator:
            if (root.config != nullptr)
                notify (root.config->osc);
            break;
        case KindAes50State:
            if (p.getIndex() == 0 || p.getIndex() == 1)
            {
                // The stage-box kinds are the console's own report: nothing they derive is
                // sent back to it.
                const IncomingChangeScope fromConsole;
                decodeAes50Devices (root, p.getIndex());
            }
            break;
        case KindSoloSwitch:
            showSoloSwitch (root, p);
            break;
        case KindMidi:
            followSurfaceMode (local, p);
            break;
        default:
            break;
    }
}

void runParameterRules (const Croot& root, Clocal* localTree, int category, Cparam& p)
{
    if (&p == root.selidx)
    {
        if (root.remoteOn())
        {
            auto& surface = getSurfaceFeedback();
            surface.setSelectedChannel (root.selectedStrip());
            if (root.sendsOnFaderValue() == 1)
                surface.refreshBank();
        }
    }
    else if (&p == root.sendsonfader)
    {
        if (root.remoteOn())
            getSurfaceFeedback().refreshBank();
    }
    else if (category == KindGroup && root.urec != nullptr && localTree != nullptr && localTree->urec != nullptr)
    {
        auto& local = *localTree->urec;
        if (&p == root.urec->sessionpos)
        {
            local.session->setValue (p.getValue());
            local.marker->repostValue();
        }
        else if (&p == root.urec->markerpos)
        {
            local.marker->setValue (p.getValue());
        }
    }
}

// Switching a mute group mutes its members; switching it off unmutes only the members that
// no other active group still holds. With hard mute the console mutes without touching
// mix/on, so only the displays change.
void applyMuteGroup (Croot& root, int group, const Cparam& p)
{
    if (group < 0 || group >= muteGroupCount || root.config == nullptr || root.config->mute[group] != &p)
        return;

    if (isSwitchOn (root.hardmute))
    {
        notifyMixOfStrips (root, 0, Croot::stripCount);
        return;
    }

    int activeGroups = 0;
    for (int g = 0; g < muteGroupCount; ++g)
        if (isSwitchOn (root.config->mute[g]))
            activeGroups |= 1 << g;

    const int bit = 1 << group;
    const bool nowOn = p.getValue() == 1;
    for (auto* strip : root.strips)
    {
        if (strip == nullptr || strip->grp == nullptr || strip->mix == nullptr)
            continue;
        const int mask = strip->grp->mute->getValue();
        if ((mask & bit) == 0)
            continue;
        if (nowOn)
            strip->mix->on->setValue (0);
        else if ((mask & activeGroups) == 0)
            strip->mix->on->setValue (1);
    }
}

void emulateConsole (Croot& root, int category, int index, Cparam& p)
{
    if (category == KindLink)
    {
        if (index >= 0 && index < StripIndex::mainSt && (index & 1) == 0 && root.strips[index]->link == &p)
            linkChannelPair (root, index);
        propagateLinkedChange (root, index, category, &p);
        return;
    }

    propagateLinkedChange (root, index, category, &p);
    if (category == KindAutomixEnable)
    {
        for (int s = 0; s < 8; ++s)
            notify (root.strips[s]->automix);
    }
    else if (category == KindMuteGroups)
    {
        applyMuteGroup (root, index, p);
    }

    if (&p == root.hardmute || &p == root.dcamute)
    {
        notifyMixOfStrips (root, 0, Croot::stripCount);
    }
    else if (root.config != nullptr && &p == root.config->routswitch)
    {
        // The other bank of input blocks now feeds the channels: whatever shows them redraws.
        const int first = p.getValue() == 1 ? playBankOffset : 0;
        for (int j = 0; j < inputBlockCount; ++j)
            if (auto* block = root.config->blocks[first + j])
            {
                block->changed();
                block->repostValue();
            }
    }
}

struct RunningFlag
{
    RunningFlag() { rulesRunning = true; }
    ~RunningFlag() { rulesRunning = false; }
};

// The parameter a record reports changed; null for a record that is no change ('N') or
// carries no parameter.
Cparam* changedParam (const ChangeRecord& record)
{
    if (record.kind != ChangeLocal)
        return nullptr;
    auto* node = static_cast<Cnode*> (record.pointer);
    return node != nullptr && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
}

// A tree's rules take a change of that tree or of its Local tree, never another tree's.
bool isOfTrees (const Cparam& p, const Croot& console, const Clocal* local)
{
    const auto* top = p.treeTop();
    return top == &console || (local != nullptr && top == local);
}
} // namespace

bool changeHook (const ChangeRecord& record)
{
    auto* p = changedParam (record);
    if (p == nullptr)
        return false;

    // The rules of the tree the parameter is in, with that tree's own Local tree; a Local
    // tree's change runs the rules of the console tree that names it (its surface mode is the
    // one rule it takes part in). A parameter of no tree runs none: it is a card input's head
    // amplifier, which the editor never controls, so no linked gain follows it.
    auto* console = Croot::consoleOf (p);
    if (console == nullptr)
        return false;
    auto* local = dynamic_cast<Clocal*> (p->treeTop());
    return changeHook (*console, local != nullptr ? local : console->localTree(), record);
}

bool changeHook (Croot& console, Clocal* local, const ChangeRecord& record)
{
    auto* changed = changedParam (record);
    if (changed == nullptr || rulesRunning || ! isOfTrees (*changed, console, local))
        return false;

    const RunningFlag running;
    auto& p = *changed;
    const int category = record.category;
    const int index = record.index;

    runCategoryRules (console, local, category, p);
    runParameterRules (console, local, category, p);
    onStateChange (console, local, category, index, &p);

    if (! isConsoleLinkConnected())
        emulateConsole (console, category, index, p);
    return false;
}
