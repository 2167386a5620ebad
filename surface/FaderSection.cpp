// The fader section (see FaderSection.h).
#include "surface/FaderSection.h"

#include "model/console/Cchannel.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/NodeKind.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/rules/DcaSpillBank.h"
#include "controls/pages/PageActions.h"
#include "surface/SelectedChannelStepping.h"
#include "surface/StripMeterRoutes.h"

namespace
{
// The user bank that showActiveBank rebuilds from the strips' DCA assignments before reading it.
constexpr int spillBank = 8;
constexpr int meterCategory = 1;
// The meter bank subscribed again on every selection change (updateSelection).
constexpr int selectedStripBank = 6;
// The lower strip starts at 304, inside the upper strip's 306-pixel height, so the two overlap by
// 2 pixels.
constexpr int upperHeight = 306;
constexpr int lowerTop = 304;
constexpr int lowerHeight = 374;
} // namespace

FaderSection::FaderSection (const PageContext& context)
    : Page (context), console (context.console), local (context.local), actions (context.actions), pairs (*this, context)
{
    setName ("FaderSection");
    setOpaque (true);
    // Until the first showActiveBank every strip's column is -1, so placePair places nothing and
    // layout.shows is false for every strip.
    layout.columnOfStrip.fill (-1);
    // Starts 80 columns wide; showActiveBank narrows it to the bank's count.
    setSize (shownCount * DeskStrips::columnWidth, DeskStrips::sectionHeight);
    // Both lists are registered once, here, so the shared nodes and the bank and selection nodes
    // reach update before any pair exists.
    takeRecordsOf (pairs.sharedPlaces());
    takeRecordsOf (bankPlaces());
}

std::vector<ParamLocator> FaderSection::bankPlaces() const
{
    // The bank shown (the sorted count of the active bank), the spill bank's DCA and the
    // strips' DCA assignments it follows, and the selection.
    std::vector<ParamLocator> places { ParamLocator (console.selidx) };
    if (auto* prefs = console.guiprefs)
    {
        places.insert (places.end(), { ParamLocator (prefs->activebank), ParamLocator (prefs->activedca) });
        for (auto* bank : prefs->banks)
            if (bank != nullptr)
                places.emplace_back (bank->count);
    }
    for (auto* strip : console.strips)
        if (strip != nullptr && strip->grp != nullptr)
            places.emplace_back (strip->grp->dca);
    return places;
}

void FaderSection::makePair (int s, bool bind)
{
    // Before any bank is shown a new pair is visible; afterwards it is visible only if the layout
    // shows it. Nothing below runs for a pair that already exists.
    if (! pairs.add (s, ! bankShown || layout.shows (s)))
        return;
    placePair (s);
    if (bind)
        pairs.bind (s);
    // A pair made after meter banks have arrived gets their latest values now, not at the next
    // bank.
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
    // Clamped so that a stored bank outside 0..userBankCount-1 still indexes banks[] in range.
    const int bank = juce::jlimit (0, userBankCount - 1, prefs->activebank->getValue());
    // The spill bank's list is rebuilt before it is laid out, so it reflects the current DCA
    // assignments.
    if (bank == spillBank)
        buildDcaSpillBank (console, *prefs);

    layout = layoutFaderBank (*prefs->banks[bank]);
    bankShown = true;
    for (int s = 0; s < DeskStrips::count; ++s)
    {
        // Pairs are made unbound here, because bindAll at the end binds every pair once.
        if (layout.shows (s))
            makePair (s, false);
        // Pairs made for an earlier bank but absent from this one are hidden, not deleted.
        if (hasPair (s))
        {
            pairs.upperOf (s)->setVisible (layout.shows (s));
            pairs.lowerOf (s)->setVisible (layout.shows (s));
        }
    }
    // A new width goes through setBounds, which lays the pairs out again; an unchanged width needs
    // resized called directly so pairs move to their new columns.
    if (layout.columnCount != shownCount)
    {
        shownCount = layout.columnCount;
        setBounds (getX(), getY(), shownCount * DeskStrips::columnWidth, DeskStrips::sectionHeight);
    }
    else
        resized();
    // Runs after placement, so existing and newly made pairs both follow their strips.
    pairs.bindAll();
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
    // For example, column 3 starts at x = 3 * columnWidth; every pair is one column wide.
    const int x = column * DeskStrips::columnWidth;
    pairs.upperOf (s)->setBounds (x, 0, DeskStrips::columnWidth, upperHeight);
    pairs.lowerOf (s)->setBounds (x, lowerTop, DeskStrips::columnWidth, lowerHeight);
}

void FaderSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

// ---- meters ---------------------------------------------------------------------------

void FaderSection::feedMeterBank (int bank)
{
    // Remembered so that feedLatestMeters can hand this bank to pairs made later. The shift needs
    // a bank below 32.
    fedBanks |= 1u << bank;
    pairs.feedMeterBank (bank); // a pair made later reads the latest values when it is made
}

void FaderSection::feedLatestMeters (int s)
{
    for (const auto& route : StripMeterRoutes)
        if ((fedBanks >> route.bank & 1u) != 0 && s >= route.firstStrip && s < route.firstStrip + route.valueCount)
        {
            // The one value of the route that drives strip s.
            const StripMeterRoute share { route.bank, route.firstValue + s - route.firstStrip, 1, s, route.meter };
            pairs.feedMeterBank (route.bank, { &share, 1 });
        }
}

void FaderSection::stepMeters()
{
    // Taking and clearing the pending set together means each arrived bank is fed once per step.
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
    // The clock runs only while shown and with banks waiting; otherwise it stays stopped.
    const bool showing = isShowing();
    meterClock.setRunning (showing && pendingBanks != 0);
    // Subscriptions go out only on the change from hidden to shown, not on every visibility or
    // parent change.
    if (showing && ! wasShowing)
        for (int bank : subscribedBanks)
            actions.subscribeMeterBank (bank);
    wasShowing = showing;
}

// ---- records --------------------------------------------------------------------------

void FaderSection::update (const ChangeRecord& record)
{
    if (record.kind == ChangeMeters)
    {
        // Only category-1 meter records for banks the desk reads are queued; index < 32 keeps the
        // shift within pendingBanks' 32 bits.
        if (record.category == meterCategory && record.index < 32 && deskReadsMeterBank (record.index))
        {
            pendingBanks |= 1u << record.index;
            // Hidden, the clock stays stopped and banks collect in pendingBanks until
            // subscribeWhenShown starts it.
            meterClock.setRunning (wasShowing);
        }
        return;
    }
    if (record.kind != ChangeLocal)
        return;
    // A pair not made yet reads everything when it is made.
    updateParts (record);
    pairs.update (record);
    updateBanks (record);
}

void FaderSection::updateBanks (const ChangeRecord& record)
{
    // Used only for address comparisons against the console's nodes below.
    const auto* node = static_cast<const Cnode*> (record.pointer);
    switch (record.category)
    {
        case KindChConfig:
        case KindChMix:
            followDcaAssignment (record, node);
            break;
        case KindGuiPrefs:
            updateBankPreference (node);
            break;
        case KindGroup:
            if (node == console.selidx)
                updateSelection();
            break;
        default:
            break;
    }
}

void FaderSection::followDcaAssignment (const ChangeRecord& record, const Cnode* node)
{
    // The spill bank follows the DCA assignments of the strips.
    const int i = record.index;
    // Rebuilds only while the spill bank is active and the record is the DCA assignment of one of
    // the strips; i is checked against StripIndex::count before strips[i] is read.
    if (activeBankIs (spillBank) && i < StripIndex::count && console.strips[i]->grp != nullptr
        && node == console.strips[i]->grp->dca)
        showActiveBank();
}

void FaderSection::updateBankPreference (const Cnode* node)
{
    auto* prefs = console.guiprefs;
    if (prefs == nullptr || node == nullptr)
        return;
    const int bank = prefs->activebank->getValue();
    // A count change of the active bank matters here only while activechannelsort is on; the bank
    // is range-checked before banks[bank] is read.
    const bool sortedBankCount = bank >= 0 && bank < userBankCount && node == prefs->banks[bank]->count
                                 && isSwitchOn (local.activechannelsort);
    if (node == prefs->activebank || node == prefs->activedca || sortedBankCount)
        showActiveBank();
}

void FaderSection::updateSelection()
{
    // The selection is followed in the active bank before the repaint, so the selection's column
    // is drawn with the new selection.
    followSelectionInActiveBank (console);
    actions.subscribeMeterBank (selectedStripBank);
    repaint();
}
