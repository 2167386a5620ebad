// One console or editor setting: an integer index within a range, turned into an
// engineering value (dB, Hz, ms, %) by one of seven laws, into display text and into
// node-file text. Every change notifies the parent and queues a change record.
#pragma once

#include "model/core/Cnode.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace juce
{
class CriticalSection;
}

/** Display suffixes by a parameter's unit. */
extern const char* const gUnitSuffixes[9];

enum Unit : int
{
    UnitNone = 0,
    UnitMs = 1,
    UnitS = 2,
    UnitHz = 3,
    UnitDb = 4,
    UnitPercent = 5,
    UnitFt = 6,
    UnitM = 7,
    UnitKHz = 8,
};

class Cparam : public Cnode
{
public:
    static constexpr size_t valueTextCapacity = 256;

    /** A string of at most maxLength characters. */
    Cparam (const char* name, int index, int maxLength);
    /** An enumeration of `count` items (the table is not copied). */
    Cparam (const char* name, int index, int count, const char* const* items);
    /** An integer min..max shown with "%d". */
    Cparam (const char* name, int index, int min, int max);
    Cparam (const char* name, int index, int min, int max, Unit unit);
    /** An integer 0..max with a format of its own (bit masks print as "%" and base-2 digits). */
    Cparam (const char* name, int index, int ignored, int max, const char* format);
    /** A number set up by initFloat. */
    Cparam (const char* name, int index, float floatMin, float floatMax, int steps, const char* format, int unit = 0);

    /** Re-types the parameter in place as a number: "#f" fader, "#l" level, "#i" integer
        0..steps in dB, else linear over `steps` steps, or logarithmic over -steps points. */
    void initFloat (float floatMin, float floatMax, int steps, const char* format, int unit);
    /** Re-types the parameter as an enumeration, value 0. */
    void initEnum (int count, const char* const* items);

    // Changes made in the editor ('N' records).
    void setValue (int v);
    virtual void stepBy (int delta);
    int toggle();
    void repostValue();
    void setFromFloat (float x);

    // Changes from the console or a file ('I' records).
    void setValueIncoming (int v);
    void setFromFloatIncoming (float x);
    void setNormalizedIncoming (float f);
    void setStringIncoming (const char* text);
    void repostIncoming();

    /** Re-posts a value that a rule derived from another change: incoming while the change
        that set the rule off came from the console (IncomingChangeScope), else local. */
    void repostDerived();

    /** The size of the buffers OSC messages are built in (one datagram). */
    static constexpr int oscBufferSize = 1500;

    /** Builds this parameter's OSC message (its path and one value) into a buffer of
        oscBufferSize bytes; returns its size, 0 when nothing could be built. */
    int buildOscMessage (char* buffer) const;

    /** Writes the display text (at most capacity - 1 characters), returns its length. */
    virtual int formatValue (char* out, size_t capacity = valueTextCapacity) const;
    /** The display text the parameter would show at index v, without touching its value
        (a slider shows the text of the position under the mouse before anything is written). */
    int formatValueAt (int v, char* out, size_t capacity = valueTextCapacity) const;
    /** The index nearest an engineering value by the parameter's law (rounded, not clamped to
        the range): a value typed in the units of another parameter that shares this index. */
    int indexFromFloat (double x) const;
    /** The text of a string parameter, the current item of an enumeration, else "". A string
        is rewritten in place when it changes: only the thread that writes it (and a test) may
        hold this pointer; every other reader takes textCopy(). */
    virtual const char* textValue() const;
    /** The same text as a copy, taken under the string's lock: safe on any thread while
        another one (the console, a page) rewrites the string. Bytes, not UTF-8. */
    std::string textCopy() const;
    /** Sets the value from text; false when the text does not fit the kind. */
    virtual bool parseText (const char* text, int length);
    /** The same for text the console sent: the change is reported as incoming ('I'), so it
        is shown but never sent back to the console it came from. */
    bool parseTextIncoming (const char* text, int length);
    using Cnode::parseText;

