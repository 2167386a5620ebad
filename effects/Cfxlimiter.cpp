#include "effects/Cfxlimiter.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "controls/meters/MeterBankWords.h"
#include "model/fx/Cfxunit.h"

namespace
{
constexpr int faderX[Cfxlimiter::faderCount] = { 181, 262, 417, 493, 569, 645 };
const juce::Point<int> switchAt[2] = { { 97, 58 }, { 97, 136 } };
constexpr int meterX[2] = { 336, 363 };
// Twenty reduction lamps, 13 x 5 every 6 pixels, shown 11 wide.
const LampMeterLook reductionColumn { .count = 20, .kind = 24, .lamp = { 0, 0, 13, 5 }, .step = { 0.0f, 6.0f } };
} // namespace

Cfxlimiter::Cfxlimiter (const PageContext& context) : CEffectContent (context)
{
    setName ("Cfxlimiter");
    for (int i = 0; i < faderCount; ++i)
    {
        auto& fader = faders[(size_t) i];
        fader = std::make_unique<FxFader> (11, 0, 160);
        fader->setBounds (faderX[i], 27, 20, 156);
        addAndMakeVisible (*fader);
    }
    for (int i = 0; i < 2; ++i)
    {
        auto& button = switches[(size_t) i];
        button = std::make_unique<FxButton> (getBuiltinImage (EffectEditorNames::limiterSwitch), FxButton::Frames::stacked);
        button->setBounds (juce::Rectangle<int> (button->frameSize().x, button->frameSize().y).withPosition (switchAt[i]));
        addAndMakeVisible (*button);

        auto& meter = meters[(size_t) i];
        meter = std::make_unique<LampMeter> (reductionColumn);
        meter->setBounds (meterX[i], 34, 11, 101);
        addAndMakeVisible (*meter);
    }
    onMeters ({ meterBank }, [this] { stepMeters(); });
}

void Cfxlimiter::attach (int fxSlot, int page, int fxType)
{
    CEffectContent::attach (fxSlot, page, fxType);
    for (int i = 0; i < faderCount; ++i)
        if (auto* p = effectParam (i))
            bindControl (*faders[(size_t) i], p);
    for (int i = 0; i < 2; ++i)
        if (auto* p = effectParam (6 + i))
            bindControl (*switches[(size_t) i], p);
}

int Cfxlimiter::litLamps (float word) noexcept { return LampRules::scaled (word, 32.0f * 6.0f, 0, 20); }

void Cfxlimiter::stepMeters()
{
    if (getSlot() < 0)
        return;
    for (int i = 0; i < 2; ++i)
        meters[(size_t) i]->showRange (0, litLamps (meterWords().level (meterBank, 10 * getSlot() + i)) - 1);
}

void Cfxlimiter::paint (juce::Graphics& g) { g.drawImageAt (getBuiltinImage (EffectEditorNames::limiterBackground), 0, 0); }
