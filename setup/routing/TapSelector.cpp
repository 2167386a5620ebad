#include "setup/routing/TapSelector.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "model/core/Cparam.h"
#include "model/routing/RoutingTables.h"
#include "setup/routing/TapMarker.h"

namespace
{
constexpr juce::uint32 background = Palette::panel;
constexpr juce::uint32 textColour = 0xfffffaf8;
constexpr juce::uint32 frameColour = Palette::accent;

/** A transparent click area over one row of the list, which the selector paints itself. */
class TapButton : public juce::Button
{
public:
    TapButton() : juce::Button ("tapBtn") {}
    void paintButton (juce::Graphics&, bool, bool) override {}
};
} // namespace

TapSelector::TapSelector (Cparam& tap) : tapParam (tap)
{
    for (int i = 0; i < tapRows; ++i)
    {
        auto& button = buttons[(size_t) i];
        button = std::make_unique<TapButton>();
        button->onClick = [this, i] { chooseTap (i); };
        addAndMakeVisible (*button);
    }
    currentTap = tapParam.getValue();
    setSize (136, 194);
    setAlwaysOnTop (true);
}

void TapSelector::resized()
{
    for (int i = 0; i < tapRows; ++i)
        buttons[(size_t) i]->setBounds (4, 4 + rowHeight * i, 130, rowHeight);
}

void TapSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (background));
    g.setFont (uiFont (14.0f));
    for (int t = 0; t < tapRows; ++t)
    {
        drawTapMarker (g, t, 4.0f, (float) (4 + rowHeight * t), 14.0f);
        g.setColour (juce::Colour (textColour));
        g.drawText (TapLongNames[t], 27, 4 + rowHeight * t, 120, 14, juce::Justification::centredLeft, false);
    }
    currentTap = tapParam.getValue();
    // A tap the list does not have is framed nowhere.
    if (currentTap >= 0 && currentTap < tapRows)
    {
        g.setColour (juce::Colour (frameColour));
        g.drawRect (1, rowHeight * currentTap + 1, 134, rowHeight, 2);
    }
}

void TapSelector::chooseTap (int tap)
{
    currentTap = tap;
    tapParam.setValue (tap);
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}
