// The compressors with a VU meter (Tallow, Velour, Zephyrn) and the Marlow stereo processor,
// as data: one row per editor kind, read by one editor class (VuCompressorEditor). A row is
// the background, the filmstrip knobs and picture switches with their parameters, the meter
// (a needle of filmstrip frames, or the Marlow's lit segment), the switch between the halves
// of the two-page types and the plates that name a type.
//
// Parameters are numbered as in the catalogue (0 = "01") for page 0; page 1 of a two-page
// type shows knob parameters `knobStride` further on and switch parameters `switchStride`
// further on (the M/S Tallow keeps its one On switch on both pages).
#pragma once

#include "effects/EffectTypeTable.h"

#include <juce_graphics/juce_graphics.h>

#include <span>

struct VuKnob
{
    int param;
    juce::Point<int> at;
    const char* strip;
    int frames = 64;
};

enum class VuSwitchRule : uint8_t
{
    param,       // lit while the parameter is above 0; a click toggles it
    ratioLamp,   // Zephyrn: lit while the ratio is `value` or "all"
    allRatios,   // Zephyrn: lit while the ratio is "all"
    offLamp,     // Zephyrn: lit while the compressor is off; a click switches it
};

struct VuSwitch
{
    VuSwitchRule rule;
    int param;             // the parameter (ratioLamp, allRatios: the ratio; offLamp: On)
    juce::Point<int> at;
    const char* picture;   // off above on
    int value = 0;         // ratioLamp: the ratio it stands for
};

/** The needle: frames of a filmstrip chosen by the slot's meter word, n = 1 - trunc
    (factor x word) held to 1 .. top. Without a strip the row has the segment meter. */
struct VuNeedle
{
    const char* strip = nullptr;
    int frames = 0;
    juce::Point<int> at {};
    float factor = 0.0f;
    int top = 0;
};

/** A two-page type: its page 1 shows knob parameters and switch parameters so much further. */
struct VuHalves
{
    int type;
    int knobStride, switchStride;
};

/** A picture the row shows for one type (or for every type: -1). */
struct VuPlate
{
    int type;
    const char* picture;
    juce::Point<int> at;
};

struct VuLayerSwitch
{
    int type;              // the two-page type that shows it
    const char* picture;   // two frames side by side: page 0, page 1
    juce::Point<int> at;
};

struct VuCompressorRow
{
    EffectEditorKind kind;
    const char* background;
    std::span<const VuKnob> knobs;
    std::span<const VuSwitch> switches;
    VuNeedle needle;
    std::span<const VuHalves> halves {};
    std::span<const VuLayerSwitch> layers {};
    std::span<const VuPlate> plates {};
};

/** Every row, one per kind. */
std::span<const VuCompressorRow> vuCompressorTable();
/** The row of a kind, or null. */
const VuCompressorRow* vuCompressorRow (EffectEditorKind kind) noexcept;
