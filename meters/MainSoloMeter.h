// The "Main" window's panel: the main bus meters of bank 5, mono/centre ("M/C", also the solo
// bus), left and right, in that order from the left. The link keeps bank 5 subscribed; the
// panel starts from the floor each time its window opens.
#pragma once

#include "controls/pages/TablePage.h"

class MainSoloMeter : public TablePage
{
public:
    static constexpr int meterBank = 5;
    static constexpr int width = 130, height = 244;

    explicit MainSoloMeter (const PageContext& context);
    /** The maker of the tool-window table. */
    static std::unique_ptr<Page> make (const PageContext& context);

    void resetMeters() { resetMeterRows(); }
    void windowOpened() override { resetMeters(); }

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainSoloMeter)
};

std::span<const ControlRow> mainSoloMeterRows();
