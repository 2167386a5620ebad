// The retro studio editor: twelve seven-segment displays, one per parameter, each changed by
// dragging on it, and four lamp meters of the slot's levels (meter bank 9). The thirteenth
// parameter, Freeze, is the info box's.
#pragma once

#include "controls/digits/SevenSegmentDisplay.h"
#include "controls/meters/LampMeter.h"
#include "controls/sliders/xRotary.h"
#include "effects/CEffectContent.h"

#include <array>
#include <span>

class Cfxvntroom : public CEffectContent
{
public:
    static constexpr int displayCount = 12;
    static constexpr int meterCount = 4;
    static constexpr int levelBank = 9;

    explicit Cfxvntroom (const PageContext& context);

    /** The editor's background, and its controls and their places: the twelve displays, each
        with the drag area over it and the place of its unit, and the four level meters. */
    static std::span<const ControlRow> rows();

    void attach (int fxSlot, int page, int fxType) override;

    SevenSegmentDisplay& getDisplay (int i) { return *displays[(size_t) i]; }
    /** The drag area over display i: an invisible rotary bound to the display's parameter. */
    xRotary& getDrag (int i) { return *drags[(size_t) i]; }
    LampMeter& getMeter (int j) { return *meters[(size_t) j]; }
    /** The unit picture display i shows now (a Cparam unit; kHz for the high cut). */
    int unitOf (int i) const;
    /** The first lamp a level word lights (lamps n .. 19); 20 for none. */
    static int levelLamp (float word) noexcept;

    /** The displays' face: 12 x 22 digits 20 pixels apart, points under their right edge. */
    static const SevenSegmentFace retroFace;

    /** The background, and each display's unit. */
    void paint (juce::Graphics& g) override;

private:
    void stepMeters();

    std::array<std::unique_ptr<SevenSegmentDisplay>, displayCount> displays;
    std::array<std::unique_ptr<xRotary>, displayCount> drags;
    std::array<std::unique_ptr<LampMeter>, meterCount> meters;
};
