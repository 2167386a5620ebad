/*
 * Builds the retro studio editor from a generated row table and binds each of its twelve displays,
 * and the drag area over it, to the parameter of the same index. makeRows lays out each display
 * with its drag area and unit place, then the four meters; the constructor creates the controls
 * with every drag area hidden, attach reveals each drag whose parameter exists, and paint draws
 * each display's unit from a strip picture. Each update of meter bank 9 steps the four meters from
 * the slot's four level words.
 */
#include "effects/Cfxvntroom.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "controls/images/EffectPanelNames.h"
#include "controls/meters/MeterBankWords.h"
#include "model/fx/Cfxunit.h"

#include <vector>

namespace
{
using K = ControlKind;
// Display i shows parameter i by its own rule; the high cut in kHz.
constexpr int hiCutDisplay = 9;
// Entry i formats display i; display 9, the high cut, shows kilo values with two decimals, which
// is why unitOf forces kHz for it.
const DigitRule displayRules[Cfxvntroom::displayCount] = {
    DigitRules::whole,        DigitRules::twoDecimals, DigitRules::whole,           DigitRules::whole,
    DigitRules::whole,        DigitRules::signedTenths, DigitRules::twoDecimals,    DigitRules::twoDecimals,
    DigitRules::whole,        DigitRules::kiloTwoDecimals, DigitRules::whole,       DigitRules::whole,
};
// Three columns of four rows: the parameters top to bottom.
constexpr int columnX[3] = { 181, 463, 605 };
constexpr int rowY[4] = { 20, 67, 114, 161 };
// layout[c][r] is the parameter in column c, row r: column 0 holds 0..3, column 1 holds 6, 7, 10,
// 11, column 2 holds 8, 9, 4, 5.
constexpr int layout[3][4] = { { 0, 1, 2, 3 }, { 6, 7, 10, 11 }, { 8, 9, 4, 5 } };
constexpr int displayWidth = 120, displayHeight = 22;
constexpr int meterX[Cfxvntroom::meterCount] = { 53, 72, 104, 123 };
constexpr int unitWidth = 24, unitHeight = 12;

// Searches layout for i; display 9 sits in column 2, row 1, giving { 605, 67, 120, 22 }. An i not
// in layout gets an empty rectangle.
juce::Rectangle<int> displayBounds (int i)
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            if (layout[c][r] == i)
                return { columnX[c], rowY[r], displayWidth, displayHeight };
    return {};
}

// Lamp n stands for levels above -t(n) dB.
const float levelThresholds[20] = { -0.1f, -1.0f, -2.0f, -4.0f, -6.0f, -8.0f, -10.0f, -12.0f, -14.0f, -16.0f,
                                    -18.0f, -22.0f, -26.0f, -30.0f, -34.0f, -36.0f, -42.0f, -48.0f, -54.0f, -60.0f };
// Twenty 15 x 3 lamps 7 pixels apart fill each meter's 140-pixel height.
const LampMeterLook levelLook { .count = 20, .kind = 4, .lamp = { 0, 0, 15, 3 }, .step = { 0.0f, 7.0f } };
constexpr const char* displayIds[Cfxvntroom::displayCount] = { "display1", "display2", "display3", "display4",
                                                               "display5", "display6", "display7", "display8",
                                                               "display9", "display10", "display11", "display12" };
constexpr const char* dragIds[Cfxvntroom::displayCount] = { "drag1", "drag2", "drag3", "drag4", "drag5", "drag6",
                                                            "drag7", "drag8", "drag9", "drag10", "drag11", "drag12" };
constexpr const char* meterIds[Cfxvntroom::meterCount] = { "meter1", "meter2", "meter3", "meter4" };
constexpr const char* unitIds[Cfxvntroom::displayCount] = { "unit1", "unit2", "unit3", "unit4", "unit5", "unit6",
                                                            "unit7", "unit8", "unit9", "unit10", "unit11", "unit12" };
// Drag areas cover the left 100 of a display's 120 pixels.
constexpr int dragWidth = 100;

