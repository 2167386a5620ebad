/*
 * Implements Cparam, the one-value node: an atomic integer index read, by kind, as a plain
 * integer, an item of a text table, a linear or logarithmic float, a fader or level in dB, or a
 * text kept in its own buffer. Every conversion between float, text and index reads the shape
 * fields (range, float bounds, format, items) under the parameter's shape lock, so initFloat or
 * initEnum can re-type a parameter while other threads read it. Writes funnel into storeValue or
 * storeString, which clamp or clean the value and tell the parent through changed(); the caller
 * then posts a local or incoming change record. The incoming variants open an IncomingChangeScope
 * first, so that what changed() derives is reported as incoming too.
 */
#include "model/core/Cparam.h"

#include "model/core/ChangeRecord.h"
#include "model/core/FatalError.h"
#include "model/core/FormatText.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

const char* const gUnitSuffixes[9] = { " ", " ms", " s", " Hz", " dB", " %", " ft", " m", " kHz" };

namespace
{
// Out-of-range double-to-int conversion is undefined behaviour in C++, so the value is clamped
// first: 3e10 becomes INT_MAX.
int clampToInt (double x)
{
    // NaN is refused by the callers; everything else is clamped before the conversion.
    return (int) std::clamp (x, (double) INT_MIN, (double) INT_MAX);
}

// Index of the fader law for a level in dB (kinds KindFader and KindLevel).
double faderIndexFromDb (double x, int m)
{
    // Four straight segments that meet at -10, -30 and -60 dB, at a half, a quarter and a
    // sixteenth of the index range. With m = 1023, 0 dB gives 767.25, rounded by the caller to
    // index 767.
    if (x >= -10.0)
        return m * (x + 30.0) / 40.0;
    if (x >= -30.0)
        return m * (x + 50.0) / 80.0;
    if (x >= -60.0)
        return m * (x + 70.0) / 160.0;
    if (x > -90.0)
        return m * (x + 90.0) / 480.0;
    // At or below -90 dB, -0.5 rounds through trunc(-0.5 + 0.5) to index 0, the off position.
    return -0.5;
}

// The inverse of faderIndexFromDb, with thresholds at (m + 1) / 2, / 4 and / 16. With m = 1023,
// index 767 gives about -0.01 dB, index m gives +10 dB, and index 0 gives -144.
double faderDbFromIndex (int v, int m)
{
    if (v <= 0 || m <= 0)
        return -144.0;
    if (v >= (m + 1) / 2)
        return 40.0 * v / m - 30.0;
    if (v >= (m + 1) / 4)
        return 80.0 * v / m - 50.0;
    if (v >= (m + 1) / 16)
        return 160.0 * v / m - 70.0;
    return 480.0 * v / m - 90.0;
}

// Strings end up in node text and files: a quote or a control byte would break a line.
// Takes a parameter's shape lock when it has one; re-entrant, so locked calls may nest.
struct ShapeGuard
{
    // A null lock means the parameter has no shape lock and nothing is taken.
    explicit ShapeGuard (const juce::CriticalSection* l) : lock (l)
    {
        if (lock != nullptr)
            lock->enter();
    }
    ~ShapeGuard()
    {
        if (lock != nullptr)
            lock->exit();
    }
    ShapeGuard (const ShapeGuard&) = delete;
    ShapeGuard& operator= (const ShapeGuard&) = delete;

    const juce::CriticalSection* lock;
};

// A string's bytes are written and copied out under one of a few spin locks chosen by the
// parameter's address: the copies are short, and a lock per parameter would cost a word in
// each of tens of thousands of parameters that are not strings.
juce::SpinLock& stringLockOf (const Cparam* param)
{
    // 64 stripes picked by address divided by alignof(Cparam), so neighbouring parameters land on
    // different stripes; two strings sharing a stripe only contend, they never see each other's
    // text.
    static juce::SpinLock stripes[64];
    return stripes[(reinterpret_cast<uintptr_t> (param) / alignof (Cparam)) % std::size (stripes)];
}

char cleanStringByte (char c)
{
    const auto b = (unsigned char) c;
    // Bytes 0x80 and above pass unchanged because the test is made on the unsigned value: "a\"b"
    // is stored as "a b", while UTF-8 letters are kept.
    return (b < 0x20 || b == 0x7f || c == '"') ? ' ' : c;
}
} // namespace

