// The "Card" tab of the setup window: the expansion card the console reports (/-stat/xcardtype)
// with its name and only its own settings: the USB and FireWire cards' interface and channel
// configurations, the ADAT cards' word clock and sync source, the MADI cards' mode, channel
// blocks and inputs, the recording cards' recorder settings and SD-card formatting, and help
// texts for the network cards. The settings are console preferences ("/-prefs/card"): the page
// sends each when the user changes it; a report from the console is only shown.
#pragma once

#include "controls/buttons/rButton.h"
#include "controls/buttons/xButton.h"
#include "controls/look/Palette.h"
#include "controls/pages/CardFormat.h"
#include "controls/pages/TablePage.h"

#include <memory>

class CardSetup : public TablePage
{
public:
    explicit CardSetup (const PageContext& context);

    /** The card's name by type 0..13 ("" beyond). */
    static const char* cardDescription (int type);

    int getCardType() const noexcept { return cardType; }
    xButton& getFormatButton() noexcept;
    rButton& getTrackCountButtons() noexcept;
    /** True while the format's progress window is up. */
    bool isFormatRunning() const;
    CardFormat& getFormat() noexcept { return format; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void refreshCard();
    void showFormatText();
    /** The recorder's card settings: refused with a box while the recorder runs. */
    void recorderChoice (Cparam* param, int index, bool refusedWhileRunning);
    /** The recording card's lamp per SD card, at its row's place. */
    void paintCardLamps (juce::Graphics& g) const;

    int cardType = -1;
    CardFormat format { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CardSetup)
};
