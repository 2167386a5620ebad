// The desk's strip pairs, a MixerStrip over a ChannelStrip for each desk strip 0..79, as the
// fader section and the user sections hold them: a pair is made the first time its holder
// asks for it (bound, hidden, a child of the holder) and kept. A change record goes to the
// pairs it concerns, and a meter bank to the meters the desk's meter routes name; what the
// holder does with its banks (which pairs it shows, where, the spill bank, the selection's
// column) stays the holder's.
//
// Pairs are made when first shown so the start builds only the active bank's strips (a slider's
// value bubble is made when the mouse first enters it). A meter record only marks its bank; the
// holder's meter step (MeterClock) feeds the marked banks, and a pair made later gets the latest
// values of the banks fed so far. The bus, matrix and DCA windows (StripSection) route their
// meters the same way.
#pragma once

#include "controls/strips/DeskStrips.h"
#include "surface/ChannelStrip.h"
#include "surface/MixerStrip.h"
#include "surface/StripMeterRoutes.h"

#include <array>
#include <memory>
#include <span>

struct PageContext;

class StripPairs : private StripMeterTargets
{
public:
    StripPairs (juce::Component& holder, const PageContext& context);
    ~StripPairs() override;

    /** Makes strip s's pair when it does not exist yet, hidden; bound to the strip unless the
        holder binds every pair next anyway. */
    void make (int s, bool bind = true);
    /** Makes strip s's pair when it does not exist yet, a child of the holder, shown or hidden,
        not bound yet (for a holder that places a pair before binding it); true when made now. */
    bool add (int s, bool visible);
    void makeAll (bool bind = true);
    bool exists (int s) const noexcept { return DeskStrips::isStrip (s) && lower[(size_t) s] != nullptr; }

    /** The pair's strips, null while the pair is not made. */
    MixerStrip* upperOf (int s) const noexcept { return exists (s) ? upper[(size_t) s].get() : nullptr; }
    ChannelStrip* lowerOf (int s) const noexcept { return exists (s) ? lower[(size_t) s].get() : nullptr; }

    /** Hides every pair made. */
    void hideAll();
    /** Binds strip s's pair (ChannelStrip::setChannel, MixerStrip::bind) when it is made. */
    void bind (int s);
    /** Binds every pair made again. */
    void bindAll();

    /** One 'N' record to the pairs it concerns. */
    void update (const ChangeRecord& record);
    /** The latest values of one meter bank to the pairs' meters, along the desk's meter routes
        or the holder's own (a holder feeding one pair made late passes that pair's share). */
    void feedMeterBank (int bank, std::span<const StripMeterRoute> routes = StripMeterRoutes);

private:
    void updateStrip (int strip, const ChangeRecord& record, bool withUpper, bool withLower);
    void updateAll (const ChangeRecord& record, bool withUpper, bool withLower);
    void updateConfigOrMix (const ChangeRecord& record);
    void updateSend (const ChangeRecord& record, const Cnode* node);
    void updateSoloSwitch (const ChangeRecord& record, const Cnode* node);
    void updateBusMaster();
    void updateEditorPreference (const ChangeRecord& record, const Cnode* node);
    void bindAllUpper();

    mFader* faderOf (int strip) override;
    gMeter* gateMeterOf (int strip) override;
    gMeter* dynMeterOf (int strip) override;

    juce::Component& holder;
    Croot& console;
    Clocal& local;
    PageActions& actions;
    std::array<std::unique_ptr<MixerStrip>, DeskStrips::count> upper;
    std::array<std::unique_ptr<ChannelStrip>, DeskStrips::count> lower;

    JUCE_DECLARE_NON_COPYABLE (StripPairs)
};
