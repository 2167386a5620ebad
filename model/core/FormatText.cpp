/*
 * A printf-like formatter with conversions of its own, and two number readers that read the same
 * notations back. formatTextArgs walks the format, gathers flags, width and precision into a
 * Conversion, and hands each conversion to writeInteger or writeFloat. Those write through an
 * Output that bounds everything to the caller's capacity. Width, precision and padding follow
 * rules of their own rather than printf's: a 'k' flag writes values of 1000 and over with 'k' in
 * place of the point, 'b' prints base 2, and 'n' repeats a character. parseIntText and
 * parseFloatText stop at the first character that does not fit.
 */
#include "model/core/FormatText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstdint>

namespace
{
// Bounded output: characters past the capacity are dropped, the text always ends in NUL.
struct Output
{
    char* out;
    size_t capacity;
    size_t pos = 0;

    void put (char c)
    {
        // One byte is always kept for the terminating NUL; a capacity of 0 writes nothing at all,
        // not even the NUL.
        if (pos + 1 < capacity)
            out[pos++] = c;
    }

    void repeat (char c, int count)
    {
        for (int i = 0; i < count; ++i)
            put (c);
    }

    int finish()
    {
        if (capacity > 0)
            out[pos] = 0;
        // The count is of the characters kept, not of those the full text would have needed.
        return (int) pos;
    }
};

struct Conversion
{
    // Becomes '0' only when the width starts with a zero digit, as in "%05d".
    char pad = ' ';
    int width = 0;
    int precision = 0;
    bool plus = false;
    // Set by '.' or 'k': digits after it go to the precision, and the width then counts one
    // character for the point.
    bool precisionMode = false;
    bool kilo = false;
    bool widthGiven = false;
};

const char* const digitChars = "0123456789ABCDEF";

void writeInteger (Output& o, const Conversion& c, uint64_t magnitude, unsigned radix, char sign)
{
    // 64 base-2 digits of a uint64_t are the longest possible run.
    char digits[72];
    int n = 0;
    do
    {
        digits[n++] = digitChars[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);

    const int s = sign != 0 ? 1 : 0;
    bool signWritten = false;

    // With zero padding the sign goes before the zeros: -42 by "%05d" gives "-0042", by "%5d" it
    // gives "  -42".
    if (c.pad == '0' && sign != 0)
    {
        o.put (sign);
        signWritten = true;
    }

    if (c.width > n + s)
        o.repeat (c.pad, c.width - n - s);

    if (sign != 0 && ! signWritten)
        o.put (sign);

    while (n > 0)
        o.put (digits[--n]);
}

void writeFloat (Output& o, Conversion c, double m)
{
    char sign = 0;

    if (std::isnan (m) || std::isinf (m))
    {
        // Never reached by a parameter's own value; a defined text keeps callers' buffers sane.
        const char* text = std::isnan (m) ? "nan" : (m < 0 ? "-inf" : (c.plus ? "+inf" : "inf"));
        while (*text != 0)
            o.put (*text++);
        return;
    }

    if (m < 0)
    {
        m = -m;
        sign = '-';
    }
    else if (c.plus)
    {
        sign = '+';
    }

    const int s = sign != 0 ? 1 : 0;
    int p = c.precision;

    static const double rounding[] = { 0.5, 0.05, 0.005, 0.0005 };
    // Adds half of the last decimal shown for precisions 0 to 3; longer precisions are truncated,
    // not rounded.
    if (p >= 0 && p < 4)
        m += rounding[p];

    bool kilo = c.kilo;
    if (kilo)
    {
        // The kilo form shows 1500 at precision 1 as "1k50": the value becomes 1.5 and one more
        // decimal is written, after 'k' instead of the point; below 1000 it falls back to a plain
        // point.
        if (m >= 1000.0)
        {
            m /= 1000.0;
            ++p;
        }
        else
        {
            kilo = false;
        }
    }

    int a = 1;
    double scale = 1.0;
    // a counts the integer digits, at least one; the cap of 400 bounds the loop above the digits
    // of any finite double.
    while (m >= scale * 10.0 && a < 400)
    {
        ++a;
        scale *= 10.0;
    }

    // The room left for decimals once the integer digits, the sign and, in precision mode, the
    // point take their share of the width.
    int room = (c.precisionMode ? c.width - 1 : c.width) - a - s;
    bool signWritten = false;

    if (c.pad == '0' && sign != 0)
    {
        o.put (sign);
        signWritten = true;
    }

    // With exactly no room for decimals, a pad character takes the place of the point: 1234.5 by
    // "%5.2f" gives " 1234".
    if (room == 0 && c.precisionMode && ! kilo)
        o.put (c.pad);

    int decimals;
    // Decimals shrink to what the width leaves: 123.456 by "%5.2f" gives "123.4"; a negative room
    // writes no point and the digits run past the width.
    if (room > p)
    {
        o.repeat (c.pad, room - p);
        decimals = p;
    }
    else
    {
        decimals = room;
    }

    if (sign != 0 && ! signWritten)
        o.put (sign);

    for (int k = a - 1; k >= 0; --k, scale /= 10.0)
    {
        const double d = std::trunc (m / scale);
        m -= d * scale;
        // A quotient over 9 from inexact division writes '#'; max keeps a slightly negative
        // remainder from writing a character below '0'.
        o.put (d > 9.0 ? '#' : (char) ('0' + (int) std::max (0.0, d)));
    }

    // Without a width the precision alone decides the decimals.
    if (! c.widthGiven)
        decimals = p;

    if (decimals >= 1)
    {
        o.put (kilo ? 'k' : '.');
        for (int i = 0; i < decimals; ++i)
        {
            m *= 10.0;
            const double d = std::trunc (m);
            m -= d;
            o.put (d > 9.0 ? '9' : (char) ('0' + (int) std::max (0.0, d)));
        }
    }
}
} // namespace

int formatTextArgs (char* out, size_t capacity, const char* format, va_list args)
{
    Output o { out, capacity };

    for (const char* f = format; *f != 0; ++f)
    {
        if (*f != '%')
        {
            o.put (*f);
            continue;
        }

        Conversion c;
        for (++f;; ++f)
        {
            const char ch = *f;
            if (ch == '+')
                c.plus = true;
            else if (ch == '.')
                c.precisionMode = true;
            else if (ch == 'k')
                c.precisionMode = c.kilo = true;
            else if (ch >= '0' && ch <= '9')
            {
                if (c.precisionMode)
                {
                    // The caps keep a long run of digits from overflowing int.
                    c.precision = std::min (c.precision * 10 + (ch - '0'), 10000);
                }
                else
                {
                    if (ch == '0' && ! c.widthGiven)
                        c.pad = '0';
                    c.width = std::min (c.width * 10 + (ch - '0'), 100000);
                    c.widthGiven = true;
                }
            }
            else
                break;
        }

        switch (*f)
        {
            case 0:
                o.put ('?'); // a "%" at the very end of the format
                return o.finish();
            case '%':
                o.put ('%');
                break;
            case 'd':
            {
                const int v = va_arg (args, int);
                // Widened to long long first, so the magnitude of INT_MIN fits.
                const auto magnitude = (uint64_t) std::llabs ((long long) v);
                writeInteger (o, c, magnitude, 10, v < 0 ? '-' : (c.plus ? '+' : 0));
                break;
            }
            case 'x':
            case 'X':
            case 'b':
            {
                // Negative values print as their unsigned bit pattern; digits are always upper
                // case, for 'x' too.
                const auto v = (unsigned) va_arg (args, int);
                writeInteger (o, c, v, *f == 'b' ? 2u : 16u, c.plus ? '+' : 0);
                break;
            }
            case 'c':
                o.put ((char) va_arg (args, int));
                break;
            case 's':
            {
                const char* text = va_arg (args, const char*);
                if (text == nullptr)
                    text = "";
                if (c.width == 0)
                {
                    while (*text != 0)
                        o.put (*text++);
                }
                else
                {
                    // A width prints exactly that many characters: "ab" by "%4s" gives "ab  ",
                    // "abcdef" gives "abcd".
                    for (int i = 0; i < c.width; ++i)
                        o.put (*text != 0 ? *text++ : ' ');
                }
                break;
            }
            case 'n':
                if (c.width == 0)
                    break; // the next format character is read normally
                if (f[1] == 0)
                    return o.finish();
                // The character after 'n' is repeated width times: "%3n-" writes "---".
                ++f;
                o.repeat (*f, c.width);
                break;
            case 'f':
                writeFloat (o, c, va_arg (args, double));
                break;
            default:
                // An unknown conversion takes no argument from the list.
                o.put ('?');
                break;
        }
    }

    return o.finish();
}

int formatTextN (char* out, size_t capacity, const char* format, ...)
{
    va_list args;
    va_start (args, format);
    const int n = formatTextArgs (out, capacity, format, args);
    va_end (args);
    return n;
}

int formatText (char* out, const char* format, ...)
{
    va_list args;
    va_start (args, format);
    const int n = formatTextArgs (out, formatTextLimit, format, args);
    va_end (args);
    return n;
}

int parseIntText (int* out, const char* text, int length)
{
    *out = 0;
    if (text == nullptr || length < 1)
        return 0;

    int pos = 0;
    bool negative = false;
    int radix = 10;

    // A sign and '%' exclude each other: "-%1" reads as 0 with 1 character used.
    if (text[0] == '-' || text[0] == '+')
    {
        negative = text[0] == '-';
        pos = 1;
    }
    else if (text[0] == '%')
    {
        radix = 2;
        pos = 1;
    }

    int64_t value = 0;
    const int64_t limit = (int64_t) INT_MAX + 1; // room for INT_MIN
    for (; pos < length; ++pos)
    {
        const int digit = text[pos] - '0';
        if (digit < 0 || digit >= radix)
            break;
        // Saturating at INT_MAX + 1 lets "-2147483648" reach INT_MIN, while the clamp below turns
        // the same digits without a sign into INT_MAX.
        value = std::min (value * radix + digit, limit);
    }

    if (negative)
        value = -value;
    *out = (int) std::clamp<int64_t> (value, INT_MIN, INT_MAX);
    // The count includes a sign or '%' even when no digit follows, so "-" returns 1.
    return pos;
}

int parseFloatText (const char* text, float* out, int length)
{
    *out = 0.0f;
    if (text == nullptr || length < 1)
        return 0;

    int pos = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+')
    {
        negative = text[0] == '-';
        pos = 1;
    }

    float value = 0.0f;
    bool inDecimals = false;
    float weight = 0.1f;

    for (; pos < length; ++pos)
    {
        const char ch = text[pos];
        if (ch >= '0' && ch <= '9')
        {
            if (inDecimals)
            {
                value += (float) (ch - '0') * weight;
                weight *= 0.1f;
            }
            else
            {
                value = value * 10.0f + (float) (ch - '0');
            }
        }
        else if (ch == '.' || ch == ',')
        {
            inDecimals = true; // a further point is skipped and the decimals go on
        }
        else if (ch == 'k' && ! inDecimals)
        {
            value *= 1000.0f;
            weight = 100.0f;
            inDecimals = true;
        }
        else
        {
            break;
        }
    }

    *out = negative ? -value : value;
    // Reading stops at the first other character, and its position is returned.
    return pos;
}