    void changed() override;

    float toFloat() const;
    float toFloatAt (int v) const;
    void getFloatRange (float* low, float* high) const;
    int stepCount() const;
    const char* itemText (int i) const;
    const char* const* getItems() const { return getKind() == KindEnum ? items.load (std::memory_order_relaxed) : nullptr; }

    int getValue() const noexcept { return value.load (std::memory_order_relaxed); }
    int getMinValue() const noexcept { return minValue.load (std::memory_order_relaxed); }
    int getMaxValue() const noexcept { return maxValue.load (std::memory_order_relaxed); }
    float getFloatMin() const noexcept { return floatMin.load (std::memory_order_relaxed); }
    float getFloatMax() const noexcept { return floatMax.load (std::memory_order_relaxed); }
    const char* getFormat() const noexcept { return format.load (std::memory_order_relaxed); }
    int offsetFromMin() const noexcept { return getValue() - getMinValue(); }
    int getUnit() const noexcept { return unit.load (std::memory_order_relaxed); }
    bool isValid() const noexcept { return valid.load (std::memory_order_relaxed); }
    bool isLocked() const noexcept { return locked.load (std::memory_order_relaxed); }
    void lock() noexcept { locked = true; }
    void setLocked (bool shouldLock) noexcept { locked = shouldLock; }
    /** From now on an index outside the range is refused (nothing stored, nothing posted)
        instead of clamped: for a value whose every index names something different (an
        effect unit's type), where the nearest one would be a wrong choice. */
    void refuseOutsideRange() noexcept { strictRange = true; }

    /** A parameter whose law, range and items change at run time (an effect parameter) while
        other threads read it gets a lock: re-typing holds it, and every read below that needs
        several fields at once takes it. The single-field getters above stay lock-free. */
    void setShapeLock (const juce::CriticalSection* lock) noexcept { shapeLock = lock; }
    const juce::CriticalSection* getShapeLock() const noexcept { return shapeLock; }

    /** A consistent view of the parameter for another thread. */
    struct Shape
    {
        int kind = 0;
        int minValue = 0;
        int maxValue = 0;
        int value = 0;
    };
    Shape getShape() const;

    /** value / top index, the float the console is sent; 0 for a one-step parameter, never NaN. */
    float normalizedValue() const;

protected:
    /** Stores a clamped index; false when nothing changed (same value, already valid). */
    bool storeValue (int v);
    /** The string store rule; false when the text was already there. */
    bool storeString (const char* text, int length);
    bool parseTextReporting (const char* text, int length, bool incoming);
    int findItem (const char* text, int length) const;

    // Atomic, so that a getter on another thread never races a re-typing; reads that need
    // several of them at once take the shape lock.
    std::atomic<int32_t> minValue { 0 };
    std::atomic<int32_t> maxValue { 0 };
    std::atomic<float> floatMin { 0.0f };
    std::atomic<float> floatMax { 0.0f }; // the natural-log step per index for KindLog
    std::atomic<int32_t> value { 0 };
    std::atomic<const char*> format { nullptr };
    std::atomic<const char* const*> items { nullptr };
    std::unique_ptr<char[]> buffer;
    std::atomic<bool> valid { false };
    std::atomic<bool> locked { false };
    std::atomic<bool> strictRange { false };
    std::atomic<int32_t> unit { 0 };
    const juce::CriticalSection* shapeLock = nullptr;
};

/** The parameter's value, or `fallback` when there is none (a node the tree of this console
    model does not have, a page not bound yet). */
inline int valueOr (const Cparam* p, int fallback = 0) noexcept { return p != nullptr ? p->getValue() : fallback; }

/** A switch parameter that exists and is on (value 1). */
inline bool isSwitchOn (const Cparam* p) noexcept { return p != nullptr && p->getValue() == 1; }