std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows = {
        { K::picture, nullptr, nullptr, { 0, 0, 753, 209 }, {}, { .picture = EffectEditorNames::vntroomBackground } },
    };
    // Each display, over it the area whose drag turns its parameter, and under its last digits
    // the place where the page paints the unit its parameter shows in.
    for (int i = 0; i < Cfxvntroom::displayCount; ++i)
    {
        const auto display = displayBounds (i);
        rows.push_back ({ K::component, displayIds[i], nullptr, display });
        rows.push_back ({ K::component, dragIds[i], nullptr, display.withWidth (dragWidth) });
        // The unit place starts 80 right of and 10 below the display's corner: for display 9 that
        // is { 685, 77, 24, 12 }.
        rows.push_back ({ K::place, unitIds[i], nullptr, { display.getX() + 80, display.getY() + 10, unitWidth, unitHeight } });
    }
    for (int j = 0; j < Cfxvntroom::meterCount; ++j)
        rows.push_back ({ K::component, meterIds[j], nullptr, { meterX[j], 44, 15, 140 } });
    return rows;
}
} // namespace

std::span<const ControlRow> Cfxvntroom::rows()
{
    // Built on the first call and kept for the program's life, so the returned span stays valid.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

const SevenSegmentFace Cfxvntroom::retroFace { ImageNames::digitsAmber, 12, 22, 20, ImageNames::digitPointsAmber, { 15, 20 } };

Cfxvntroom::Cfxvntroom (const PageContext& context) : CEffectContent (context, rows())
{
    setName ("Cfxvntroom");
    for (int i = 0; i < displayCount; ++i)
    {
        auto& display = displays[(size_t) i];
        display = std::make_unique<SevenSegmentDisplay> (displayRules[i], retroFace);
        placeComponent (displayIds[i], *display);

        // Dragging on a display turns its parameter one step per step of the drag.
        auto& drag = drags[(size_t) i];
        drag = std::make_unique<xRotary>();
        drag->setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        // A fully transparent thumb leaves only the display visible under the drag.
        drag->setColour (juce::Slider::thumbColourId, juce::Colour (0x00000000));
        placeComponent (dragIds[i], *drag);
        // Hidden until attach finds the display's parameter.
        setRowShown (dragIds[i], false);
    }
    for (int j = 0; j < meterCount; ++j)
    {
        auto& meter = meters[(size_t) j];
        meter = std::make_unique<LampMeter> (levelLook);
        placeComponent (meterIds[j], *meter);
    }
    onMeters ({ levelBank }, [this] { stepMeters(); });
}

void Cfxvntroom::attach (int fxSlot, int page, int fxType)
{
    CEffectContent::attach (fxSlot, page, fxType);
    // With no slot nothing is bound and every drag stays hidden.
    if (getSlot() < 0)
        return;
    for (int i = 0; i < displayCount; ++i)
    {
        auto* p = effectParam (i);
        bindControl (*displays[(size_t) i], p);
        bindControl (*drags[(size_t) i], p);
        // A display without a parameter gets no drag area.
        setRowShown (dragIds[i], p != nullptr);
    }
    // Repaints so paint draws the units of the newly bound parameters.
    repaint();
}

int Cfxvntroom::unitOf (int i) const
{
    // The high cut shows kHz whatever its parameter's own unit.
    if (i == hiCutDisplay)
        return UnitKHz;
    const auto* p = displays[(size_t) i]->getParam();
    return p != nullptr ? p->getUnit() : UnitNone;
}

int Cfxvntroom::levelLamp (float word) noexcept
{
    // firstAbove walks the descending thresholds: a level of -5 dB first passes -6 at index 4, so
    // lamps 4..19 light; at -60 dB or below none is passed and the result is 20.
    return LampRules::firstAbove (LampRules::decibels (word, 5.0e-7f, -127.0f), levelThresholds);
}

void Cfxvntroom::stepMeters()
{
    if (getSlot() < 0)
        return;
    for (int j = 0; j < meterCount; ++j)
        meters[(size_t) j]->showFrom (levelLamp (meterWords().level (levelBank, 4 * getSlot() + j)));
}

void Cfxvntroom::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    const auto units = getBuiltinImage (EffectEditorNames::vntroomUnits);
    for (int i = 0; i < displayCount; ++i)
    {
        // The units picture has one row per unit.
        const int unit = unitOf (i);
        const auto at = rowBounds (unitIds[i]);
        // Row `unit` of the units picture is at.getHeight() (12) pixels tall; units at or below
        // UnitNone and rows past the picture's bottom are skipped.
        if (unit <= UnitNone || (unit + 1) * at.getHeight() > units.getHeight())
            continue;
        g.drawImage (units, at.getX(), at.getY(), at.getWidth(), at.getHeight(), 0, unit * at.getHeight(), at.getWidth(), at.getHeight());
    }
}
