/*
 * Builds the names "00" to "99" at compile time in static storage, so the pointers handed out stay
 * valid for the whole program.
 */
#include "model/core/NumberedNames.h"

namespace
{
struct TwoDigitNames
{
    char text[100][3] {};

    constexpr TwoDigitNames()
    {
        for (int n = 0; n < 100; ++n)
        {
            // Tens digit first, then units: n = 7 gives "07".
            text[n][0] = (char) ('0' + n / 10);
            text[n][1] = (char) ('0' + n % 10);
            text[n][2] = 0;
        }
    }
};

constexpr TwoDigitNames names;
} // namespace

const char* twoDigitName (int n) noexcept
{
    return n >= 0 && n < 100 ? names.text[n] : nullptr;
}
