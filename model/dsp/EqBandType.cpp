// The band types' table: designs 16-21 for the single sections, slopes 0-7 for the
// crossovers, in the order of the band type parameter's items.
#include "model/dsp/EqBandType.h"

#include <cstdint>

namespace
{
constexpr uint8_t codes[eqBandTypeCount] = { 16, 17, 18, 19, 20, 21, 0, 1, 2, 3, 4, 5, 6, 7 };
} // namespace

int eqBandTypeCode (int type) noexcept
{
    return type >= 0 && type < eqBandTypeCount ? codes[type] : -1;
}
