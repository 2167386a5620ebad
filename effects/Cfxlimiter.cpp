/*
 * Builds the limiter editor from a table made once: the background, six faders, two switches and
 * two lamp columns. attach binds effect parameters 0-5 to the faders and 6-7 to the switches,
 * skipping any that the type lacks. Each bank-14 delivery calls stepMeters, which lights each
 * column from the top according to the slot's reduction word.
 */
#include "effects/Cfxlimiter.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "controls/meters/MeterBankWords.h"
#include "model/fx/Cfxunit.h"

#include <vector>

namespace
{
using K = ControlKind;
// Every fader shares y 27 and a 20 x 156 box; only these x positions differ.
constexpr int faderX[Cfxlimiter::faderCount] = { 181, 262, 417, 493, 569, 645 };
const juce::Point<int> switchAt[2] = { { 97, 58 }, { 97, 136 } };
constexpr int meterX[2] = { 336, 363 };
// Twenty reduction lamps, 13 x 5 every 6 pixels, shown 11 wide.
const LampMeterLook reductionColumn { .count = 20, .kind = 24, .lamp = { 0, 0, 13, 5 }, .step = { 0.0f, 6.0f } };
constexpr const char* faderIds[Cfxlimiter::faderCount] = { "fader1", "fader2", "fader3", "fader4", "fader5", "fader6" };
constexpr const char* switchIds[2] = { "switch1", "switch2" };
constexpr const char* meterIds[2] = { "meter1", "meter2" };
// The constructor asserts that the switch picture's frame is this size, so the rows and the
// picture agree.
constexpr int switchSize = 27; // a frame of the switch's picture

std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows = {
        { K::picture, nullptr, nullptr, { 0, 0, 753, 211 }, {}, { .picture = EffectEditorNames::limiterBackground } },
    };
    for (int i = 0; i < Cfxlimiter::faderCount; ++i)
        rows.push_back ({ K::component, faderIds[i], nullptr, { faderX[i], 27, 20, 156 } });
    for (int i = 0; i < 2; ++i)
    {
        rows.push_back ({ K::component, switchIds[i], nullptr, juce::Rectangle<int> (switchSize, switchSize).withPosition (switchAt[i]) });
        rows.push_back ({ K::component, meterIds[i], nullptr, { meterX[i], 34, 11, 101 } });
    }
    return rows;
}
} // namespace

std::span<const ControlRow> Cfxlimiter::rows()
{
    // The table is static, so the span handed to the page stays valid for the life of the program.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

Cfxlimiter::Cfxlimiter (const PageContext& context) : CEffectContent (context, rows())
{
    setName ("Cfxlimiter");
    for (int i = 0; i < faderCount; ++i)
    {
        auto& fader = faders[(size_t) i];
        fader = std::make_unique<FxFader> (11, 0, 160);
        placeComponent (faderIds[i], *fader);
    }
    for (int i = 0; i < 2; ++i)
    {
        auto& button = switches[(size_t) i];
        button = std::make_unique<FxButton> (getBuiltinImage (EffectEditorNames::limiterSwitch), FxButton::Frames::stacked);
        jassert (button->frameSize() == juce::Point<int> (switchSize, switchSize));
        placeComponent (switchIds[i], *button);

        auto& meter = meters[(size_t) i];
        meter = std::make_unique<LampMeter> (reductionColumn);
        placeComponent (meterIds[i], *meter);
    }
    onMeters ({ meterBank }, [this] { stepMeters(); });
}

void Cfxlimiter::attach (int fxSlot, int page, int fxType)
{
    CEffectContent::attach (fxSlot, page, fxType);
    // effectParam returns null for a parameter the type does not have, and that control is then
    // skipped.
    for (int i = 0; i < faderCount; ++i)
        if (auto* p = effectParam (i))
            bindControl (*faders[(size_t) i], p);
    for (int i = 0; i < 2; ++i)
        if (auto* p = effectParam (6 + i))
            bindControl (*switches[(size_t) i], p);
}

// Worked example: a word of 0.05 gives 0.05 x 192 + 0.5 = 10.1, which lights 10 lamps.
int Cfxlimiter::litLamps (float word) noexcept { return LampRules::scaled (word, 32.0f * 6.0f, 0, 20); }

void Cfxlimiter::stepMeters()
{
    if (getSlot() < 0)
        return;
    for (int i = 0; i < 2; ++i)
        meters[(size_t) i]->showRange (0, litLamps (meterWords().level (meterBank, 10 * getSlot() + i)) - 1);
}
