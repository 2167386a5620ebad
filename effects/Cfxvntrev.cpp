/*
 * Builds the retro space editor's face and wires it to the slot's parameters. The row table places
 * the faders, lamp scales and switches; the constructor makes each control, puts it in its row and
 * registers one watch per lamp scale plus a meter callback, so the scales follow parameter changes
 * and the level lamps follow meter bank 9. attach then binds the four faders to the shown page's
 * parameters and the switches to parameters 3 and 4.
 */
#include "effects/Cfxvntrev.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "controls/images/FrameLayout.h"
#include "controls/images/ImageNames.h"
#include "controls/meters/MeterBankWords.h"
#include "effects/EffectParamPaths.h"
#include "model/fx/Cfxunit.h"

#include <vector>

namespace
{
// The faders' parameters on page 0 and page 1.
using K = ControlKind;
// Row 0 serves page 0 and row 1 page 1; attach picks row 1 only for page 1, so any other page
// number gets row 0. Fader i's parameters on page 0 and page 1 are those of columns 2i and 2i+1:
// column 0 follows parameter 1, column 1 parameter 0, column 2 parameter 8, and so on.
constexpr int pageParams[2][Cfxvntrev::faderCount] = { { 1, 8, 9, 2 }, { 0, 6, 7, 5 } };
// The parameter that gets the dead zone around 0 in columnLamp; it is the one column 7 follows.
constexpr int levelParam = 5;
constexpr const char* faderIds[Cfxvntrev::faderCount] = { "fader1", "fader2", "fader3", "fader4" };
constexpr const char* columnIds[Cfxvntrev::columnCount] = { "scale1", "scale2", "scale3", "scale4",
                                                            "scale5", "scale6", "scale7", "scale8" };
// Lamp kinds handed to the meter LED images; scales of even style use amberLamp, odd style
// redLamp.
constexpr int amberLamp = 25, redLamp = 26;

// One lamp column: the parameter it follows, its look (style) and the values at which its lamps
// light.
struct LampScale
{
    int param;
    // Even styles are amber, odd ones red; styles above 1 space their lamps 29 pixels apart,
    // styles 0 and 1 11.7 pixels.
    int style;
    std::vector<float> thresholds; // descending: lamp k lights at or above thresholds[k]
};

// Thirteen steps from 115 down by 10: 115, 105, ..., 5, -5.
std::vector<float> preDelaySteps()
{
    std::vector<float> steps;
    for (int k = 0; k < 13; ++k)
        steps.push_back (115.0f - 10.0f * (float) k);
    return steps;
}

// Callers pass c in 0..7; columnLamp range-checks before calling.
const LampScale& scale (int c)
{
    // Placed by the rows "scale1".."scale8".
    static const LampScale scales[Cfxvntrev::columnCount] = {
        { 1, 0, { 4.3f, 3.8f, 3.5f, 3.2f, 2.9f, 2.7f, 2.4f, 2.1f, 1.9f, 1.7f, 1.4f, 1.1f, 0.9f, 0.7f, 0.5f, 0.4f } },
        { 0, 1, preDelaySteps() },
        { 8, 2, { 1.75f, 1.25f, 0.75f, 0.5f } },
        { 6, 3, { 350.0f, 125.0f, 30.0f, 10.0f } },
        { 9, 2, { 0.75f, 0.4f, 0.3f, 0.25f } },
        { 7, 3, { 16400.0f, 13800.0f, 11800.0f, 10000.0f } },
        { 2, 2, { 88.0f, 63.0f, 38.0f, 13.0f } },
        { 5, 3, { 8.0f, 0.0f, -8.0f, -16.0f } },
    };
    return scales[c];
}

LampMeterLook scaleLook (const LampScale& s)
{
    // Lamps are 9 x 9 and stacked downward; the step makes each column fill its row: 16 x 11.7 =
    // 187 of column 0's 190 pixels, 13 x 11.7 = 152 of column 1's 154, and 4 x 29 = 116 of the
    // others' 118.
    return { .count = (int) s.thresholds.size(),
             .kind = s.style % 2 == 0 ? amberLamp : redLamp,
             .lamp = { 0, 0, 9, 9 },
             .step = { 0.0f, s.style > 1 ? 29.0f : 11.7f } };
}

// The top level lamp is red, the two under it amber.
constexpr int levelKinds[3] = { redLamp, amberLamp, amberLamp };
const float levelThresholds[3] = { 0.9f, 0.5f, 0.25f };

// Frame 1 of the two-frame LED strip is the lit look, frame 0 the dark one.
juce::Image lampFrame (int kind, bool lit)
{
    return getImageFrame (getBuiltinImage (ImageNames::meterLedName (kind, false).c_str()), 2, lit ? 1 : 0, FrameLayout::down);
}
// clang-format off
const ControlRow rowTable[] = {
    // kind          id             text     bounds
    { K::picture,    nullptr,       nullptr, { 0, 0, 753, 209 }, {}, { .picture = EffectEditorNames::vntrevBackground } },
    // The faders of the page shown, the first one taller.
    { K::component,  faderIds[0],   nullptr, { 159, 10, 41, 190 } },
    { K::component,  faderIds[1],   nullptr, { 289, 36, 41, 164 } },
    { K::component,  faderIds[2],   nullptr, { 438, 36, 41, 164 } },
    { K::component,  faderIds[3],   nullptr, { 587, 36, 41, 164 } },
    // The lamp scales of the eight fader parameters, both pages.
    { K::component,  columnIds[0],  nullptr, { 143, 10, 9, 190 } },
    { K::component,  columnIds[1],  nullptr, { 204, 28, 9, 154 } },
    { K::component,  columnIds[2],  nullptr, { 274, 69, 9, 118 } },
    { K::component,  columnIds[3],  nullptr, { 334, 69, 9, 118 } },
    { K::component,  columnIds[4],  nullptr, { 424, 69, 9, 118 } },
    { K::component,  columnIds[5],  nullptr, { 484, 69, 9, 118 } },
    { K::component,  columnIds[6],  nullptr, { 574, 69, 9, 118 } },
    { K::component,  columnIds[7],  nullptr, { 634, 69, 9, 118 } },
    { K::component,  "level",       nullptr, { 37, 60, 9, 33 } },
    { K::component,  "vintage",     nullptr, { 37, 37, 9, 9 } },
    { K::component,  "output",      nullptr, { 37, 119, 9, 9 } },
    { K::component,  "outputOther", nullptr, { 37, 107, 9, 9 } },
};
// clang-format on
} // namespace

