// The program's own value formatter and number readers. Every value text, number-made
// node name and file line goes through formatText, and parseIntText/parseFloatText read
// the same notations back ("1k50" for 1500, "%0101" for base 2, "," or "." decimals).
#pragma once

#include <cstdarg>
#include <cstddef>

/** Formats into out (capacity bytes, NUL included) and returns the characters written.
    Output that would not fit is cut at capacity - 1; the text is always terminated. */
int formatTextN (char* out, size_t capacity, const char* format, ...);
int formatTextArgs (char* out, size_t capacity, const char* format, va_list args);

/** The classic call form for callers whose buffer is at least formatTextLimit bytes. */
constexpr size_t formatTextLimit = 1000000;
int formatText (char* out, const char* format, ...);

/** Reads an integer from at most length characters: optional "-", "+" or "%" (base 2)
    at the start, then digits. Returns the characters used; *out is always written.
    Values beyond the int range saturate. */
int parseIntText (int* out, const char* text, int length);

/** Reads a decimal number with "." or "," and an optional "k" thousands point
    ("1k5" = 1500). Returns the characters used; *out is always written. */
int parseFloatText (const char* text, float* out, int length);
