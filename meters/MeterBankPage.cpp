/*
 * Provides one page class for every meter bank: the layout supplies the rows and the bank, and
 * each update of that bank refills the meter rows. paint draws a frame and an inset panel beneath
 * the table, and meterOf scans the rows for a meter of the bank.
 */
#include "meters/MeterBankPage.h"

#include "controls/meters/gMeter.h"

MeterBankPage::MeterBankPage (const PageContext& context, const MeterBankLayout& bankLayout)
    : TablePage (context, bankLayout.rows), layout (bankLayout)
{
    setName (layout.name);
    setOpaque (true);
    onMeters ({ layout.bank }, [this] { feedMeterRows(); });
}

void MeterBankPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (frameColour));
    g.setColour (juce::Colour (backColour));
    g.fillRect (getLocalBounds().reduced (5));
    TablePage::paint (g);
}

// Takes the first meter row whose meterValue matches, converting its row index into the control
// lookup; it returns null when no row matches.
gMeter* MeterBankPage::meterOf (int value) const
{
    const auto rows = getRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == ControlKind::meter && rows[i].look.meterValue == value)
            return getAt<gMeter> ((int) i);
    return nullptr;
}