std::span<const ControlRow> Cfxvntrev::rows() { return rowTable; }

Cfxvntrev::Cfxvntrev (const PageContext& context)
    : CEffectContent (context, rows()),
      levelLamps ({ .count = 3, .lamp = { 0, 0, 9, 9 }, .step = { 0.0f, 12.0f }, .kinds = levelKinds }),
      vintage (lampFrame (redLamp, false), lampFrame (redLamp, true)),
      output (lampFrame (amberLamp, false), lampFrame (amberLamp, true)),
      // Exchanged pictures: exactly one of the two Output lamps looks lit.
      outputOther (lampFrame (amberLamp, true), lampFrame (amberLamp, false))
{
    setName ("Cfxvntrev");
    for (int i = 0; i < faderCount; ++i)
    {
        auto& fader = faders[(size_t) i];
        fader = std::make_unique<FxFader> (i == 0 ? 8 : 9, 0, 160);
        placeComponent (faderIds[i], *fader);
    }
    for (int c = 0; c < columnCount; ++c)
    {
        const auto& s = scale (c);
        auto& column = columns[(size_t) c];
        column = std::make_unique<LampMeter> (scaleLook (s));
        placeComponent (columnIds[c], *column);
        // Each column redraws whenever its own parameter changes, whichever page the faders show.
        watch ({ effectParamPath (s.param) }, [this, c] { showColumn (c); });
    }
    placeComponent ("level", levelLamps);
    placeComponent ("vintage", vintage);
    placeComponent ("output", output);
    placeComponent ("outputOther", outputOther);
    onMeters ({ levelBank }, [this] { stepMeters(); });
}

int Cfxvntrev::columnLamp (int c, float value) noexcept
{
    // An out-of-range column answers 0.
    if (c < 0 || c >= columnCount)
        return 0;
    const auto& s = scale (c);
    // The level's middle lamp stands for 0 dB and up: a level at 0 dB lights none.
    if (s.param == levelParam && value > -0.2f && value < 0.2f)
        return (int) s.thresholds.size();
    return LampRules::firstAtOrAbove (value, s.thresholds);
}

void Cfxvntrev::showColumn (int c)
{
    auto* p = effectParam (scale (c).param);
    auto& column = *columns[(size_t) c];
    // Without a parameter the column is handed -1 rather than a lamp index.
    if (p == nullptr)
        column.showOnly (-1);
    else
        column.showOnly (columnLamp (c, p->toFloat()));
}

void Cfxvntrev::attach (int fxSlot, int page, int fxType)
{
    // The base runs every reaction once: the lamp scales show both pages' values.
    CEffectContent::attach (fxSlot, page, fxType);
    for (int i = 0; i < faderCount; ++i)
        if (auto* p = unit() != nullptr ? unit()->pars[pageParams[page == 1 ? 1 : 0][i]] : nullptr)
            bindControl (*faders[(size_t) i], p);
    // The level lamps stay dark until the next meter update relights them.
    levelLamps.darken();
    bindControl (vintage, effectParam (3));
    bindControl (output, effectParam (4));
    // Both Output lamps follow parameter 4; their swapped pictures keep exactly one of them lit
    // whatever its value.
    bindControl (outputOther, effectParam (4));
}

void Cfxvntrev::stepMeters()
{
    // Without a slot there are no meter words to read.
    if (getSlot() < 0)
        return;
    // The louder of the slot's first two words of bank 9, words 4*slot and 4*slot+1, drives the
    // three lamps.
    const float m = std::max (meterWords().level (levelBank, 4 * getSlot()), meterWords().level (levelBank, 4 * getSlot() + 1));
    levelLamps.showFrom (LampRules::firstAtOrAbove (m, levelThresholds));
}
