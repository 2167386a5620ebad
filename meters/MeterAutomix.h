// The "Automix" tab of the meter window: channels 1-8 with their fader and level, automix
// weight, X and Y group buttons and the reduction the console's automix applies, the two
// groups' enable switches and a panel that explains the feature. Its banks (strip levels and
// reductions) are the link's own, so the page subscribes nothing.
#pragma once

#include "controls/buttons/gButton.h"
#include "controls/pages/TablePage.h"

#include <array>
#include <memory>

class gMeter;
class mFader;
class xFader;

class MeterAutomix : public TablePage
{
public:
    static constexpr int channels = 8;
    static constexpr int levelsBank = 0, reductionBank = 16, firstReductionValue = 88;
    static constexpr juce::uint32 groupColours[3] = { 0xffa0a5ab, 0xff4a90e2, 0xff4cf0fa }; // OFF, X, Y

    explicit MeterAutomix (const PageContext& context);
    ~MeterAutomix() override;

    gButton& getGroupButton (int channel, int group) { return *groupButtons[(size_t) group - 1][(size_t) channel]; }
    mFader& getFader (int channel) const { return *faders[(size_t) channel]; }
    xFader& getWeightSlider (int channel) const { return *weights[(size_t) channel]; }
    gMeter& getReductionMeter (int channel) const { return *reductions[(size_t) channel]; }

    /** The eight reduction meters back to their floor (the tab is shown again). */
    void resetMeters();

    void paint (juce::Graphics& g) override;

private:
    Cparam* groupOf (int channel) const;
    void groupClicked (int channel, int group);
    void showGroups();
    void colourControls();
    void feedMeters();

    std::array<std::array<std::unique_ptr<gButton>, channels>, 2> groupButtons;
    std::array<mFader*, channels> faders {};
    std::array<xFader*, channels> weights {};
    std::array<gMeter*, channels> reductions {};
    juce::Image infoIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterAutomix)
};

/** The page's table, for the program's list of tables. */
std::span<const ControlRow> meterAutomixRows();
