// The twelve FaderScale types as data: divisions, labels, the label column, the ticks and the
// one longer line some of them carry.
#pragma once

enum class ScaleLabelSide
{
    None,
    Left,
    Right
};

struct FaderScaleType
{
    int divisions;             // 0: the caller's label count (type 10)
    const char* labels[9];     // top down, from firstLabel on
    int labelCount;
    int firstLabel;            // the division of labels[0]
    ScaleLabelSide side;
    int labelWidth;
    bool labelsLeftAligned;
    int firstTick;             // ticks run from this division ...
    int lastTickBefore;        // ... to divisions - lastTickBefore
    int tickFrom;              // x of a tick's left end
    int tickInset;             // a tick ends this far from the right edge
    int longDivision;          // -1: none; longAtLastDivision: at the last division
    int longFrom;
    int longInset;
    int shrinkPerDivision;     // type 1 draws each division one pixel closer
    int labelY;                // label box top within its division
    int tickY;                 // tick y within its division
};

inline constexpr int faderScaleTypeCount = 12;
/** The scale type whose labels the caller gives (FaderScale::setLabels). */
inline constexpr int callerLabelledScale = 10;
/** A longDivision of this value means "at the last division" (the caller's count). */
inline constexpr int longAtLastDivision = 99;

extern const FaderScaleType gFaderScaleTypes[faderScaleTypeCount];

/** The type's row; types outside 0-11 read as type 11 (ticks only). */
const FaderScaleType& faderScaleType (int type) noexcept;
