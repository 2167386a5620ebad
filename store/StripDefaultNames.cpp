/*
 * Finds the table range holding the strip and builds the name from its prefix and the strip's
 * number within the range, zero-padded to the range's digits; ranges without digits have fixed
 * forms.
 */
#include "store/StripDefaultNames.h"

namespace
{
struct NameRange
{
    int first;
    int last;
    const char* prefix;
    int digits; // 0: the fixed names below
};

constexpr NameRange stripNameRanges[] = {
    { 0, 31, "Ch ", 2 },
    { 32, 39, "Aux ", 1 },
    { 40, 47, "Fx ", 0 },
    { 48, 63, "Bus ", 1 },
    { 64, 69, "Matrix ", 1 },
    { 70, 71, "", 0 },
};
} // namespace

juce::String stripDefaultName (int strip)
{
    for (const auto& range : stripNameRanges)
    {
        if (strip < range.first || strip > range.last)
            continue;
        const int n = strip - range.first;
        // For example strip 5 gives "Ch 06" and strip 33 gives "Aux 2".
        if (range.digits > 0)
            return range.prefix + juce::String (n + 1).paddedLeft ('0', range.digits);
        // Two strips per effect: strip 43 is n 3, giving "Fx 2R".
        if (range.first == 40)
            return range.prefix + juce::String (n / 2 + 1) + (n % 2 == 0 ? "L" : "R");
        // The last range: strip 70 is "LR", strip 71 is "M/C".
        return n == 0 ? "LR" : "M/C";
    }
    return {};
}
