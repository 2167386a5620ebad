// The formatter and both number readers against the program's documented examples.
#include "model/core/FormatText.h"

#include <climits>
#include <cstring>
#include <limits>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Each helper formats into a 128-byte buffer and returns the NUL-terminated result as a string.
std::string fmtInt (const char* format, int v)
{
    char out[128];
    formatTextN (out, sizeof (out), format, v);
    return out;
}

std::string fmtFloat (const char* format, double v)
{
    char out[128];
    formatTextN (out, sizeof (out), format, v);
    return out;
}

std::string fmtString (const char* format, const char* s)
{
    char out[128];
    formatTextN (out, sizeof (out), format, s);
    return out;
}
} // namespace

TEST (FormatText, Integers)
{
    struct Case { const char* format; int value; const char* expected; };
    // Unknown conversions and a trailing "%" print "?"; "%b" prints binary, so "%%%08b" of 5 gives
    // a literal "%" then 00000101, and "%x" prints upper case too.
    const Case cases[] = {
        { "%d", 0, "0" },         { "%02d", 7, "07" },       { "%03d", 127, "127" },
        { "%d", 5, "5" },         { "%+d", 5, "+5" },        { "%4d", -5, "  -5" },
        { "%%%08b", 5, "%00000101" }, { "%+03d", 5, "+05" }, { "%5d", 123, "  123" },
        { "%05d", -42, "-0042" }, { "%X", 255, "FF" },       { "%x", 255, "FF" },
        { "%q", 1, "?" },         { "a%", 1, "a?" },         { "%c", 'Z', "Z" },
        { "%d", INT_MIN, "-2147483648" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (fmtInt (c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST (FormatText, Floats)
{
    struct Case { const char* format; double value; const char* expected; };
    // The width caps the whole text: 12.34 under "%+5.2f" loses a decimal to fit as "+12.3", and
    // 123.4 shows as " +123". With "k", thousands use "k" as the point: 1500 is "1k50", 999.96
    // rounds up into "1k00", and 2.5 rounds up to "3".
    const Case cases[] = {
        { "%+5.2f", 3.21, "+3.21" },   { "%+5.2f", 12.34, "+12.3" }, { "%+5.2f", 123.4, " +123" },
        { "%3.1f", 0.7, "0.7" },       { "%3.1f", 10, " 10" },       { "%3f", 20, " 20" },
        { "%+f", 50, "+50" },          { "%+f", -0.3, "-0" },        { "%k1f", 1500, "1k50" },
        { "%k1f", 20000, "20k00" },    { "%k1f", 999.5, "999.5" },   { "%k1f", 150, "150.0" },
        { "%.0f", 2.5, "3" },          { "%4.2f", 0.02, "0.02" },    { "%k1f", 1000, "1k00" },
        { "%k1f", 999.96, "1k00" },    { "%4.0f", 2000, "2000" },    { "%.1f", -0.04, "-0.0" },
        { "%+5.1f", -89.53, "-89.5" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (fmtFloat (c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST (FormatText, StringsAndRepeats)
{
    // "%3s" pads or cuts to exactly three; "%Nn" repeats the next character N times, once with no
    // count, and prints nothing when the format ends there.
    EXPECT_EQ (fmtString ("%3s", "A"), "A  ");
    EXPECT_EQ (fmtString ("%3s", "ABCDE"), "ABC");
    EXPECT_EQ (fmtString ("%s!", "ABCDE"), "ABCDE!");
    EXPECT_EQ (fmtString ("%5n-", ""), "-----");
    EXPECT_EQ (fmtString ("%n-", ""), "-");
    EXPECT_EQ (fmtString ("x%5n", ""), "x");
}

TEST (FormatText, NeverWritesPastItsCapacity)
{
    char out[8];
    std::memset (out, 'z', sizeof (out));
    // Capacity 5 leaves room for four characters and the terminator, returns 4 and leaves the byte
    // after untouched; huge repeats and huge numbers stop at capacity minus one.
    EXPECT_EQ (formatTextN (out, 5, "%s", "ABCDEFGHIJ"), 4);
    EXPECT_STREQ (out, "ABCD");
    EXPECT_EQ (out[5], 'z');

    EXPECT_EQ (formatTextN (out, 8, "%99999n=", ""), 7);
    EXPECT_EQ (formatTextN (out, 8, "%f", 1e300), 7);
}

TEST (FormatText, NonFiniteFloatsHaveADefinedText)
{
    EXPECT_EQ (fmtFloat ("%+5.1f", std::numeric_limits<double>::infinity()), "+inf");
    EXPECT_EQ (fmtFloat ("%f", -std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ (fmtFloat ("%f", std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST (ParseText, Integers)
{
    struct Case { const char* text; int value; int used; };
    // The result is the count of characters read, and the value is written even when it is zero.
    // "%101" is binary 5, overflow clamps to INT_MAX or INT_MIN yet reads every digit, and "%2"
    // reads only the "%".
    const Case cases[] = {
        { "-", 0, 1 },  { "%101", 5, 4 }, { "-12x", -12, 3 }, { "+7", 7, 2 }, { "x", 0, 0 },
        { "", 0, 0 },   { "99999999999999999999", INT_MAX, 20 }, { "-99999999999999999999", INT_MIN, 21 },
        { "%2", 0, 1 },
    };
    for (const auto& c : cases)
    {
        int v = 12345;
        EXPECT_EQ (parseIntText (&v, c.text, (int) std::strlen (c.text)), c.used) << c.text;
        EXPECT_EQ (v, c.value) << c.text;
    }

    int v = 0;
    // The length limit stops reading at "12" though the text goes on.
    EXPECT_EQ (parseIntText (&v, "123", 2), 2);
    EXPECT_EQ (v, 12);
}

TEST (ParseText, Floats)
{
    struct Case { const char* text; float value; int used; };
    // A comma works as the point and "k" marks thousands ("1k05" is 1050). A second "." is skipped
    // ("1.2.3" is 1.23), a "k" after a point ends the number, and "-oo" reads only its sign.
    const Case cases[] = {
        { "12,5", 12.5f, 4 }, { "-oo", -0.0f, 1 }, { "k5", 500.0f, 2 },  { "1k5", 1500.0f, 3 },
        { "1k05", 1050.0f, 4 }, { "2k", 2000.0f, 2 }, { "10k", 10000.0f, 3 }, { "1.2.3", 1.23f, 5 },
        { "1.5k", 1.5f, 3 },  { "x", 0.0f, 0 },      { "-3.25dB", -3.25f, 5 },
    };
    for (const auto& c : cases)
    {
        float v = 99.0f;
        // Unlike parseIntText, the text comes first and the value pointer second.
        EXPECT_EQ (parseFloatText (c.text, &v, (int) std::strlen (c.text)), c.used) << c.text;
        EXPECT_FLOAT_EQ (v, c.value) << c.text;
    }
}