Cparam::Cparam (const char* paramName, int paramIndex, int maxLength)
    : Cnode (paramName, KindString, paramIndex)
{
    // maxValue holds the string's capacity in bytes, and a negative length becomes 0.
    // make_unique<char[]> zero-fills the buffer, so the text starts empty.
    maxValue = std::max (0, maxLength);
    buffer = std::make_unique<char[]> ((size_t) maxValue + 1);
}

Cparam::Cparam (const char* paramName, int paramIndex, int count, const char* const* itemTable)
    : Cnode (paramName, KindEnum, paramIndex)
{
    maxValue = std::max (0, count - 1);
    // Only the pointer is kept, so the item table must outlive the parameter; a count of 0 still
    // gives maxValue 0.
    items = itemTable;
}

Cparam::Cparam (const char* paramName, int paramIndex, int min, int max)
    : Cparam (paramName, paramIndex, min, max, UnitNone)
{
}

Cparam::Cparam (const char* paramName, int paramIndex, int min, int max, Unit paramUnit)
    : Cnode (paramName, KindInt, paramIndex)
{
    minValue = min;
    maxValue = max;
    // An integer parameter starts at its minimum, not at 0.
    value.store (min);
    format = "%d";
    unit = paramUnit;
}

Cparam::Cparam (const char* paramName, int paramIndex, int, int max, const char* paramFormat)
    : Cnode (paramName, KindInt, paramIndex)
{
    maxValue = max;
    format = paramFormat != nullptr ? paramFormat : "%d";
}

Cparam::Cparam (const char* paramName, int paramIndex, float fMin, float fMax, int steps, const char* paramFormat, int paramUnit)
    : Cnode (paramName, KindLinear, paramIndex)
{
    initFloat (fMin, fMax, steps, paramFormat, paramUnit);
}

void Cparam::initFloat (float fMin, float fMax, int steps, const char* paramFormat, int paramUnit)
{
    // Every shape field is rewritten under one lock, so a reader never sees a half-changed shape.
    // valid is reset, so the next store counts as a change even if the index is the same.
    const ShapeGuard guard (shapeLock);
    floatMin = fMin;
    floatMax = fMax;
    value.store (0);
    minValue = 0;
    format = paramFormat;
    items = nullptr;
    valid.store (false);
    locked = false;
    unit = paramUnit;

    // "#f" and "#l" make a fader or level with indices 0..steps-1; "#i" makes an integer 0..steps
    // in dB printed with "%d".
    if (paramFormat != nullptr && paramFormat[0] == '#')
    {
        switch (paramFormat[1])
        {
            case 'f': kind = KindFader; maxValue = std::max (0, steps - 1); unit = UnitDb; break;
            case 'l': kind = KindLevel; maxValue = std::max (0, steps - 1); unit = UnitDb; break;
            case 'i': kind = KindInt; maxValue = std::max (0, steps); unit = UnitDb; format = "%d"; break;
            default: fatalProgrammingError ("unknown '#' parameter format");
        }
        return;
    }

    if (steps > 0)
    {
        kind = KindLinear;
        maxValue = steps - 1;
    }
    else
    {
        // A negative steps means logarithmic, and floatMax then holds the log of the ratio between
        // neighbouring steps. With 20..20000 and steps -121, maxValue is 120, the step is
        // ln(1000)/120 ≈ 0.05756, and index 60 reads about 632 Hz.
        kind = KindLog;
        maxValue = -steps - 1;
        floatMax = maxValue > 0 && fMin > 0.0f && fMax > 0.0f
                       ? (float) (std::log ((double) fMax / (double) fMin) / maxValue)
                       : 0.0f;
    }
}

void Cparam::initEnum (int count, const char* const* itemTable)
{
    const ShapeGuard guard (shapeLock);
    kind = KindEnum;
    minValue = 0;
    maxValue = std::max (0, count - 1);
    items = itemTable;
    format = nullptr;
    value.store (0);
    valid.store (false);
    locked = false;
    unit = 0;
}

