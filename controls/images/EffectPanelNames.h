// Names of the effect panels' built-in pictures (resources/images/<name>.png), shared by the
// panel table (effects/KnobPanelTable.cpp), the digit displays and the artwork generator
// (tools/artwork/EffectPanelPictures.cpp). Sizes are of one frame; frames lie side by side
// unless "down" says one above the other.
#pragma once

namespace ImageNames
{
// Faceplates, one per family of effects and size.
inline constexpr const char* fxPlateReverb = "fx_plate_reverb";           // 753 x 209
inline constexpr const char* fxPlatePitch = "fx_plate_pitch";             // 753 x 209
inline constexpr const char* fxPlateDelay = "fx_plate_delay";             // 753 x 209
inline constexpr const char* fxPlateDelayTall = "fx_plate_delay_210";     // 753 x 210
inline constexpr const char* fxPlateMod = "fx_plate_mod";                 // 753 x 209
inline constexpr const char* fxPlateModWide = "fx_plate_mod_754";         // 754 x 209
inline constexpr const char* fxPlateModLow = "fx_plate_mod_132";          // 759 x 132
inline constexpr const char* fxPlateTone = "fx_plate_tone";               // 753 x 131
inline constexpr const char* fxPlateToneWide = "fx_plate_tone_133";       // 759 x 133
inline constexpr const char* fxPlateToneHigh = "fx_plate_tone_209";       // 753 x 209
inline constexpr const char* fxPlateVintage = "fx_plate_vintage_133";     // 762 x 133
inline constexpr const char* fxPlateVintageOctave = "fx_plate_vintage_210"; // 754 x 210
inline constexpr const char* fxPlateVintageEq = "fx_plate_vintage_212";   // 761 x 212

// Knob filmstrips: 65 frames unless said otherwise.
inline constexpr const char* fxKnob45 = "fx_knob_45";                 // 45 x 45
inline constexpr const char* fxKnob54x47 = "fx_knob_54x47";           // 54 x 47
inline constexpr const char* fxKnob35 = "fx_knob_35";                 // 35 x 35
inline constexpr const char* fxKnob38x34 = "fx_knob_38x34";           // 38 x 34
inline constexpr const char* fxKnob55x50 = "fx_knob_55x50";           // 55 x 50
inline constexpr const char* fxKnob37 = "fx_knob_37";                 // 37 x 37
inline constexpr const char* fxKnob64x63 = "fx_knob_64x63";           // 64 x 63
inline constexpr const char* fxKnob42x43 = "fx_knob_42x43";           // 42 x 43
inline constexpr const char* fxKnob46 = "fx_knob_46";                 // 46 x 46, 64 frames
inline constexpr const char* fxKnob58x57 = "fx_knob_58x57";           // 58 x 57
inline constexpr const char* fxKnob54x48 = "fx_knob_54x48";           // 54 x 48
inline constexpr const char* fxKnob49x43 = "fx_knob_49x43";           // 49 x 43
inline constexpr const char* fxKnob42x41 = "fx_knob_42x41";           // 42 x 41
inline constexpr const char* fxKnobQorinLevel = "fx_knob_qorin_level";   // 50 x 51, 64 frames
inline constexpr const char* fxKnobQorinFreq = "fx_knob_qorin_freq";     // 56 x 56, 51 frames
inline constexpr const char* fxKnobQorinSelect = "fx_knob_qorin_select"; // 52 x 55, 3 frames
inline constexpr const char* fxKnobRange = "fx_knob_range";              // 22 x 37, 3 frames
inline constexpr const char* fxKnob91 = "fx_knob_91";                 // 91 x 91, 64 frames
inline constexpr const char* fxKnob89x79 = "fx_knob_89x79";           // 89 x 79, 6 frames
inline constexpr const char* fxKnob18 = "fx_knob_18";                 // 18 x 18, 64 frames
inline constexpr const char* fxKnob49x48 = "fx_knob_49x48";           // 49 x 48, 64 frames
inline constexpr const char* fxKnob50 = "fx_knob_50";                 // 50 x 50, 64 frames
inline constexpr const char* fxKnob94x96 = "fx_knob_94x96";           // 94 x 96, 64 frames
inline constexpr const char* fxKnob53x54 = "fx_knob_53x54";           // 53 x 54, 64 frames

// Switches and lamps: two frames, dark then lit.
inline constexpr const char* fxLamp9 = "fx_lamp_9";                   // 9 x 9
inline constexpr const char* fxLamp13 = "fx_lamp_13";                 // 13 x 13
inline constexpr const char* fxLamp15 = "fx_lamp_15";                 // 15 x 15
inline constexpr const char* fxLamp21 = "fx_lamp_21";                 // 21 x 21
inline constexpr const char* fxLamp29x30 = "fx_lamp_29x30";           // 29 x 30, down
inline constexpr const char* fxSwitch18 = "fx_switch_18";             // 18 x 18, down
inline constexpr const char* fxSwitch25x27 = "fx_switch_25x27";       // 25 x 27
inline constexpr const char* fxSwitch26 = "fx_switch_26";             // 26 x 26
inline constexpr const char* fxSwitch43x19 = "fx_switch_43x19";       // 43 x 19
inline constexpr const char* fxQorinOn = "fx_qorin_on";               // 28 x 41
inline constexpr const char* fxQorinLamp = "fx_qorin_lamp";           // 19 x 18
inline constexpr const char* fxQorinTransf = "fx_qorin_transf";       // 51 x 58
inline constexpr const char* fxChorusOn = "fx_chorus_on";             // 37 x 62
inline constexpr const char* fxChorusButton = "fx_chorus_button";     // 30 x 23
inline constexpr const char* fxChorusAllOff = "fx_chorus_alloff";     // 30 x 23

// Half switches of the dual effects: half A, then half B.
inline constexpr const char* fxLayer35x32 = "fx_layer_35x32";         // 35 x 32
inline constexpr const char* fxLayer39 = "fx_layer_39";               // 39 x 39
inline constexpr const char* fxLayer19x20 = "fx_layer_19x20";         // 19 x 20
inline constexpr const char* fxLayer37x40 = "fx_layer_37x40";         // 37 x 40
inline constexpr const char* fxQorinLabel = "fx_qorin_label";         // 64 x 32: A, B, stereo

// Pictures that show a value, or stand alone.
inline constexpr const char* fxEchoMode = "fx_echo_mode";             // 147 x 110: stereo, cross, mono
inline constexpr const char* fxWobbleRtype = "fx_wobble_rtype";       // 79 x 16, down: AMB, CLUB, HALL
inline constexpr const char* fxOctaveMark = "fx_octave_mark";         // 22 x 20

// The digit displays: 0-9, blank, minus; the decimal point unlit and lit.
inline constexpr const char* digitsGreen = "fx_digits_green";         // 12 x 17
inline constexpr const char* digitPoints = "fx_digit_points";         // 3 x 3
inline constexpr const char* digitsAmber = "fx_digits_amber";         // 12 x 22: the retro studio's
inline constexpr const char* digitPointsAmber = "fx_digit_points_amber"; // 3 x 3
} // namespace ImageNames
