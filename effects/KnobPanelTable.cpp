// The panel editors, one row per kind: first the knob panels with one set of controls, then the
// dual effects with a switch between their halves, the echoes with digit displays, and the
// panels whose switches pick, cycle or clear.
#include "effects/KnobPanelTable.h"

#include "controls/images/EffectPanelNames.h"

namespace
{
using namespace ImageNames;
using K = EffectEditorKind;
using R = SwitchRule;
// Shorthands for the frame layout field that the switch and picture rows below pass: a strip's
// frames run either downward or across.
constexpr auto down = FrameLayout::down;
constexpr auto across = FrameLayout::across;

// clang-format off

// ---- One set of controls ------------------------------------------------------------------

constexpr PanelKnob dpitchKnobs[] = {
    { 0, { 157, 24 } }, { 1, { 256, 24 } }, { 2, { 355, 24 } }, { 3, { 454, 24 } }, { 4, { 553, 24 } },
    { 5, { 650, 81 } },
    { 6, { 157, 120 } }, { 7, { 256, 120 } }, { 8, { 355, 120 } }, { 9, { 454, 120 } }, { 10, { 553, 120 } },
    { 11, { 57, 81 } },
};

// Parameters 0 to 4 sit in a bottom row, 61 pixels apart, and parameter 5 sits alone at the top
// left.
constexpr PanelKnob stpitchKnobs[] = {
    { 0, { 106, 128 } }, { 1, { 167, 128 } }, { 2, { 228, 128 } }, { 3, { 289, 128 } }, { 4, { 350, 128 } },
    { 5, { 44, 30 } },
};

// Half A's knobs on the left, half B's on the right, both on one page.
constexpr PanelKnob edgeformKnobs[] = {
    { 0, { 140, 37 } }, { 1, { 220, 37 } }, { 2, { 300, 37 } },
    { 3, { 466, 37 } }, { 4, { 546, 37 } }, { 5, { 626, 37 } },
};

// Seven knobs in one row, parameters 0 to 6, each 87 pixels right of the one before.
constexpr PanelKnob imagerKnobs[] = {
    { 0, { 103, 50 } }, { 1, { 190, 50 } }, { 2, { 277, 50 } }, { 3, { 364, 50 } }, { 4, { 451, 50 } },
    { 5, { 538, 50 } }, { 6, { 625, 50 } },
};

// Parameter 5 sits alone at the top left, and the other eleven knobs share one bottom row, 61
// pixels apart from x 46 to x 656.
constexpr PanelKnob revplateKnobs[] = {
    { 0, { 46, 128 } }, { 1, { 107, 128 } }, { 2, { 168, 128 } }, { 3, { 229, 128 } }, { 4, { 290, 128 } },
    { 5, { 46, 30 } },
    { 6, { 351, 128 } }, { 7, { 412, 128 } }, { 8, { 473, 128 } }, { 9, { 534, 128 } }, { 10, { 595, 128 } },
    { 11, { 656, 128 } },
};

// Ten parameters: 0 to 4 and 6 to 9 form one row at y 130, and parameter 5 sits above at the left.
constexpr PanelKnob revgatedKnobs[] = {
    { 0, { 81, 130 } }, { 1, { 154, 130 } }, { 2, { 228, 130 } }, { 3, { 301, 130 } }, { 4, { 375, 130 } },
    { 5, { 81, 30 } },
    { 6, { 449, 130 } }, { 7, { 522, 130 } }, { 8, { 596, 130 } }, { 9, { 669, 130 } },
};

// Nine parameters, with parameter 5 at the top left. Each knob reuses the place of the next knob
// of the gated reverb, so the row starts one step to the right.
constexpr PanelKnob revreversKnobs[] = {
    { 0, { 154, 130 } }, { 1, { 227, 130 } }, { 2, { 301, 130 } }, { 3, { 374, 130 } }, { 4, { 448, 130 } },
    { 5, { 81, 30 } },
    { 6, { 522, 130 } }, { 7, { 595, 130 } }, { 8, { 669, 130 } },
};

// Knobs 10 and 11 sit at the top with knob 5. This leaves a gap in the bottom row between x 316
// and x 452.
constexpr PanelKnob chamberKnobs[] = {
    { 0, { 44, 128 } }, { 1, { 112, 128 } }, { 2, { 180, 128 } }, { 3, { 248, 128 } }, { 4, { 316, 128 } },
    { 5, { 44, 28 } },
    { 6, { 452, 128 } }, { 7, { 520, 128 } }, { 8, { 588, 128 } }, { 9, { 656, 128 } },
    { 10, { 380, 28 } }, { 11, { 451, 28 } },
};

// The stereo ensemble has eleven parameters: its twelfth knob stays hidden.
constexpr PanelKnob chorusKnobs[] = {
    { 0, { 167, 43 } }, { 1, { 244, 43 } }, { 2, { 321, 43 } }, { 3, { 398, 43 } }, { 4, { 475, 43 } }, { 5, { 552, 43 } },
    { 6, { 167, 137 } }, { 7, { 244, 137 } }, { 8, { 321, 137 } }, { 9, { 398, 137 } }, { 10, { 475, 137 } }, { 11, { 552, 137 } },
};

// Nine knobs: four in the top row, and five below with parameter 8 at the end.
constexpr PanelKnob panKnobs[] = {
    { 0, { 167, 43 } }, { 1, { 244, 43 } }, { 2, { 321, 43 } }, { 3, { 398, 43 } },
    { 4, { 167, 138 } }, { 5, { 244, 138 } }, { 6, { 321, 138 } }, { 7, { 398, 138 } },
    { 8, { 475, 138 } },
};

// Four groups, each a knob over two: time, gain and pan of the tap.
constexpr PanelKnob tapdelay3Knobs[] = {
    { 0, { 169, 49 } }, { 1, { 131, 129 } }, { 2, { 206, 129 } },
    { 3, { 320, 49 } }, { 4, { 282, 129 } }, { 5, { 357, 129 } },
    { 6, { 471, 49 } }, { 7, { 433, 129 } }, { 8, { 508, 129 } },
    { 9, { 622, 49 } }, { 10, { 584, 129 } }, { 11, { 659, 129 } },
};

// The knobs use parameters 0 to 11, so the three tap toggles take 12 to 14, each captioned to its
// right.
constexpr PanelSwitch tapdelaySwitches3[] = {
    { R::toggle, 12, { 242, 50 }, fxLamp15, across, false, 0, 0, nullptr, CaptionAt::right },
    { R::toggle, 13, { 242, 70 }, fxLamp15, across, false, 0, 0, nullptr, CaptionAt::right },
    { R::toggle, 14, { 56, 140 }, fxLamp15, across, false, 0, 0, nullptr, CaptionAt::right },
};

// Six columns, column by column.
constexpr PanelKnob tapdelay4Knobs[] = {
    { 0, { 152, 49 } }, { 1, { 152, 129 } },
    { 2, { 252, 49 } }, { 3, { 252, 129 } },
    { 5, { 352, 49 } }, { 4, { 352, 129 } },
    { 6, { 452, 49 } }, { 7, { 452, 129 } },
    { 8, { 552, 49 } }, { 9, { 552, 129 } },
    { 10, { 652, 49 } }, { 11, { 652, 129 } },
};

// These are the same three toggles as the three-tap row, stacked at the left of the taller plate.
constexpr PanelSwitch tapdelaySwitches4[] = {
    { R::toggle, 12, { 49, 78 }, fxLamp15, across, false, 0, 0, nullptr, CaptionAt::right },
    { R::toggle, 13, { 49, 94 }, fxLamp15, across, false, 0, 0, nullptr, CaptionAt::right },
    { R::toggle, 14, { 49, 120 }, fxLamp15, across, false, 0, 0, nullptr, CaptionAt::right },
};

// Eight knobs, parameters 0 to 7, 68 pixels apart. The bypass lamp takes parameter 8.
constexpr PanelKnob enhancerKnobs[] = {
    { 0, { 151, 47 } }, { 1, { 219, 47 } }, { 2, { 287, 47 } }, { 3, { 355, 47 } },
    { 4, { 423, 47 } }, { 5, { 491, 47 } }, { 6, { 559, 47 } }, { 7, { 627, 47 } },
};

// One toggle for parameter 8, left of the first knob. The fields it leaves out take their
// defaults.
constexpr PanelSwitch enhancerSwitches[] = {
    { R::toggle, 8, { 99, 55 }, fxLamp21 },
};

// Six knobs take parameters 0 to 5. The speed lamps use 7 and the third lamp uses 6.
constexpr PanelKnob rotaryKnobs[] = {
    { 0, { 154, 74 } }, { 1, { 230, 74 } }, { 2, { 306, 74 } }, { 3, { 382, 74 } }, { 4, { 458, 74 } }, { 5, { 534, 74 } },
};

// "Slow" and "Fast" are one parameter: the slow lamp shows its frames the other way round.
constexpr PanelSwitch rotarySwitches[] = {
    { R::toggle, 7, { 176, 165 }, fxLamp21, across, true, 0, 0, "Slow" },
    { R::toggle, 7, { 252, 165 }, fxLamp21, across, false, 0, 0, "Fast" },
    { R::toggle, 6, { 365, 165 }, fxLamp21 },
};

// Twelve knobs, parameters 0 to 11, in two rows of six. The switch rows use 12 and 13. The two
// lamps for parameter 12 show opposite frames, so exactly one of them is lit for either value.
constexpr PanelKnob moodKnobs[] = {
    { 0, { 58, 44 } }, { 1, { 157, 44 } }, { 2, { 256, 44 } }, { 3, { 355, 44 } }, { 4, { 454, 44 } }, { 5, { 553, 44 } },
    { 6, { 58, 127 } }, { 7, { 157, 127 } }, { 8, { 256, 127 } }, { 9, { 355, 127 } }, { 10, { 454, 127 } }, { 11, { 553, 127 } },
};

// The two switches, and lamps for four poles, the side chain and two poles.
constexpr PanelSwitch moodSwitches[] = {
    { R::toggle, 12, { 642, 110 }, fxSwitch43x19, across, false, 0, 0, nullptr, CaptionAt::above },
    { R::toggle, 13, { 642, 164 }, fxSwitch43x19, across, false, 0, 0, nullptr, CaptionAt::above },
    { R::lamp, 12, { 688, 114 }, fxLamp9, across, false, 0, 0, "" },
    { R::lamp, 13, { 688, 168 }, fxLamp9, across, false, 0, 0, "" },
    { R::lamp, 12, { 630, 114 }, fxLamp9, across, true, 0, 0, "" },
};

// The knobs take parameters 1 to 3 and 5 to 7, so 0 and 4 are left to the two toggles, one heading
// each group.
constexpr PanelKnob toneboomKnobs[] = {
    { 1, { 141, 44 } }, { 2, { 224, 44 } }, { 3, { 307, 44 } },
    { 5, { 437, 44 } }, { 6, { 520, 44 } }, { 7, { 603, 44 } },
};

// The switches take clicks over four times their height.
constexpr PanelSwitch toneboomSwitches[] = {
    { R::toggle, 0, { 100, 32 }, fxLamp13, across, false, 0, 52 },
    { R::toggle, 4, { 396, 32 }, fxLamp13, across, false, 0, 52 },
};

// The octave knobs' strip, with 64 in its second field. It is also the knob strip of the
// sub-octave row in the table.
constexpr PanelStrip octaveKnob { fxKnob35, 64 };
// A strip with 3 in its second field, used by the knobs for parameters 1 and 6 of the sub-octave
// panel.
constexpr PanelStrip rangeSelector { fxKnobRange, 3 };

// Two identical groups, one 86 pixels below the other. The second group's parameters are the
// first's plus 5: 2, 3, 4 and 1 become 7, 8, 9 and 6.
constexpr PanelKnob suboctKnobs[] = {
    { 2, { 254, 44 }, &octaveKnob }, { 3, { 394, 44 }, &octaveKnob }, { 4, { 464, 44 }, &octaveKnob },
    { 7, { 254, 130 }, &octaveKnob }, { 8, { 394, 130 }, &octaveKnob }, { 9, { 464, 130 }, &octaveKnob },
    { 1, { 343, 43 }, &rangeSelector, true },
    { 6, { 343, 129 }, &rangeSelector, true },
};

// The groups' toggles take parameters 0 and 5. Unlike most switches here, their frames run
// downward.
constexpr PanelSwitch suboctSwitches[] = {
    { R::toggle, 0, { 166, 52 }, fxSwitch18, down },
    { R::toggle, 5, { 166, 138 }, fxSwitch18, down },
};

// One single-frame picture per group, each at the same x and 86 pixels apart like the groups.
constexpr PanelPicture suboctPictures[] = {
    { fxOctaveMark, 1, across, { 200, 50 } },
    { fxOctaveMark, 1, across, { 200, 136 } },
};

// ---- Dual effects: one half at a time --------------------------------------------------------

constexpr PanelKnob denhancerKnobs[] = {
    { 0, { 151, 47 } },
    { 1, { 287, 47 } }, { 2, { 355, 47 } }, { 3, { 423, 47 } }, { 4, { 491, 47 } }, { 5, { 559, 47 } }, { 6, { 627, 47 } },
};

// Half A holds knobs 0 to 6 and this toggle at 7, eight parameters in all, which matches the row's
// stride of 8. So on half B, knob 0 shows parameter 8 and this switch shows 15. Knob 0 stands
// where the enhancer's first knob does, and the next knob skips the enhancer's second place.
constexpr PanelSwitch denhancerSwitches[] = {
    { R::toggle, 7, { 99, 55 }, fxLamp21 },
};

// Six knobs, parameters 0 to 5, 87 pixels apart.
constexpr PanelKnob exciterKnobs[] = {
    { 0, { 174, 38 } }, { 1, { 261, 38 } }, { 2, { 348, 38 } }, { 3, { 435, 38 } }, { 4, { 522, 38 } }, { 5, { 609, 38 } },
};

// Parameter 6 completes the seven that the row's stride of 7 steps over to reach half B.
constexpr PanelSwitch exciterSwitches[] = {
    { R::toggle, 6, { 100, 50 }, fxSwitch25x27 },
};

// Eight knobs, parameters 0 to 7, about 60 pixels apart.
constexpr PanelKnob rackampKnobs[] = {
    { 0, { 83, 50 } }, { 1, { 143, 50 } }, { 2, { 204, 50 } }, { 3, { 264, 50 } },
    { 4, { 325, 50 } }, { 5, { 385, 50 } }, { 6, { 446, 50 } }, { 7, { 506, 50 } },
};

// Together with knobs 0 to 7, this toggle at parameter 8 makes the nine of the row's stride. Half
// B's toggle is therefore parameter 17.
constexpr PanelSwitch rackampSwitches[] = {
    { R::toggle, 8, { 578, 50 }, fxSwitch26 },
};

// Ten knobs, parameters 0 to 9, with no switch, so the row's stride is 10. The top row skips one
// place between 350 and 500, where the lower row has knob 7.
constexpr PanelKnob tubestageKnobs[] = {
    { 0, { 125, 38 } }, { 1, { 200, 38 } }, { 2, { 275, 38 } }, { 3, { 350, 38 } },
    { 4, { 500, 38 } }, { 5, { 575, 38 } },
    { 6, { 350, 131 } }, { 7, { 425, 131 } }, { 8, { 500, 131 } }, { 9, { 575, 131 } },
};

// ---- Echoes with digit displays ---------------------------------------------------------------

constexpr PanelKnob dualfxKnobs[] = {
    { 0, { 37, 120 } }, { 1, { 94, 120 } }, { 2, { 151, 120 } }, { 3, { 208, 120 } }, { 4, { 266, 120 } }, { 5, { 323, 120 } },
    { 6, { 380, 120 } }, { 7, { 437, 120 } }, { 8, { 495, 120 } }, { 9, { 552, 120 } }, { 10, { 609, 120 } }, { 11, { 667, 120 } },
};

// Display j over knob j shows parameter j; the mix has none.
constexpr PanelDisplay dualfxDisplays[] = {
    { 0, { 35, 70 }, DigitRules::twoDecimals },    // Time
    { 1, { 92, 70 }, DigitRules::ratioPattern },   // Pattern
    { 2, { 149, 70 }, DigitRules::kiloTwoDecimals }, // FeedHC, kHz
    { 3, { 206, 70 }, DigitRules::whole },         // Feedback
    { 4, { 264, 70 }, DigitRules::whole },         // X-Feed
    { 5, { 321, 70 }, DigitRules::magnitude },     // Balance
    { 6, { 378, 70 }, DigitRules::twoDecimals },   // Speed
    { 7, { 435, 70 }, DigitRules::whole },         // Depth
    { 8, { 493, 70 }, DigitRules::twoDecimals },   // Delay
    { 9, { 550, 70 }, DigitRules::whole },         // Phase
    { 10, { 607, 70 }, DigitRules::magnitude },    // Wave or Feed
};

// Parameters 1, 7 and 8 are left to the lamp rows below, and parameter 8 also drives the picture.
// Parameters 11 and 12 sit at the top, at either end.
constexpr PanelKnob moddelayKnobs[] = {
    { 0, { 48, 130 } }, { 2, { 121, 130 } }, { 3, { 195, 130 } }, { 4, { 268, 130 } },
    { 5, { 384, 130 } }, { 6, { 457, 130 } }, { 9, { 573, 130 } }, { 10, { 646, 130 } },
    { 11, { 86, 30 } }, { 12, { 610, 30 } },
};

// The factor and the reverb type are picked by a row of lamps each; serial is a switch.
constexpr PanelSwitch moddelaySwitches[] = {
    { R::choice, 1, { 170, 25 }, fxLamp29x30, down, false, 0, 0, nullptr, CaptionAt::above },
    { R::choice, 1, { 202, 25 }, fxLamp29x30, down, false, 1, 0, nullptr, CaptionAt::above },
    { R::choice, 1, { 234, 25 }, fxLamp29x30, down, false, 2, 0, nullptr, CaptionAt::above },
    { R::choice, 1, { 266, 25 }, fxLamp29x30, down, false, 3, 0, nullptr, CaptionAt::above },
    { R::toggle, 7, { 170, 57 }, fxLamp29x30, down, false, 0, 0, "SER" },
    { R::choice, 8, { 202, 57 }, fxLamp29x30, down, false, 0 },
    { R::choice, 8, { 234, 57 }, fxLamp29x30, down, false, 1 },
    { R::choice, 8, { 266, 57 }, fxLamp29x30, down, false, 2 },
};

// Shows parameter 8, the reverb type, whose three choice lamps take values 0 to 2. Its strip has
// three frames running downward.
constexpr PanelPicture moddelayPictures[] = {
    { fxWobbleRtype, 3, down, { 493, 43 }, 8 },
};

// Each display sits over the knob whose parameter it shows: 0 at x 48, 6 at x 457 and 9 at x 573.
// All three sit 68 pixels above their knobs.
constexpr PanelDisplay moddelayDisplays[] = {
    { 0, { 342, 62 }, DigitRules::twoDecimals }, // Time
    { 6, { 422, 62 }, DigitRules::twoDecimals }, // Speed
    { 9, { 496, 62 }, DigitRules::oneDecimal },  // Decay
};

// ---- Switches that pick, cycle or clear -----------------------------------------------------

constexpr PanelStrip qorinLevel { fxKnobQorinLevel, 64 };
// Used only by the first Qorin panel's knob for parameter 9.
constexpr PanelStrip qorinSelect { fxKnobQorinSelect, 3 };
// The frequency strip without detents, used by the fifth Qorin panel's knob for parameter 4.
constexpr PanelStrip qorinFreq { fxKnobQorinFreq, 51 };
// The frequency knobs stop on detents: frame offset + 6 x value.
constexpr PanelStrip qr1LoFreq { fxKnobQorinFreq, 51, 6, 16 };
// The detent strips share one picture but start at different frames. For example, value 2 shows
// frame 16 + 6 × 2 = 28 here and frame 7 + 12 = 19 on the high strip.
constexpr PanelStrip qr1HiFreq { fxKnobQorinFreq, 51, 6, 7 };
// Used for parameters 2 and 6 of the fifth Qorin panel. Value 5 shows frame 13 + 30 = 43.
constexpr PanelStrip qr5Freq { fxKnobQorinFreq, 51, 6, 13 };

// The knobs take parameters 1 to 9: the two frequency knobs use detent strips, 9 is the selector,
// and the rest share the level strip, which is also the row's knob strip. Parameter 0 is left to
// the switches, and with 10 that makes eleven, the row's stride.
constexpr PanelKnob eq1qorinKnobs[] = {
    { 1, { 84, 25 }, &qorinLevel },  { 2, { 182, 25 }, &qorinLevel }, { 3, { 230, 122 }, &qr1LoFreq },
    { 4, { 282, 25 }, &qorinLevel }, { 5, { 355, 124 }, &qorinLevel }, { 6, { 428, 25 }, &qorinLevel },
    { 7, { 476, 122 }, &qr1HiFreq }, { 8, { 528, 25 }, &qorinLevel }, { 9, { 646, 27 }, &qorinSelect },
};

// Two toggles on parameter 0 at different places, the on switch and its lamp, so a click on either
// one flips the same parameter. The switch for parameter 10 stands under the selector knob.
constexpr PanelSwitch eq1qorinSwitches[] = {
    { R::toggle, 0, { 164, 137 }, fxQorinOn },
    { R::toggle, 0, { 100, 147 }, fxQorinLamp, across, false, 0, 0, "" },
    { R::toggle, 10, { 650, 129 }, fxQorinTransf },
};

// Knobs for parameters 1 to 7. The outer frequency knobs (2 and 6) stop on detents from frame 13,
// and the middle one (4) turns freely.
constexpr PanelKnob eq5qorinKnobs[] = {
    { 1, { 91, 26 }, &qorinLevel }, { 2, { 237, 23 }, &qr5Freq },   { 3, { 240, 125 }, &qorinLevel },
    { 4, { 353, 23 }, &qorinFreq }, { 5, { 356, 125 }, &qorinLevel }, { 6, { 469, 23 }, &qr5Freq },
    { 7, { 472, 125 }, &qorinLevel },
};

// The toggles take parameters 0 and 8, completing the nine of the row's stride.
constexpr PanelSwitch eq5qorinSwitches[] = {
    { R::toggle, 0, { 157, 138 }, fxQorinOn },
    { R::toggle, 0, { 100, 147 }, fxQorinLamp, across, false, 0, 0, "" },
    { R::toggle, 8, { 652, 130 }, fxQorinTransf },
};

// One half switch shared by both Qorin rows, placed at the panel's origin.
constexpr PanelLayerSwitch qorinLabel { fxQorinLabel, { 0, 0 }, 3, true };

// The mode is the picture between the time and factor knobs; a click on it steps the mode.
constexpr PanelKnob stdelayKnobs[] = {
    { 0, { 111, 55 } }, { 1, { 185, 55 } }, { 6, { 111, 123 } }, { 7, { 185, 123 } },
    { 3, { 453, 55 } }, { 4, { 547, 55 } }, { 5, { 641, 55 } },
    { 8, { 435, 123 } }, { 9, { 509, 123 } }, { 10, { 583, 123 } }, { 11, { 657, 123 } },
};

// Shows parameter 2, the one parameter that stdelayKnobs skips, in three frames laid out across.
constexpr PanelPicture stdelayPictures[] = {
    { fxEchoMode, 3, across, { 254, 57 }, 2, true, { 150, 110 } },
};

// Four switches, and a lamp lit while all four are off that switches them off.
constexpr PanelSwitch spaciocSwitches[] = {
    { R::toggle, 0, { 638, 48 }, fxChorusOn },
    { R::toggle, 1, { 97, 28 }, fxChorusButton },
    { R::toggle, 2, { 97, 83 }, fxChorusButton },
    { R::toggle, 3, { 193, 28 }, fxChorusButton },
    { R::toggle, 4, { 225, 28 }, fxChorusButton },
    { R::toggle, 5, { 257, 28 }, fxChorusButton },
    { R::toggle, 6, { 289, 28 }, fxChorusButton },
    { R::allOff, 3, { 161, 28 }, fxChorusAllOff, across, false, 4, 0, "Off" },
};

// ---- The table -------------------------------------------------------------------------------

const KnobPanelRow rows[] = {
    // kind         faceplate             knob strip             knobs            switches / pictures / displays
    { K::dpitch,    fxPlatePitch,         { fxKnob45 },          dpitchKnobs },
    { K::stpitch,   fxPlatePitch,         { fxKnob54x47 },       stpitchKnobs },
    { K::edgeform,  fxPlateTone,          { fxKnob35 },          edgeformKnobs },
    { K::imager,    fxPlateToneWide,      { fxKnob38x34 },       imagerKnobs },
    { K::revplate,  fxPlateReverb,        { fxKnob54x47 },       revplateKnobs },
    { K::revgated,  fxPlateReverb,        { fxKnob55x50 },       revgatedKnobs },
    { K::revrevers, fxPlateReverb,        { fxKnob55x50 },       revreversKnobs },
    { K::chamber,   fxPlateReverb,        { fxKnob54x47 },       chamberKnobs },
    { K::chorus,    fxPlateModWide,       { fxKnob35 },          chorusKnobs },
    { K::pan,       fxPlateModWide,       { fxKnob35 },          panKnobs },
    { K::tapdelay3, fxPlateDelay,         { fxKnob37 },          tapdelay3Knobs,  tapdelaySwitches3 },
    { K::tapdelay4, fxPlateDelayTall,     { fxKnob37 },          tapdelay4Knobs,  tapdelaySwitches4 },
    { K::enhancer,  fxPlateTone,          { fxKnob37 },          enhancerKnobs,   enhancerSwitches },
    { K::rotary,    fxPlateMod,           { fxKnob64x63 },       rotaryKnobs,     rotarySwitches },
    { K::mood,      fxPlateMod,           { fxKnob42x43 },       moodKnobs,       moodSwitches },
    { K::tonebloom, fxPlateVintage,       { fxKnob46, 64 },      toneboomKnobs,   toneboomSwitches },
    { K::suboct,    fxPlateVintageOctave, octaveKnob,            suboctKnobs,     suboctSwitches, suboctPictures },

    // kind         faceplate             knob strip             knobs            switches          stride  half switch
    { K::denhancer, fxPlateTone,          { fxKnob37 },          denhancerKnobs,  denhancerSwitches, {}, {}, 8,  { fxLayer35x32, { 48, 48 } } },
    { K::exciter,   fxPlateTone,          { fxKnob58x57 },       exciterKnobs,    exciterSwitches,   {}, {}, 7,  { fxLayer39, { 44, 46 } } },
    { K::rackamp,   fxPlateTone,          { fxKnob54x47 },       rackampKnobs,    rackampSwitches,   {}, {}, 9,  { fxLayer19x20, { 658, 20 } } },
    { K::tubestage, fxPlateToneHigh,      { fxKnob54x48 },       tubestageKnobs,  {},                {}, {}, 10, { fxLayer37x40, { 40, 14 } } },

    // kind         faceplate             knob strip             knobs            switches          pictures           displays
    { K::dualfx,    fxPlateDelay,         { fxKnob49x43 },       dualfxKnobs,     {},               {},                dualfxDisplays },
    { K::moddelay,  fxPlateDelay,         { fxKnob55x50 },       moddelayKnobs,   moddelaySwitches, moddelayPictures,  moddelayDisplays },

    // kind         faceplate             knob strip             knobs            switches          pictures   displays  stride  half switch
    { K::eq1qorin,  fxPlateVintageEq,     qorinLevel,            eq1qorinKnobs,   eq1qorinSwitches, {},        {},       11,     qorinLabel },
    { K::eq5qorin,  fxPlateVintageEq,     qorinLevel,            eq5qorinKnobs,   eq5qorinSwitches, {},        {},       9,      qorinLabel },
    { K::stdelay,   fxPlateDelay,         { fxKnob42x41 },       stdelayKnobs,    {},               stdelayPictures },
    { K::spacioc,   fxPlateModLow,        {},                    {},              spaciocSwitches },
};
// clang-format on
} // namespace

// A view over every row in table order, from the dual pitch shifter to the space chorus.
std::span<const KnobPanelRow> knobPanelTable() { return rows; }

// Each kind appears only once in the table. This returns null for a kind without a row, and
// makeKnobPanel then makes no editor.
const KnobPanelRow* knobPanelRow (EffectEditorKind kind) noexcept
{
    // A linear search through the rows, which is enough for a table of 27.
    for (const auto& row : rows)
        if (row.kind == kind)
            return &row;
    // No row matched, so the caller gets null and not a row.
    return nullptr;
}
