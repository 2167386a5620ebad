// The seven kinds of gMeter as data: the floor of each type, then its look.
#include "controls/meters/MeterTypes.h"

const float gMeterFloors[meterTypeCount] = { -70.0f, -70.0f, -60.0f, -18.0f, -12.0f, -9.0f, -30.0f };

const MeterType gMeterTypes[meterTypeCount] = {
    // family, bar kind, bar colour, top margin, divisions, division of the first label, labels
    { MeterFamily::MainLevel, 2, 0x8000ec27u, 5, 7, 1, { " -5", "-10", "-20", "-30", "-40", "-50" } },
    { MeterFamily::Level, 2, 0x8000ec27u, 5, 7, 0, { " 0", " -5", "-10", "-20", "-30", "-40", "-50" } },
    { MeterFamily::Reduction, 3, 0xffff0000u, 5, 6, 0, { " 10", " 20", " 30", " 40", " 50", " 60" } },
    { MeterFamily::Reduction, 3, 0xffff0000u, 5, 6, 0, { "  3", "  6", "  9", " 12", " 15", " 18" } },
    { MeterFamily::Reduction, 1, 0xff2070ffu, 5, 6, 0, { "  2", "  4", "  6", "  8", " 10", " 12" } },
    { MeterFamily::ReductionBar, 3, 0xffff0000u, 0, 6, 0, {} },
    { MeterFamily::ReductionBar, 3, 0xffff0000u, 0, 6, 0, {} },
};

const MeterType& meterType (int type) noexcept
{
    return gMeterTypes[type >= 0 && type < meterTypeCount ? type : 1];
}

float meterFloorDb (int type) noexcept
{
    return gMeterFloors[type >= 0 && type < meterTypeCount ? type : 1];
}
