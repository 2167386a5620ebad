// The mixing desk of the main window: the desk's strip pairs (StripPairs, a MixerStrip above a
// ChannelStrip per desk strip, 80 in all), of which the active fader bank shows its list in its
// order. A pair is made when a bank first shows it (or something asks for it), so the start
// builds only the strips the active bank shows. The pairs take the change records and meter
// banks; the desk adds the bank's layout, the meter step, the DCA spill bank and the selected
// channel.
#pragma once

#include "controls/meters/MeterClock.h"
#include "controls/pages/Page.h"
#include "controls/strips/DeskStrips.h"
#include "surface/FaderBankLayout.h"
#include "surface/StripPairs.h"

class FaderSection : public Page
{
public:
    /** The meter banks the desk subscribes when it is shown. */
    static constexpr int subscribedBanks[] = { 0, 2, 5, 16 };

    explicit FaderSection (const PageContext& context);
    ~FaderSection() override;

    /** Shows the active bank's strips in its order and rebinds every pair. */
    void showActiveBank();
    /** One change or meter record from the main content component. */
    void update (const ChangeRecord& record) override;
    /** The next-channel (+1) and previous-channel (-1) keys. */
    void stepSelectedChannel (int step);

    /** Hands the latest values of one meter bank to the strip meters it drives. */
    void feedMeterBank (int bank);
    /** One meter step: feeds the banks that arrived since the last step; a step with none
        stops the clock until the next bank arrives. */
    void stepMeters();
    /** Whether the meter step is running (the desk shown and banks arriving). */
    bool isMeterStepRunning() const noexcept { return meterClock.isRunning(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;

    int getShownCount() const noexcept { return shownCount; }
    const FaderBankLayout& getLayout() const noexcept { return layout; }
    /** A strip pair is made when its bank first shows it or when it is first asked for. */
    MixerStrip& getMixerStrip (int strip)
    {
        makePair (strip);
        return *pairs.upperOf (strip);
    }
    ChannelStrip& getChannelStrip (int strip)
    {
        makePair (strip);
        return *pairs.lowerOf (strip);
    }
    /** Whether the pair of a strip has been made yet. */
    bool hasPair (int strip) const noexcept { return pairs.exists (strip); }

private:
    /** Makes a strip's pair unless it exists, shown as the bank shows it; `bind`: bound to its
        strip at once (showActiveBank binds the pairs it makes itself). */
    void makePair (int strip, bool bind = true);
    void placePair (int strip);
    /** Feeds a pair just made the latest values of every bank fed so far. */
    void feedLatestMeters (int strip);
    /** The nodes whose records change the bank shown or the selection's column. */
    std::vector<ParamLocator> bankPlaces() const;
    /** What a change record means to the desk beyond its pairs. */
    void updateBanks (const ChangeRecord& record);
    void followDcaAssignment (const ChangeRecord& record, const Cnode* node);
    void updateBankPreference (const Cnode* node);
    void updateSelection();
    bool activeBankIs (int bank) const;
    void subscribeWhenShown();

    Croot& console;
    Clocal& local;
    PageActions& actions;
    StripPairs pairs;
    FaderBankLayout layout;
    int shownCount = DeskStrips::count;
    bool bankShown = false; // until the first bank is shown every pair made is visible
    uint32_t pendingBanks = 0;
    uint32_t fedBanks = 0; // banks fed at least once
    bool wasShowing = false;
    MeterClock meterClock { [this] { stepMeters(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FaderSection)
};
