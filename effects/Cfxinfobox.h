// The strips at either side of an effect window. The compact one (left) shows the slot's two
// input sources, a two-bar level meter and the Tap button; the full one (right) saves, loads
// and A/B-links the slot's settings, steps through the editor's pages and, for the retro
// studio only, freezes its decay. Each slot has one of each for good (its page owns them);
// the window shows them without owning them.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/buttons/xButton.h"
#include "controls/look/Palette.h"
#include "controls/meters/gMeter.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xTextbox.h"

#include <functional>
#include <span>

class Cfxunit;

class Cfxinfobox : public TablePage
{
public:
    static constexpr int compactWidth = 50, fullWidth = 44, boxHeight = 240;
    static constexpr juce::uint32 labelOn = Palette::buttonText, labelOff = 0xff606060;

    Cfxinfobox (const PageContext& context, int fxSlot, bool full);
    ~Cfxinfobox() override;

    /** The boxes' controls and their places: the compact box's two source labels, meter and
        Tap button; the full box's Save, Load and A/B-Link buttons, its Page button and Freeze. */
    static std::span<const ControlRow> compactRows();
    static std::span<const ControlRow> fullRows();

    bool isCompact() const noexcept { return compact; }

    /** Full box, after each attach of the slot's editor: the A/B-Link button and its state,
        the Page button's text and visibility, the Freeze button for the retro studio. */
    void setPages (int pageCountMinus1, int page, int fxType);
    /** Compact box: the two source texts (slots 5-8, the insert points' strips). A text that
        begins with "Main" shows without that word. */
    void setLabelTexts (const juce::String& first, const juce::String& second);
    /** Compact box: a label is bright while its source is in use, grey otherwise. */
    void setLabelColours (bool first, bool second);
    /** Compact box: the labels show their bound sources again. */
    void refreshLabels();

    void paint (juce::Graphics& g) override;

    /** Compact box: shows or hides the Tap button (the slot's type takes taps or not). */
    void showTapButton (bool shown);
    /** The Tap button (compact box): the slot's page shows or hides it and lights it. */
    xButton& getTapButton() noexcept { return tap; }
    /** Called on a click of the Tap button. */
    std::function<void()> onTap;

    // For tests and the slot's page.
    xTextbox& getLabel (int i) noexcept { return i == 0 ? first : second; }
    gMeter& getMeter() noexcept { return meter; }
    iButton& getSaveButton() noexcept { return save; }
    iButton& getLoadButton() noexcept { return load; }
    iButton& getLinkButton() noexcept { return link; }
    xButton& getPageButton() noexcept { return pageButton; }
    xButton& getFreezeButton() noexcept { return freeze; }

private:
    void linkClicked();
    Cfxunit& unit() const;

    const int slot;
    const bool compact;
    bool showsHalfB = false;
    int pageCount = 1, shownPage = 0;

    xTextbox first, second;
    gMeter meter { 0 };
    xButton tap { "Tap", juce::Colour (Palette::accent).withAlpha ((juce::uint8) 102) };

    iButton save, load, link;
    xButton pageButton { "1/2", juce::Colour (Palette::accent) };
    xButton freeze { "Freeze", juce::Colour (0xffffff00) };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cfxinfobox)
};
