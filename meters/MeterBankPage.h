// The four bank pages of the meter window ("Channel", "Mix Bus", "Aux/FX", "In/Out"): one class
// reading one layout each, a console meter bank shown as a grid of meters with their captions
// and numbers; a strip's number turns red while the strip is muted.
#pragma once

#include "controls/look/Palette.h"
#include "controls/pages/TablePage.h"

#include <span>

class gMeter;

/** What tells one bank page from another. */
struct MeterBankLayout
{
    const char* name;  // the tab's name
    int bank;          // the meter bank the page shows
    int meterCount;    // its meters, value k feeding meter k
    bool subscribes;   // false: the link keeps the bank subscribed itself
    std::span<const ControlRow> rows;
};

extern const MeterBankLayout channelMeterLayout;
extern const MeterBankLayout mixBusMeterLayout;
extern const MeterBankLayout auxFxMeterLayout;
extern const MeterBankLayout inOutMeterLayout;

class MeterBankPage : public TablePage
{
public:
    static constexpr juce::uint32 frameColour = Palette::tab;
    static constexpr juce::uint32 backColour = Palette::panel;
    static constexpr juce::uint32 mutedColour = 0xffff4242;

    MeterBankPage (const PageContext& context, const MeterBankLayout& layout);

    const MeterBankLayout& getLayout() const noexcept { return layout; }
    /** The meter that shows value `value` of the page's bank, null for none. */
    gMeter* meterOf (int value) const;
    /** Every meter back to its floor (the page is shown again). */
    void resetMeters() { resetMeterRows(); }

    void paint (juce::Graphics& g) override;

private:
    const MeterBankLayout& layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterBankPage)
};