bool Cparam::storeValue (int v)
{
    if (! isParam())
        fatalProgrammingError ("value operation on a container");

    {
        // The value is clamped and stored under the lock, so a re-typing in between can never
        // leave it outside the new range; the parent hears of it after the lock is released.
        const ShapeGuard guard (shapeLock);
        if (kind == KindString)
            return false;

        const int low = std::min (getMinValue(), getMaxValue()), high = getMaxValue();
        // With strictRange set, an out-of-range value is refused instead of clamped.
        if (strictRange.load (std::memory_order_relaxed) && (v < low || v > high))
            return false;
        v = std::clamp (v, low, high);
        // An unchanged index that is already valid reports nothing, so repeated sets post no
        // records; the first store after construction or re-typing always counts.
        if (v == value.load (std::memory_order_relaxed) && valid.load (std::memory_order_relaxed))
            return false;

        value.store (v, std::memory_order_relaxed);
        valid.store (true, std::memory_order_relaxed);
    }
    // Called after the guard is released, so the parent's handlers never run inside the shape
    // lock.
    changed();
    return true;
}

void Cparam::setValue (int v)
{
    if (storeValue (v))
        postChange (this);
}

void Cparam::setValueIncoming (int v)
{
    // The scope stays open through changed(), so what the parent derives from this value is
    // reported as incoming.
    const IncomingChangeScope fromConsole;
    if (storeValue (v))
        postIncomingChange (this);
}

void Cparam::stepBy (int delta)
{
    // Widened to long long so that INT_MAX plus a positive delta cannot overflow. storeValue then
    // clamps: value 5, delta -10 in 0..10 gives 0.
    const auto target = (long long) getValue() + delta;
    setValue ((int) std::clamp<long long> (target, INT_MIN, INT_MAX));
}

int Cparam::toggle()
{
    // Any non-zero value goes to 0; the returned value is the one actually stored, which the range
    // may have clamped.
    setValue (getValue() == 0 ? 1 : 0);
    return getValue();
}

void Cparam::repostValue() { postChange (this); }
void Cparam::repostIncoming() { postIncomingChange (this); }

void Cparam::repostDerived()
{
    // A derived value follows the origin of the change being applied: incoming inside an
    // IncomingChangeScope, local otherwise.
    if (IncomingChangeScope::isActive())
        repostIncoming();
    else
        repostValue();
}

int Cparam::indexFromFloat (double x) const
{
    const ShapeGuard guard (shapeLock);
    const int m = maxValue;
    switch (kind)
    {
        case KindInt:
        case KindEnum:
            // trunc(x + 0.5) rounds halves up for positive x; the range is applied later by
            // storeValue.
            return clampToInt (std::trunc (x + 0.5));
        case KindLinear:
            if (floatMax == floatMin)
                return 0;
            // With -15..15 and maxValue 60, x = 2.3 gives 17.3 × 60 / 30 + 0.5 = 35.1, so index
            // 35, which reads back as 2.5.
            return clampToInt (std::trunc ((x - floatMin) * m / ((double) floatMax - floatMin) + 0.5));
        case KindLog:
            if (x <= 0.0 || floatMin <= 0.0f || floatMax == 0.0f)
                return x <= 0.0 ? 0 : m;
            return clampToInt (std::trunc (std::log (x / floatMin) / floatMax + 0.5));
        case KindFader:
        case KindLevel:
            return clampToInt (std::trunc (faderIndexFromDb (x, m) + 0.5));
        default:
            return getValue();
    }
}

void Cparam::setFromFloat (float x)
{
    // NaN is dropped here because clampToInt cannot clamp it.
    if (kind == KindString || std::isnan (x))
        return;
    setValue (indexFromFloat (x));
}

void Cparam::setFromFloatIncoming (float x)
{
    if (kind == KindString || std::isnan (x))
        return;
    setValueIncoming (indexFromFloat (x));
}

void Cparam::setNormalizedIncoming (float f)
{
    if (std::isnan (f))
        return;
    int v = 0;
    {
        const ShapeGuard guard (shapeLock);
        // A product of two floats, as the console computes it: in double precision the
        // index of a float that is not exactly value / maximum can come out one lower.
        const float product = (float) (maxValue + 0.5) * f;
        // With maxValue 1023 and f = 0.75, 1023.5 × 0.75 = 767.625 gives index 767; f = 1 reaches
        // 1023, and the extra half step never overshoots the top.
        v = clampToInt (std::trunc ((double) product));
    }
    setValueIncoming (v);
}

float Cparam::toFloat() const
{
    const ShapeGuard guard (shapeLock);
    // The shape lock is re-entrant, so toFloatAt can take it again while the index and the shape
    // are read together.
    return toFloatAt (getValue());
}

