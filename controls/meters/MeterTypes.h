// The seven kinds of gMeter as data: floor, bar look, scale geometry and labels.
#pragma once

#include <cstdint>

/** How a gMeter type lays out and paints its bars and scale. */
enum class MeterFamily
{
    MainLevel,   // type 0: ticks and labels around a level bar
    Level,       // type 1: a level bar with or without its labels
    Reduction,   // types 2-4: a reduction bar with its scale
    ReductionBar // types 5, 6: a thin reduction bar on black
};

struct MeterType
{
    MeterFamily family;
    int barKind;       // xMeter::kind
    uint32_t barColour;
    int topMargin;
    int divisions;
    int firstLabel;    // the division of labels[0]
    const char* labels[7];
    bool isLevel() const noexcept { return family == MeterFamily::MainLevel || family == MeterFamily::Level; }
};

inline constexpr int meterTypeCount = 7;
extern const MeterType gMeterTypes[meterTypeCount];
/** The floors of the seven types, in dB. */
extern const float gMeterFloors[meterTypeCount];

/** The type's row and floor; types outside 0-6 read as type 1. */
const MeterType& meterType (int type) noexcept;
float meterFloorDb (int type) noexcept;
