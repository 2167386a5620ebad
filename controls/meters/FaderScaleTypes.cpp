// The twelve FaderScale types as data (see FaderScaleTypes.h for the columns).
#include "controls/meters/FaderScaleTypes.h"

using S = ScaleLabelSide;

const FaderScaleType gFaderScaleTypes[faderScaleTypeCount] = {
    // divisions, labels, count, first label, side, label width, left-aligned,
    // first tick, last tick before, tick from, tick inset, long division, long from, long inset,
    // shrink, label y, tick y
    { 6, { "60", "48", "36", "24", "12", " ", "-12" }, 7, 0, S::Left, 15, false, 0, 0, 16, 0, 5, 4, 0, 0, 0, 5 },
    { 5, { "18", "12", "6", " ", "-6 ", "-12" }, 6, 0, S::Left, 15, false, 0, 0, 16, 0, 3, 4, 0, 1, 5, 10 },
    { 6, { "18", "12", "+6", " ", "-6", "-12", "-18" }, 7, 0, S::Right, 15, false, 0, 0, 0, 15, 3, 0, 0, 0, 0, 5 },
    { 6, { "230 Hz", "140 Hz", "90 Hz", "60 Hz", "40 Hz", "20 Hz" }, 6, 1, S::Right, 30, false, 1, 0, 0, 30, 0, 0, 15, 0, 0, 5 },
    { 6, { "60", "50", "40", "30", "20", "10", " 0" }, 7, 0, S::Right, 15, false, 0, 0, 0, 15, -1, 0, 0, 0, 0, 5 },
    { 5, { "5", "4", "3", "2", "1", "0" }, 6, 0, S::Right, 6, false, 0, 0, 0, 8, -1, 0, 0, 0, 0, 5 },
    { 8, { "10", "5", "", "-5", "-10", "-20", "-30", "-50", "-oo" }, 9, 0, S::Left, 15, false, 0, 0, 16, 0, 2, 4, 0, 0, 0, 5 },
    { 6, { "18", "12", "+6", " ", "-6", "-12", "-18" }, 7, 0, S::Left, 15, false, 0, 0, 16, 0, 3, 4, 0, 0, 0, 5 },
    { 6, { "+12", "+8", "+4", "0", "-4", "-8", "-12" }, 7, 0, S::Right, 15, false, 0, 0, 0, 15, -1, 0, 0, 0, 0, 5 },
    { 5, { "+24", "+18", "+12", "+6", "0", "-6" }, 6, 0, S::Left, 15, false, 0, 0, 16, 0, -1, 0, 0, 0, 0, 5 },
    { 0, {}, 0, 0, S::Right, 20, true, 0, 1, 0, 21, longAtLastDivision, 0, 15, 0, 0, 5 },
    { 6, {}, 0, 0, S::None, 0, false, 0, 0, 0, 0, -1, 0, 0, 0, 0, 5 },
};

const FaderScaleType& faderScaleType (int type) noexcept
{
    return gFaderScaleTypes[type >= 0 && type < faderScaleTypeCount ? type : faderScaleTypeCount - 1];
}
