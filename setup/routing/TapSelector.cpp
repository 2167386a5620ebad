/*
 * A list of the taps, with a marker and long name per row over a transparent button. It frames the
 * current tap. A click on a row writes that tap to the bound parameter and closes the enclosing
 * CallOutBox. Layout comes from one row table: the "tap" and "name" rows are found by index, and
 * the single "current" frame is moved down to the current row.
 */
#include "setup/routing/TapSelector.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowPlacement.h"
#include "model/core/Cparam.h"
#include "model/routing/RoutingTables.h"
#include "setup/routing/TapMarker.h"

namespace
{
constexpr juce::uint32 background = Palette::panel;
constexpr juce::uint32 textColour = 0xfffffaf8;
constexpr juce::uint32 frameColour = Palette::accent;

// Each tap gets a full-width "tap" row and a "name" caption to the right of the 14-pixel marker.
// One "current" frame sits at the first row's position.
std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows;
    for (int t = 0; t < TapSelector::tapRows; ++t)
    {
        const int top = 4 + TapSelector::rowHeight * t;
        rows.push_back ({ ControlKind::component, "tap", nullptr, { 4, top, 130, TapSelector::rowHeight } });
        rows.push_back ({ ControlKind::caption, "name", TapLongNames[t], { 27, top, 109, 14 } });
    }
    rows.push_back ({ ControlKind::frame, "current", nullptr, { 1, 1, 134, TapSelector::rowHeight } });
    return rows;
}

/** A transparent click area over one row of the list, which the selector paints itself. */
class TapButton : public juce::Button
{
public:
    TapButton() : juce::Button ("tapBtn") {}
    void paintButton (juce::Graphics&, bool, bool) override {}
};
} // namespace

std::span<const ControlRow> TapSelector::rows()
{
    // The table is built once on first use and shared by resized and paint.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

TapSelector::TapSelector (Cparam& tap) : tapParam (tap)
{
    for (int i = 0; i < tapRows; ++i)
    {
        auto& button = buttons[(size_t) i];
        button = std::make_unique<TapButton>();
        // Each button captures its own index, so the click chooses that row's tap.
        button->onClick = [this, i] { chooseTap (i); };
        addAndMakeVisible (*button);
    }
    currentTap = tapParam.getValue();
    setSize (width, height);
    setAlwaysOnTop (true);
}

void TapSelector::resized()
{
    for (int i = 0; i < tapRows; ++i)
        placeParts (rows(), { { "tap", buttons[(size_t) i].get(), i } });
}

void TapSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (background));
    g.setFont (uiFont (14.0f));
    for (int t = 0; t < tapRows; ++t)
    {
        const auto tap = findRow (rows(), "tap", t).bounds.getPosition().toFloat();
        drawTapMarker (g, t, tap.x, tap.y, 14.0f);
        g.setColour (juce::Colour (textColour));
        const auto& name = findRow (rows(), "name", t);
        g.drawText (name.text, name.bounds, juce::Justification::centredLeft, false);
    }
    // The value is read again on each paint, so a change made elsewhere moves the frame on the
    // next repaint.
    currentTap = tapParam.getValue();
    // A tap the list does not have is framed nowhere.
    if (currentTap >= 0 && currentTap < tapRows)
    {
        g.setColour (juce::Colour (frameColour));
        // The offset is the row's distance from the first row. For current tap 2, that is
        // 2·rowHeight.
        const int down = findRow (rows(), "tap", currentTap).bounds.getY() - findRow (rows(), "tap").bounds.getY();
        g.drawRect (findRow (rows(), "current").bounds.translated (0, down), 2);
    }
}

void TapSelector::chooseTap (int tap)
{
    currentTap = tap;
    tapParam.setValue (tap);
    // Outside a callout, the choice is written and the selector stays open.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}
