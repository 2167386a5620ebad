// The desk's strip pairs (see StripPairs.h).
#include "surface/StripPairs.h"

#include "controls/meters/MeterBankWords.h"
#include "controls/pages/Page.h"
#include "controls/pages/PageActions.h"
#include "controls/pages/PageContext.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cheadamp.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/NodeKind.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"

// Keeps references to the holder and to the context's console, local state and actions; no pair is
// made here, so every slot stays null until make or add.
StripPairs::StripPairs (Page& holderComponent, const PageContext& context)
    : holder (holderComponent), console (context.console), local (context.local), actions (context.actions)
{
}

StripPairs::~StripPairs() = default;

// A pair that already exists is neither replaced nor bound again, because add returns false for it
// and so the bind is skipped.
void StripPairs::make (int s, bool bind)
{
    if (add (s, false) && bind)
        this->bind (s);
}

bool StripPairs::add (int s, bool visible)
{
    // An out-of-range strip or one whose pair exists is refused, so a second call never replaces a
    // live pair or its children.
    if (! DeskStrips::isStrip (s) || exists (s))
        return false;
    upper[(size_t) s] = std::make_unique<MixerStrip> (console, local, s, &actions);
    lower[(size_t) s] = std::make_unique<ChannelStrip> (console, &local, s, &actions);
    // Both halves get the same visibility; addChildComponent leaves that visibility as set rather
    // than showing them.
    for (juce::Component* half : { (juce::Component*) upper[(size_t) s].get(), (juce::Component*) lower[(size_t) s].get() })
    {
        half->setVisible (visible);
        holder.addChildComponent (*half);
    }
    // Records reach a pair's halves in strip order, the upper strip first.
    holder.holdPart (*upper[(size_t) s], 2 * s);
    // Part indices interleave the halves, e.g. strip 3 holds parts 6 (MixerStrip) and 7
    // (ChannelStrip).
    holder.holdPart (*lower[(size_t) s], 2 * s + 1);
    return true;
}

// Strips whose pairs already exist are skipped by add and keep their binding.
void StripPairs::makeAll (bool bind)
{
    for (int s = 0; s < DeskStrips::count; ++s)
        make (s, bind);
}

// Slots not made yet are skipped; the pairs stay children of the holder.
void StripPairs::hideAll()
{
    for (int s = 0; s < DeskStrips::count; ++s)
        if (exists (s))
        {
            upper[(size_t) s]->setVisible (false);
            lower[(size_t) s]->setVisible (false);
        }
}

// The ChannelStrip takes its channel before the MixerStrip binds; an unmade strip is a no-op.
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
    // The bank words are read afresh from the actions' meter banks on every call, and this object
    // serves as the targets, so only made pairs receive values.
    feedStripMeters (MeterBankWords (actions.meterBanks()), routes, bank, *this);
}

// Null for an unmade or out-of-range strip, since lowerOf checks exists.
mFader* StripPairs::faderOf (int s)
{
    auto* strip = lowerOf (s);
    return strip != nullptr ? &strip->getFader() : nullptr;
}

// Null for an unmade strip; a made MixerStrip may still give no gate meter.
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

std::vector<ParamLocator> StripPairs::sharedPlaces() const
{
    // Records the pairs share beyond each strip's own: both routings, the sends-on-fader bus,
    // every head amplifier present and the two preference nodes, each optional node skipped when
    // absent.
    std::vector<ParamLocator> places { "/config/routing", "/config/userrout", ParamLocator (local.busmaster) };
    for (auto* headamp : console.headamps)
        if (headamp != nullptr)
            places.emplace_back (headamp);
    if (console.prefs != nullptr)
        places.emplace_back (console.prefs->haflags);
    if (console.guiprefs != nullptr)
        places.emplace_back (console.guiprefs->mousewheeloff);
    return places;
}

void StripPairs::update (const ChangeRecord& record)
{
    // Only local change records carrying a node are handled; any other record is ignored.
    if (record.kind != ChangeLocal || record.pointer == nullptr)
        return;
    // The node is used only to compare identities with known nodes.
    const auto* node = static_cast<const Cnode*> (record.pointer);
    // The gain of an input strip is its source's head amplifier's, which the routing picks.
    if (record.category == KindHeadamp || record.category == KindRouting || (console.prefs != nullptr && node == console.prefs->haflags))
        bindAllUpper();
    else if (node == local.busmaster)
        updateBusMaster();
    else if (console.guiprefs != nullptr && node == console.guiprefs->mousewheeloff)
        for (auto& strip : lower)
            if (strip != nullptr)
                strip->getFader().resized();
}

// Matrix strips and those after them are left out. The bus is set before setChannel so the
// rebinding sees the new sends-on-fader bus.
void StripPairs::updateBusMaster()
{
    for (int s = 0; s < StripIndex::firstMatrix; ++s)
        if (exists (s))
        {
            lower[(size_t) s]->setSendsOnFaderBus (local.busmaster->getValue());
            lower[(size_t) s]->setChannel (s);
        }
}

// Only the upper halves rebind; the ChannelStrips keep their binding.
void StripPairs::bindAllUpper()
{
    for (auto& strip : upper)
        if (strip != nullptr)
            strip->bind();
}
