// The desk's strip pairs (see StripPairs.h).
#include "surface/StripPairs.h"

#include "controls/meters/MeterBankWords.h"
#include "controls/pages/PageActions.h"
#include "controls/pages/PageContext.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/NodeKind.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"

namespace
{
constexpr int automixStrips = 8;
constexpr int busSendCount = 16;
} // namespace

StripPairs::StripPairs (juce::Component& holderComponent, const PageContext& context)
    : holder (holderComponent), console (context.console), local (context.local), actions (context.actions)
{
}

StripPairs::~StripPairs() = default;

void StripPairs::make (int s, bool bind)
{
    if (add (s, false) && bind)
        this->bind (s);
}

bool StripPairs::add (int s, bool visible)
{
    if (! DeskStrips::isStrip (s) || exists (s))
        return false;
    upper[(size_t) s] = std::make_unique<MixerStrip> (console, local, s, &actions);
    lower[(size_t) s] = std::make_unique<ChannelStrip> (console, &local, s, &actions);
    for (juce::Component* half : { (juce::Component*) upper[(size_t) s].get(), (juce::Component*) lower[(size_t) s].get() })
    {
        half->setVisible (visible);
        holder.addChildComponent (*half);
    }
    return true;
}

void StripPairs::makeAll (bool bind)
{
    for (int s = 0; s < DeskStrips::count; ++s)
        make (s, bind);
}

void StripPairs::hideAll()
{
    for (int s = 0; s < DeskStrips::count; ++s)
        if (exists (s))
        {
            upper[(size_t) s]->setVisible (false);
            lower[(size_t) s]->setVisible (false);
        }
}

void StripPairs::bind (int s)
{
    if (! exists (s))
        return;
    lower[(size_t) s]->setChannel (s);
    upper[(size_t) s]->bind();
}

void StripPairs::bindAll()
{
    for (int s = 0; s < DeskStrips::count; ++s)
        bind (s);
}

// ---- meters ---------------------------------------------------------------------------

void StripPairs::feedMeterBank (int bank, std::span<const StripMeterRoute> routes)
{
    feedStripMeters (MeterBankWords (actions.meterBanks()), routes, bank, *this);
}

mFader* StripPairs::faderOf (int s)
{
    auto* strip = lowerOf (s);
    return strip != nullptr ? &strip->getFader() : nullptr;
}

gMeter* StripPairs::gateMeterOf (int s)
{
    auto* strip = upperOf (s);
    return strip != nullptr ? strip->getGateMeter() : nullptr;
}

gMeter* StripPairs::dynMeterOf (int s)
{
    auto* strip = upperOf (s);
    return strip != nullptr ? strip->getDynMeter() : nullptr;
}

// ---- records --------------------------------------------------------------------------

void StripPairs::updateStrip (int s, const ChangeRecord& record, bool withUpper, bool withLower)
{
    if (! exists (s))
        return;
    if (withUpper)
        upper[(size_t) s]->update (record);
    if (withLower)
        lower[(size_t) s]->update (record);
}

void StripPairs::updateAll (const ChangeRecord& record, bool withUpper, bool withLower)
{
    for (int s = 0; s < DeskStrips::count; ++s)
        updateStrip (s, record, withUpper, withLower);
}

void StripPairs::update (const ChangeRecord& record)
{
    if (record.kind != ChangeLocal)
        return;

    const auto* node = static_cast<const Cnode*> (record.pointer);
    const int i = record.index;
    switch (record.category)
    {
        case KindChConfig:
        case KindChMix:
            updateConfigOrMix (record);
            break;
        case KindChPreamp:
            updateAll (record, true, false);
            break;
        case KindChGate:
        case KindChDyn:
        case KindChEq:
        case KindEqBand:
            updateStrip (i < StripIndex::count ? i : -1, record, true, false);
            break;
        case KindChInsert:
            if (i < StripIndex::count && console.strips[i]->insert != nullptr && node == console.strips[i]->insert->on)
                updateStrip (i, record, true, false);
            break;
        case KindChSend:
            updateSend (record, node);
            break;
        case KindChAutomix:
            updateStrip (i < automixStrips ? i : -1, record, false, true);
            break;
        case KindDca:
        case KindMuteGroups:
        case KindPrefs:
        case KindAutomixEnable:
            updateAll (record, false, true);
            break;
        case KindLink:
            updateAll (record, true, true);
            break;
        case KindHeadamp:
        case KindRouting:
            bindAllUpper();
            break;
        case KindSoloSwitch:
            updateSoloSwitch (record, node);
            break;
        case KindLocal:
            if (node == local.busmaster)
                updateBusMaster();
            break;
        case KindGuiPrefs:
            updateEditorPreference (record, node);
            break;
        case KindGroup:
            if (node == console.selidx)
                updateAll (record, false, true);
            break;
        default:
            break;
    }
    if (console.prefs != nullptr && node == console.prefs->haflags)
        bindAllUpper();
}

void StripPairs::updateConfigOrMix (const ChangeRecord& record)
{
    const int i = record.index;
    // The name, icon or colour of a bus, matrix or DCA shows on every strip that sends there.
    const bool everyStrip = record.category == KindChConfig
                            && ((i >= StripIndex::firstBus && i < StripIndex::mainSt) || i >= DeskStrips::firstDca);
    if (everyStrip)
        updateAll (record, true, true);
    else
        updateStrip (i, record, i < StripIndex::count, true);
}

void StripPairs::updateSend (const ChangeRecord& record, const Cnode* node)
{
    const int i = record.index;
    if (i >= StripIndex::count || ! exists (i))
        return;
    if (i < StripIndex::firstBus && node != nullptr)
        if (const auto* send = dynamic_cast<const Cchsend*> (node->getParent());
            send != nullptr && send->send < busSendCount && (node == send->level || node == send->on))
            lower[(size_t) i]->update (record);
    upper[(size_t) i]->update (record);
}

void StripPairs::updateSoloSwitch (const ChangeRecord& record, const Cnode* node)
{
    if (console.stat == nullptr)
        return;
    for (int s = 0; s < StripIndex::firstBus; ++s)
        if (node == console.stat->solosw[s])
            updateStrip (s, record, false, true);
    for (int s = StripIndex::firstBus; s < DeskStrips::count; ++s)
        updateStrip (s, record, false, true);
}

void StripPairs::updateBusMaster()
{
    for (int s = 0; s < StripIndex::firstMatrix; ++s)
        if (exists (s))
        {
            lower[(size_t) s]->setSendsOnFaderBus (local.busmaster->getValue());
            lower[(size_t) s]->setChannel (s);
        }
}

void StripPairs::updateEditorPreference (const ChangeRecord& record, const Cnode* node)
{
    auto* prefs = console.guiprefs;
    if (prefs == nullptr || node == nullptr)
        return;
    if (node == prefs->fdrfine || node == prefs->newdcacolor)
        updateAll (record, false, true);
    else if (node == prefs->mousewheeloff)
        for (auto& strip : lower)
            if (strip != nullptr)
                strip->getFader().resized();
}

void StripPairs::bindAllUpper()
{
    for (auto& strip : upper)
        if (strip != nullptr)
            strip->bind();
}
