// The compressors with a VU meter and the Marlow, one row per kind: knobs, switches, needle,
// halves, half switches and type plates, as the editor class reads them.
#include "effects/VuCompressorTable.h"

#include "controls/images/EffectEditorNames.h"
#include "controls/images/EffectPanelNames.h"

namespace
{
using namespace EffectEditorNames;
using namespace ImageNames;
using K = EffectEditorKind;
using R = VuSwitchRule;

// clang-format off

// ---- Tallow: stereo, M/S (page 1 the side channel, one On switch) and dual ------------------

constexpr VuKnob tallowKnobs[] = {
    { 1, { 307, 52 }, fxKnob91 },          // InGain
    { 2, { 435, 52 }, fxKnob91 },          // Thresh
    { 3, { 545, 48 }, fxKnob89x79, 6 },    // Time: six positions
    { 4, { 408, 160 }, fxKnob18 },         // DCBias
    { 5, { 651, 56 }, fxKnob49x48 },       // OutGain
    { 6, { 537, 160 }, fxKnob18 },         // Balance
};
constexpr VuSwitch tallowSwitches[] = { { R::param, 0, { 62, 80 }, tallowOn } };
constexpr VuHalves tallowHalves[] = { { 49, 6, 0 }, { 50, 7, 7 } };
constexpr VuLayerSwitch tallowLayers[] = { { 50, tallowAB, { 18, 8 } }, { 49, tallowMS, { 25, 10 } } };
constexpr VuPlate tallowPlates[] = { { 48, tallowLabels[0], { 22, 164 } }, { 49, tallowLabels[1], { 22, 173 } },
                                     { 50, tallowLabels[2], { 22, 173 } } };

// ---- Velour: stereo and dual ----------------------------------------------------------------

constexpr VuKnob velourKnobs[] = {
    { 1, { 192, 103 }, fxKnob50 },         // Gain
    { 2, { 520, 103 }, fxKnob50 },         // PeakRed
    { 4, { 594, 36 }, fxKnob50 },          // OutGain
};
constexpr VuSwitch velourSwitches[] = { { R::param, 0, { 99, 128 }, velourSwitch }, { R::param, 3, { 642, 128 }, velourSwitch } };
constexpr VuHalves velourHalves[] = { { 52, 5, 5 } };
constexpr VuLayerSwitch velourLayers[] = { { 52, velourAB, { 74, 68 } } };
constexpr VuPlate velourPlates[] = { { 51, velourPlate, { 74, 10 } } };

// ---- Zephyrn: stereo and dual; the ratio as four lamps and "all" -----------------------------

constexpr int zephRatio = 5;
constexpr VuKnob zephKnobs[] = {
    { 1, { 89, 59 }, fxKnob94x96 },        // InGain
    { 2, { 250, 59 }, fxKnob94x96 },       // OutGain
    { 3, { 402, 36 }, fxKnob53x54 },       // Attack
    { 4, { 402, 123 }, fxKnob53x54 },      // Release
};
constexpr VuSwitch zephSwitches[] = {
    { R::ratioLamp, zephRatio, { 504, 143 }, zephLamp, 0 },
    { R::ratioLamp, zephRatio, { 504, 110 }, zephLamp, 1 },
    { R::ratioLamp, zephRatio, { 504, 77 }, zephLamp, 2 },
    { R::ratioLamp, zephRatio, { 504, 44 }, zephLamp, 3 },
    { R::allRatios, zephRatio, { 682, 75 }, zephLamp },
    { R::param, 0, { 682, 108 }, zephLamp },
    { R::offLamp, 0, { 682, 141 }, zephLamp },
};
constexpr VuHalves zephHalves[] = { { 54, 6, 6 } };
constexpr VuLayerSwitch zephLayers[] = { { 54, zephAB, { 0, 0 } } };
constexpr VuPlate zephPlates[] = { { -1, zephLampPicture, { 682, 42 } }, { 53, zephPlate, { 0, 0 } } };

// ---- Marlow: five knobs, three switches and the segment meter -------------------------------

constexpr VuKnob marlowKnobs[] = {
    { 3, { 186, 57 }, fxKnob38x34, 65 }, { 4, { 273, 57 }, fxKnob38x34, 65 }, { 5, { 360, 57 }, fxKnob38x34, 65 },
    { 6, { 447, 57 }, fxKnob38x34, 65 }, { 7, { 534, 57 }, fxKnob38x34, 65 },
};
constexpr VuSwitch marlowSwitches[] = { { R::param, 0, { 106, 23 }, marlowSwitch }, { R::param, 1, { 106, 74 }, marlowSwitch },
                                        { R::param, 2, { 633, 74 }, marlowSwitch } };

const VuCompressorRow rows[] = {
    { K::tallowcomp, tallowBackground, tallowKnobs, tallowSwitches, { vuStrip, 22, { 145, 61 }, -34.1333f, 21 },
      tallowHalves, tallowLayers, tallowPlates },
    { K::velrcomp, velourBackground, velourKnobs, velourSwitches, { vuStrip, 22, { 334, 72 }, -34.1333f, 21 },
      velourHalves, velourLayers, velourPlates },
    { K::zephcomp, zephBackground, zephKnobs, zephSwitches, { zephVuStrip, 32, { 549, 76 }, -32.5f, 31 },
      zephHalves, zephLayers, zephPlates },
    { K::marlow, marlowBackground, marlowKnobs, marlowSwitches, {} },
};
// clang-format on
} // namespace

std::span<const VuCompressorRow> vuCompressorTable() { return rows; }

const VuCompressorRow* vuCompressorRow (EffectEditorKind kind) noexcept
{
    for (const auto& row : rows)
        if (row.kind == kind)
            return &row;
    return nullptr;
}