float Cparam::toFloatAt (int v) const
{
    const ShapeGuard guard (shapeLock);
    switch (kind)
    {
        case KindInt:
        case KindEnum:
            return (float) v;
        case KindLinear:
            // A single-step linear parameter always reads its minimum, which also avoids dividing
            // by zero.
            return maxValue == 0 ? getFloatMin() : (float) (floatMin + ((double) floatMax - floatMin) * v / maxValue);
        case KindLog:
            return (float) (floatMin * std::exp (v * (double) floatMax));
        case KindFader:
        case KindLevel:
            return (float) faderDbFromIndex (v, maxValue);
        default:
            return 0.0f;
    }
}

void Cparam::getFloatRange (float* low, float* high) const
{
    const ShapeGuard guard (shapeLock);
    switch (kind)
    {
        case KindInt:
        case KindEnum: *low = (float) minValue; *high = (float) maxValue; break;
        case KindLinear: *low = floatMin; *high = floatMax; break;
        // The upper end is rebuilt from the stored step: 20 × exp(120 × 0.05756) gives back about
        // 20000.
        case KindLog: *low = floatMin; *high = (float) (floatMin * std::exp (maxValue * (double) floatMax)); break;
        case KindFader:
        // Fader and level ranges are fixed at -144..+10 dB, the values faderDbFromIndex gives for
        // index 0 and for the top index.
        case KindLevel: *low = -144.0f; *high = 10.0f; break;
        default: *low = *high = 0.0f; break;
    }
}

int Cparam::stepCount() const
{
    const ShapeGuard guard (shapeLock);
    if (kind == KindInt)
        return (int) std::min<long long> (std::llabs ((long long) maxValue - minValue) + 1, INT_MAX);
    if (kind == KindString)
        return maxValue;
    return (int) std::min<long long> ((long long) maxValue + 1, INT_MAX);
}

const char* Cparam::itemText (int i) const
{
    const ShapeGuard guard (shapeLock);
    // Any other kind, a missing table or an index outside 0..maxValue gives "" instead of reading
    // the table.
    if (kind != KindEnum || items == nullptr || i < 0 || i > maxValue)
        return "";
    return items[i];
}

const char* Cparam::textValue() const
{
    const ShapeGuard guard (shapeLock);
    // The pointer to the live buffer is returned; textCopy copies the text under its stripe lock
    // instead.
    if (kind == KindString)
        return buffer.get();
    if (kind == KindEnum)
        return itemText (getValue());
    return "";
}

std::string Cparam::textCopy() const
{
    const ShapeGuard guard (shapeLock);
    if (kind != KindString)
        return textValue();
    const juce::SpinLock::ScopedLockType lock (stringLockOf (this));
    return buffer.get();
}

int Cparam::formatValue (char* out, size_t capacity) const
{
    const ShapeGuard guard (shapeLock);
    return formatValueAt (getValue(), out, capacity);
}

int Cparam::formatValueAt (int v, char* out, size_t capacity) const
{
    if (capacity == 0)
        return 0;

    const ShapeGuard guard (shapeLock);
    switch (kind)
    {
        case KindInt:
            return formatTextN (out, capacity, getFormat() != nullptr ? getFormat() : "%d", v);
        case KindEnum:
            return formatTextN (out, capacity, "%s", itemText (v));
        case KindString:
        {
            const juce::SpinLock::ScopedLockType lock (stringLockOf (this));
            return formatTextN (out, capacity, "%s", buffer.get());
        }
        case KindLinear:
        case KindLog:
            return formatTextN (out, capacity, getFormat() != nullptr ? getFormat() : "%f", (double) toFloatAt (v));
        case KindFader:
        case KindLevel:
        {
            const float x = toFloatAt (v);
            // Anything within ±0.1 dB prints as "  0.0"; values above -90 dB use a sign and one
            // decimal, such as -12.34 as "-12.3"; the rest print as "  -oo".
            if (x > -0.1f && x < 0.1f)
                return formatTextN (out, capacity, "  0.0");
            if (x > -90.0f)
                return formatTextN (out, capacity, "%+5.1f", (double) x);
            return formatTextN (out, capacity, "  -oo");
        }
        default:
            out[0] = 0;
            return 0;
    }
}

