/*
 * Builds the Main window's meter panel from a fixed table of three bank-5 meters and four
 * captions, which it hands to TablePage. A reaction on bank 5 refills the meter rows whenever that
 * bank updates, and paint draws the panel background and frame underneath whatever TablePage
 * draws.
 */
#include "meters/MainSoloMeter.h"

#include "controls/look/Palette.h"

namespace
{
using K = ControlKind;
namespace F = MeterFlag;
// One look shared by all four captions below, so they render bold and centred alike.
constexpr RowLook caption { .bold = true, .justification = juce::Justification::centred };

// clang-format off
const ControlRow panelRows[] = {
    // kind    id       text    bounds               param  look
    { K::meter, "mono",  nullptr, { 10, 8, 41, 200 }, {}, { .number = 0, .meterBank = 5, .meterValue = 26, .meterFlags = F::set | F::showTicks } },
    { K::meter, "left",  nullptr, { 46, 8, 41, 200 }, {}, { .number = 0, .meterBank = 5, .meterValue = 24, .meterFlags = F::set | F::showTicks | F::leftScale } },
    { K::meter, "right", nullptr, { 76, 8, 41, 200 }, {}, { .number = 0, .meterBank = 5, .meterValue = 25, .meterFlags = F::set | F::showTicks } },
    { K::caption, nullptr, "M/C",  { 10, 208, 41, 20 }, {}, caption },
    { K::caption, nullptr, "Solo", { 10, 222, 41, 20 }, {}, caption },
    { K::caption, nullptr, "L",    { 46, 208, 41, 20 }, {}, caption },
    { K::caption, nullptr, "R",    { 76, 208, 41, 20 }, {}, caption },
};
// clang-format on
} // namespace

// Returns the same static table the constructor passes to TablePage, so any outside list of tables
// sees exactly these rows.
std::span<const ControlRow> mainSoloMeterRows() { return panelRows; }

std::unique_ptr<Page> MainSoloMeter::make (const PageContext& context) { return std::make_unique<MainSoloMeter> (context); }

MainSoloMeter::MainSoloMeter (const PageContext& context) : TablePage (context, panelRows)
{
    setName ("MainSoloMeter");
    setOpaque (true);
    setSize (width, height);
    // Registers on bank 5 only; each update of that bank calls feedMeterRows.
    onMeters ({ meterBank }, [this] { feedMeterRows(); });
}

void MainSoloMeter::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::windowFrame));
    // Draws a 2-pixel frame inside the bounds before the rows, so the table's controls paint over
    // it.
    g.drawRect (getLocalBounds(), 2);
    TablePage::paint (g);
}
