// How a number becomes four seven-segment digits: each display of an effect editor has a rule
// that turns its parameter's engineering value into the digits, the lit decimal point and the
// minus sign. The rules are the displays' own (a ratio from a list, kilo units, two decimals
// below 100); several displays share one.
#pragma once

struct DigitReading
{
    int value = 0;         // 0 or more: the digits (only the last four are shown)
    int point = 0;         // the lit decimal point 1..3, after cell 0..2; any other: none
    bool negative = false; // the first cell shows the minus sign
};

using DigitRule = DigitReading (*) (float engineeringValue);

namespace DigitRules
{
/** trunc (x + 0.5) held to 0 .. the largest int: a value of any size (or none) never overflows. */
int roundedDigits (double x) noexcept;

/** A delay pattern as the ratio it stands for: index 0-6 reads 0.25 .. 1.00, index 7-13 the
    same ratios with the minus sign; an index outside the list is held to its ends. */
DigitReading ratioPattern (float v);
/** A frequency in kHz: v / 1000, then as twoDecimals. */
DigitReading kiloTwoDecimals (float v);
/** Below 100 with two decimals (point 2), else whole. */
DigitReading twoDecimals (float v);
/** Below 100 with one decimal (point 3), else whole. */
DigitReading oneDecimal (float v);
/** Tenths of the size of v (point 3), with the minus sign for a negative v: -1.5 reads -1.5. */
DigitReading signedTenths (float v);
/** Rounded to a whole number. */
DigitReading whole (float v);
/** The size of v, whole, with the minus sign for a negative v. */
DigitReading magnitude (float v);
/** No digits: only the minus sign for a negative v. */
DigitReading signOnly (float v);

/** The rules of the green displays of the echo editors by their kind 0-4; signOnly for any
    other kind. */
DigitRule green (int kind) noexcept;
/** The rules of the wobble echo's displays by their kind 0-4; signOnly for any other kind. */
DigitRule moddel (int kind) noexcept;
} // namespace DigitRules