bool Cparam::storeString (const char* text, int length)
{
    if (kind != KindString)
        return false;

    int n = 0;
    // The text ends at its length, its first NUL or the capacity, whichever comes first: 20
    // characters into a capacity of 12 keep the first 12.
    while (n < length && n < maxValue && text[n] != 0)
        ++n;

    {
        // Compared and written under the string's lock, so that a copy taken on another
        // thread is always one whole text, the old or the new.
        const juce::SpinLock::ScopedLockType lock (stringLockOf (this));
        // Only the very same text counts as unchanged: a shorter text that matches the start
        // of the old one is a change the console and the pages must hear about.
        char* current = buffer.get();
        bool same = std::strlen (current) == (size_t) n;
        for (int i = 0; i < n && same; ++i)
            same = current[i] == cleanStringByte (text[i]);

        // Marked valid even when the text is unchanged, so receiving a value confirms it without
        // posting a record.
        valid.store (true);
        if (same)
            return false;

        for (int i = 0; i < n; ++i)
            current[i] = cleanStringByte (text[i]);
        current[n] = 0;
    }
    changed();
    return true;
}

void Cparam::setStringIncoming (const char* text)
{
    const IncomingChangeScope fromConsole;
    // A null text is ignored, as are parameters of other kinds.
    if (kind == KindString && text != nullptr && storeString (text, (int) std::strlen (text)))
        repostIncoming();
}

bool Cparam::parseText (const char* text, int length)
{
    return parseTextReporting (text, length, false);
}

bool Cparam::parseTextIncoming (const char* text, int length)
{
    return parseTextReporting (text, length, true);
}

bool Cparam::parseTextReporting (const char* text, int length, bool incoming)
{
    // A line starting with a backslash is accepted and changes nothing.
    if (length > 0 && text[0] == '\\')
        return true;

    const auto set = [this, incoming] (int v) {
        if (incoming)
            setValueIncoming (v);
        else
            setValue (v);
    };

    switch (kind)
    {
        case KindInt:
        {
            int v = 0;
            if (parseIntText (&v, text, length) < 1)
                return false;
            set (v);
            return true;
        }
        case KindEnum:
        {
            // "#3" selects item 3 by number; any other text must equal an item exactly.
            if (length > 0 && text[0] == '#')
            {
                int v = 0;
                if (parseIntText (&v, text + 1, length - 1) < 1)
                    return false;
                set (v);
                return true;
            }
            const int found = findItem (text, length);
            if (found < 0)
                return false;
            set (found);
            return true;
        }
        case KindString:
        {
            // The scope is opened only for incoming text, and before storeString, so that the
            // changed() it calls already sees the scope.
            std::optional<IncomingChangeScope> fromConsole;
            if (incoming)
                fromConsole.emplace();
            if (storeString (text, length))
            {
                if (incoming)
                    repostIncoming();
                else
                    repostValue();
            }
            // String text is always accepted, even when it is cut to the capacity or equals the
            // old text.
            return true;
        }
        case KindFader:
        case KindLevel:
            // "-oo" selects index 0, which reads back as -144 dB and prints as "  -oo".
            if (length >= 3 && std::memcmp (text, "-oo", 3) == 0)
            {
                set (0);
                return true;
            }
            [[fallthrough]];
        case KindLinear:
        case KindLog:
        {
            float x = 0.0f;
            if (parseFloatText (text, &x, length) < 1)
                return false;
            // Text that parses to NaN is accepted but leaves the value as it was.
            if (! std::isnan (x))
                set (indexFromFloat (x));
            return true;
        }
        default:
            fatalProgrammingError ("value operation on a container");
    }
}

int Cparam::findItem (const char* text, int length) const
{
    const ShapeGuard guard (shapeLock);
    for (int i = 0; i <= maxValue && items != nullptr && kind == KindEnum; ++i)
        if ((int) std::strlen (items[i]) == length && std::memcmp (items[i], text, (size_t) length) == 0)
            return i;
    return -1;
}

Cparam::Shape Cparam::getShape() const
{
    const ShapeGuard guard (shapeLock);
    // All four fields are read under one lock, so the kind, range and value belong to the same
    // shape.
    return { getKind(), minValue, maxValue, getValue() };
}

float Cparam::normalizedValue() const
{
    const ShapeGuard guard (shapeLock);
    if (maxValue <= 0)
        return 0.0f;
    // The inverse of setNormalizedIncoming: 767 of 1023 gives about 0.7498, and 0.7498 × 1023.5
    // comes back to 767.
    return (float) std::clamp ((double) getValue() / maxValue, 0.0, 1.0);
}

void Cparam::changed()
{
    if (parent != nullptr)
    {
        // Only the direct parent is told, first through changed() and then through childChanged
        // with this parameter's index.
        parent->changed();
        parent->childChanged (index);
    }
}
