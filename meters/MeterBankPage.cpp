#include "meters/MeterBankPage.h"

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
