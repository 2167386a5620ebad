// How a number becomes four seven-segment digits (see DigitRules.h).
#include "controls/digits/DigitRules.h"

#include <array>
#include <climits>
#include <cmath>

namespace DigitRules
{
int roundedDigits (double x) noexcept
{
    // Every comparison with NaN is false, so NaN, zero and negatives all give 0.
    if (! (x > 0.0)) // also NaN
        return 0;
    const double r = std::trunc (x + 0.5);
    // The clamp comes before the cast because converting a double past INT_MAX to int is
    // undefined; 2.5 becomes 3.
    return r >= (double) INT_MAX ? INT_MAX : (int) r;
}

namespace
{
DigitReading signed_ (float v)
{
    DigitReading reading;
    // Only the sign is set here; value stays 0 and no point is lit.
    reading.negative = v < 0.0f;
    return reading;
}

DigitReading decimals (float v, int point, double scale)
{
    auto reading = signed_ (v);
    // Below 100 the scaled value carries the decimals: 12.34 with scale 100 gives 1234 and point
    // 2, while 250.4 gives 250 with no point.
    if (v < 100.0f)
    {
        reading.point = point;
        reading.value = roundedDigits (scale * v);
    }
    else
    {
        reading.value = roundedDigits (v);
    }
    return reading;
}
} // namespace

DigitReading ratioPattern (float v)
{
    static constexpr std::array<int, 14> ratios { 25, 33, 38, 50, 67, 75, 100, 25, 33, 38, 50, 67, 75, 100 };
    // The index comes from the console: held to the list, never read past it.
    const int index = std::isnan (v) ? 0 : (int) std::fmin (std::fmax (std::trunc (v), 0.0f), (float) ratios.size() - 1);
    // The second half of the list stands for the same ratios with the minus sign.
    auto reading = signed_ (v > 6.0f ? -v : v);
    reading.point = 2;
    reading.value = ratios[(size_t) index];
    return reading;
}

// 12500 Hz becomes 12.5, which twoDecimals turns into 1250 with point 2.
DigitReading kiloTwoDecimals (float v) { return twoDecimals (v / 1000.0f); }

DigitReading twoDecimals (float v) { return decimals (v, 2, 100.0); }

DigitReading oneDecimal (float v) { return decimals (v, 3, 10.0); }

DigitReading signedTenths (float v)
{
    auto reading = signed_ (v);
    reading.point = 3;
    // The digits hold the absolute value and the sign lives in the flag: -1.5 gives 15 and
    // negative.
    reading.value = roundedDigits (10.0 * std::fabs ((double) v));
    return reading;
}

DigitReading whole (float v)
{
    auto reading = signed_ (v);
    reading.value = roundedDigits (v);
    return reading;
}

DigitReading magnitude (float v)
{
    auto reading = signed_ (v);
    // Truncation comes before rounding, so 2.9 shows 2, and -7.6 shows 7 with the minus sign.
    reading.value = roundedDigits (std::trunc (std::fabs ((double) v)));
    return reading;
}

DigitReading signOnly (float v) { return signed_ (v); }

DigitRule green (int kind) noexcept
{
    static constexpr std::array<DigitRule, 5> rules { ratioPattern, kiloTwoDecimals, twoDecimals, whole, magnitude };
    // Any kind outside 0-4 falls back to signOnly, so the display shows no digits rather than
    // reading past the table.
    return kind >= 0 && kind < (int) rules.size() ? rules[(size_t) kind] : signOnly;
}

DigitRule moddel (int kind) noexcept
{
    static constexpr std::array<DigitRule, 5> rules { signOnly, oneDecimal, twoDecimals, whole, signOnly };
    return kind >= 0 && kind < (int) rules.size() ? rules[(size_t) kind] : signOnly;
}
} // namespace DigitRules
