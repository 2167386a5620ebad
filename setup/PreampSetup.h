// The "Preamps" tab of the setup window: eight head amplifiers at a time, from a block of the
// console's local inputs or of the stage boxes on the two AES50 ports, each with its gain
// (fader, value and scale) and phantom power; and the console's four head-amplifier remote
// options, the bits of /-prefs/haflags. Turning on three of them asks first; every change of
// the options goes to the console as the mask it is at the click (or at the answer).
#pragma once

#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/rButton.h"
#include "controls/pages/TablePage.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xTextbox.h"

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

    rButton& getBlockSelector() const;
    /** The head-amplifier remote option of flag bit 0..3. */
    MaskBitTick& getOption (int bit) const;
    xFader& getGainFader (int strip) const;
    xTextbox& getGainBox (int strip) const;
    iButton& getPhantomButton (int strip) const;

    void paint (juce::Graphics& g) override;

private:
    void bindStrips();
    void optionClicked (int bit);

    int firstHeadamp = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreampSetup)
};
