// The fader section (see FaderSection.h).
#include "surface/FaderSection.h"

#include "controls/meters/MeterBankWords.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/NodeKind.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/rules/DcaSpillBank.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "controls/pages/PageActions.h"
#include "surface/SelectedChannelStepping.h"
#include "surface/StripMeterRoutes.h"

namespace
{
constexpr int spillBank = 8;
constexpr int meterCategory = 1;
constexpr int selectedStripBank = 6;
constexpr int upperHeight = 306;
constexpr int lowerTop = 304;
constexpr int lowerHeight = 374;
constexpr int automixStrips = 8;
constexpr int busSendCount = 16;
} // namespace

FaderSection::FaderSection (const PageContext& context)
    : Page (context), console (context.console), local (context.local), actions (context.actions)
{
    setName ("FaderSection");
    setOpaque (true);
    layout.columnOfStrip.fill (-1);
    setSize (shownCount * DeskStrips::columnWidth, DeskStrips::sectionHeight);
}

void FaderSection::makePair (int s, bool bind)
{
    if (! DeskStrips::isStrip (s) || upper[(size_t) s] != nullptr)
        return;
    upper[(size_t) s] = std::make_unique<MixerStrip> (console, local, s, &actions);
    lower[(size_t) s] = std::make_unique<ChannelStrip> (console, &local, s, &actions);
    const bool shown = ! bankShown || layout.shows (s);
    for (juce::Component* half : { (juce::Component*) upper[(size_t) s].get(), (juce::Component*) lower[(size_t) s].get() })
    {
        half->setVisible (shown);
        addChildComponent (*half);
    }
    placePair (s);
    if (bind)
    {
        lower[(size_t) s]->setChannel (s);
        upper[(size_t) s]->bind();
    }
    feedLatestMeters (s);
}

FaderSection::~FaderSection() = default;

bool FaderSection::activeBankIs (int bank) const
{
    return console.guiprefs != nullptr && console.guiprefs->activebank->getValue() == bank;
}

void FaderSection::showActiveBank()
{
    auto* prefs = console.guiprefs;
    if (prefs == nullptr)
        return;
    const int bank = juce::jlimit (0, userBankCount - 1, prefs->activebank->getValue());
    if (bank == spillBank)
        buildDcaSpillBank (console, *prefs);

    layout = layoutFaderBank (*prefs->banks[bank]);
    bankShown = true;
    for (int s = 0; s < DeskStrips::count; ++s)
    {
        if (layout.shows (s))
            makePair (s, false);
        if (hasPair (s))
        {
            upper[(size_t) s]->setVisible (layout.shows (s));
            lower[(size_t) s]->setVisible (layout.shows (s));
        }
    }
    if (layout.columnCount != shownCount)
    {
        shownCount = layout.columnCount;
        setBounds (getX(), getY(), shownCount * DeskStrips::columnWidth, DeskStrips::sectionHeight);
    }
    else
        resized();

    for (int s = 0; s < DeskStrips::count; ++s)
    {
        if (! hasPair (s))
            continue;
        lower[(size_t) s]->setChannel (s);
        upper[(size_t) s]->bind();
    }
}

void FaderSection::stepSelectedChannel (int step)
{
    ::stepSelectedChannel (console, step);
}

void FaderSection::resized()
{
    for (int s = 0; s < DeskStrips::count; ++s)
        placePair (s);
}

void FaderSection::placePair (int s)
{
    const int column = layout.columnOfStrip[(size_t) s];
    if (column < 0 || ! hasPair (s))
        return;
    const int x = column * DeskStrips::columnWidth;
    upper[(size_t) s]->setBounds (x, 0, DeskStrips::columnWidth, upperHeight);
    lower[(size_t) s]->setBounds (x, lowerTop, DeskStrips::columnWidth, lowerHeight);
}

void FaderSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

// ---- meters ---------------------------------------------------------------------------

void FaderSection::feedMeterBank (int bank)
{
    fedBanks |= 1u << bank;
    for (const auto& route : StripMeterRoutes)
        if (route.bank == bank)
            for (int i = 0; i < route.valueCount; ++i)
                feedMeter (route, i);
}

void FaderSection::feedMeter (const StripMeterRoute& route, int i)
{
    const int value = route.firstValue + i;
    const int s = route.firstStrip + i;
    if (! hasPair (s))
        return; // a pair made later reads the latest values when it is made
    switch (route.meter)
    {
        case StripMeter::faderBar0:
        case StripMeter::faderBar1:
            lower[(size_t) s]->getFader().setLevel (MeterBankWords::level (route.bank, value),
                                                   route.meter == StripMeter::faderBar1 ? 1 : 0);
            break;
        case StripMeter::gateReduction:
            if (auto* meter = upper[(size_t) s]->getGateMeter())
                meter->setLevelFromSample (MeterBankWords::signedHalfWord (route.bank, value));
            break;
        case StripMeter::dynReduction:
            if (auto* meter = upper[(size_t) s]->getDynMeter())
                meter->setLevelFromSample (MeterBankWords::signedHalfWord (route.bank, value));
            break;
        case StripMeter::automixReduction:
            lower[(size_t) s]->getFader().setGainReduction (MeterBankWords::halfWord (route.bank, value));
            break;
    }
}

void FaderSection::feedLatestMeters (int s)
{
    for (const auto& route : StripMeterRoutes)
        if ((fedBanks >> route.bank & 1u) != 0 && s >= route.firstStrip && s < route.firstStrip + route.valueCount)
            feedMeter (route, s - route.firstStrip);
}

