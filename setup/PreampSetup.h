// The "Preamps" tab of the setup window: eight head amplifiers at a time, from a block of the
// console's local inputs or of the stage boxes on the two AES50 ports, each with its gain
// (fader, value and scale) and phantom power; and the console's four head-amplifier remote
// options, the bits of /-prefs/haflags. Turning on three of them asks first; every change of
// the options goes to the console as the mask it is at the click (or at the answer).
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/tButton.h"
#include "controls/meters/FaderScale.h"
#include "controls/pages/TablePage.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xTextbox.h"

#include <array>
#include <memory>

class PreampSetup : public TablePage
{
public:
    static constexpr int stripCount = 8;
    static constexpr int optionCount = 4;

    explicit PreampSetup (const PageContext& context);

    /** The first head amplifier shown (block x 8). */
    int getFirstHeadamp() const noexcept { return firstHeadamp; }
    /** The number each strip shows: ports count their preamps from 1. */
    static int shownNumber (int firstHeadamp, int strip) noexcept;
    /** The block captions of a console model ("[...]" where the console has no such inputs). */
    static juce::StringArray blockLabels (int model);
    /** The code letter of the device holding the block, 0 for none. */
    char deviceLetter() const;

    rButton& getBlockSelector() noexcept { return *blockSelector; }
    tButton& getOption (int bit) noexcept { return options[(size_t) bit]; }
    xFader& getGainFader (int strip) noexcept { return gainFaders[(size_t) strip]; }
    xTextbox& getGainBox (int strip) noexcept { return gainBoxes[(size_t) strip]; }
    iButton& getPhantomButton (int strip) noexcept { return phantomButtons[(size_t) strip]; }

    void paint (juce::Graphics& g) override;

private:
    void bindStrips();
    void showOptions();
    void optionClicked (int bit);

    int firstHeadamp = 0;
    juce::StringArray labels;
    std::array<const char*, rButton::maxButtons> labelTexts {};
    std::unique_ptr<rButton> blockSelector;
    std::array<tButton, optionCount> options { tButton ("Lock Stagebox"), tButton ("HA Gain Split"),
                                               tButton ("AES50 Port A"), tButton ("AES50 Port B") };
    std::array<xFader, stripCount> gainFaders;
    std::array<xTextbox, stripCount> gainBoxes;
    std::array<iButton, stripCount> phantomButtons;
    std::vector<std::unique_ptr<FaderScale>> gainScales;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreampSetup)
};