void FaderSection::stepMeters()
{
    const auto banks = std::exchange (pendingBanks, 0u);
    // Meters move only when a bank arrives, so a step with nothing new stops the clock
    // (offline, or when the console stops sending) until the next bank marks it again.
    if (banks == 0)
        meterClock.setRunning (false);
    for (int bank = 0; bank < 32; ++bank)
        if ((banks >> bank & 1u) != 0)
            feedMeterBank (bank);
}

void FaderSection::visibilityChanged()
{
    subscribeWhenShown();
}

void FaderSection::parentHierarchyChanged()
{
    subscribeWhenShown();
}

void FaderSection::subscribeWhenShown()
{
    const bool showing = isShowing();
    meterClock.setRunning (showing && pendingBanks != 0);
    if (showing && ! wasShowing)
        for (int bank : subscribedBanks)
            actions.subscribeMeterBank (bank);
    wasShowing = showing;
}

// ---- records --------------------------------------------------------------------------

void FaderSection::updateStrip (int s, const ChangeRecord& record, bool withUpper, bool withLower)
{
    // A pair not made yet reads everything when it is made.
    if (! DeskStrips::isStrip (s) || ! hasPair (s))
        return;
    if (withUpper)
        upper[(size_t) s]->update (record);
    if (withLower)
        lower[(size_t) s]->update (record);
}

void FaderSection::updateAll (const ChangeRecord& record, bool withUpper, bool withLower)
{
    for (int s = 0; s < DeskStrips::count; ++s)
        updateStrip (s, record, withUpper, withLower);
}

void FaderSection::update (const ChangeRecord& record)
{
    if (record.kind == ChangeMeters)
    {
        if (record.category == meterCategory && record.index < 32 && deskReadsMeterBank (record.index))
        {
            pendingBanks |= 1u << record.index;
            meterClock.setRunning (wasShowing);
        }
        return;
    }
    if (record.kind != ChangeLocal)
        return;

    const auto* node = static_cast<const Cnode*> (record.pointer);
    const int i = record.index;
    switch (record.category)
    {
        case KindChConfig:
        case KindChMix:
            updateConfigOrMix (record, node);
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
                updateSelection (record);
            break;
        default:
            break;
    }
    if (console.prefs != nullptr && node == console.prefs->haflags)
        bindAllUpper();
}

void FaderSection::updateConfigOrMix (const ChangeRecord& record, const Cnode* node)
{
    const int i = record.index;
    const bool everyStrip = record.category == KindChConfig
                            && ((i >= StripIndex::firstBus && i < StripIndex::mainSt) || i >= DeskStrips::firstDca);
    if (everyStrip)
        updateAll (record, true, true);
    else
        updateStrip (i, record, i < StripIndex::count, true);

    // The spill bank follows the DCA assignments of the strips.
    if (activeBankIs (spillBank) && i < StripIndex::count && console.strips[i]->grp != nullptr
        && node == console.strips[i]->grp->dca)
        showActiveBank();
}

void FaderSection::updateSend (const ChangeRecord& record, const Cnode* node)
{
    const int i = record.index;
    if (i >= StripIndex::count || ! hasPair (i))
        return;
    if (i < StripIndex::firstBus && node != nullptr)
        if (const auto* send = dynamic_cast<const Cchsend*> (node->getParent());
            send != nullptr && send->send < busSendCount && (node == send->level || node == send->on))
            lower[(size_t) i]->update (record);
    upper[(size_t) i]->update (record);
}

void FaderSection::updateSoloSwitch (const ChangeRecord& record, const Cnode* node)
{
    if (console.stat == nullptr)
        return;
    for (int s = 0; s < StripIndex::firstBus; ++s)
        if (node == console.stat->solosw[s] && hasPair (s))
            lower[(size_t) s]->update (record);
    for (int s = StripIndex::firstBus; s < DeskStrips::count; ++s)
        if (hasPair (s))
            lower[(size_t) s]->update (record);
}

void FaderSection::updateBusMaster()
{
    for (int s = 0; s < StripIndex::firstMatrix; ++s)
    {
        if (! hasPair (s))
            continue; // a pair reads the bus when it is made
        lower[(size_t) s]->setSendsOnFaderBus (local.busmaster->getValue());
        lower[(size_t) s]->setChannel (s);
    }
}

void FaderSection::updateEditorPreference (const ChangeRecord& record, const Cnode* node)
{
    auto* prefs = console.guiprefs;
    if (prefs == nullptr || node == nullptr)
        return;
    if (node == prefs->fdrfine || node == prefs->newdcacolor)
        updateAll (record, false, true);
    else if (node == prefs->activebank || node == prefs->activedca)
        showActiveBank();
    else if (node == prefs->mousewheeloff)
    {
        for (auto& strip : lower)
            if (strip != nullptr)
                strip->getFader().resized();
    }
    else
    {
        const int bank = prefs->activebank->getValue();
        if (bank >= 0 && bank < userBankCount && node == prefs->banks[bank]->count && isSwitchOn (local.activechannelsort))
            showActiveBank();
    }
}

void FaderSection::updateSelection (const ChangeRecord& record)
{
    updateAll (record, false, true);
    followSelectionInActiveBank (console);
    actions.subscribeMeterBank (selectedStripBank);
    repaint();
}

void FaderSection::bindAllUpper()
{
    for (auto& strip : upper)
        if (strip != nullptr)
            strip->bind();
}
