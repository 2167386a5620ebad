/*
 * Reads one OSC datagram in place: it checks the address, reads the type tag string, then decodes
 * each argument from big-endian bytes into the fixed `arguments` array. Strings and blobs point
 * into the caller's buffer and are not copied, so the view is only valid while that buffer lives.
 * Call parse before reading the address or arguments; a failed parse leaves an empty address and
 * no arguments. addressStartsWith and hasStringArguments are quick tests on a parsed view.
 */
#include "link/OscMessageView.h"

#include <cstring>

namespace
{
// Rounds a length up to the 4-byte OSC alignment: 5 becomes 8, and 8 stays 8.
constexpr size_t padded (size_t length) noexcept { return (length + 3) & ~(size_t) 3; }

int32_t readInt32 (const uint8_t* p) noexcept
{
    return (int32_t) (((uint32_t) p[0] << 24) | ((uint32_t) p[1] << 16) | ((uint32_t) p[2] << 8) | (uint32_t) p[3]);
}

int64_t readInt64 (const uint8_t* p) noexcept
{
    // Casting the low word to uint32_t first stops its sign bit from filling the high word.
    return (int64_t) (((uint64_t) (uint32_t) readInt32 (p) << 32) | (uint64_t) (uint32_t) readInt32 (p + 4));
}

// The length of a terminated string starting at `from`, or -1 when no terminator comes before `end`.
long terminatedLength (const uint8_t* from, const uint8_t* end) noexcept
{
    const auto* zero = static_cast<const uint8_t*> (std::memchr (from, 0, (size_t) (end - from)));
    return zero == nullptr ? -1 : (long) (zero - from);
}

bool knownTag (char tag) noexcept
{
    return tag != 0 && std::strchr ("ifsSbhtdcrmTFNI", tag) != nullptr;
}
} // namespace

bool OscMessageView::parse (const void* data, size_t size) noexcept
{
    // Cleared first, so a failed parse never leaves the previous message readable.
    address = "";
    addressLength = 0;
    numArguments = 0;

    // A datagram must be whole 4-byte words; anything else is refused before any byte is read.
    if (data == nullptr || size < 4 || size % 4 != 0)
        return false;

    const auto* start = static_cast<const uint8_t*> (data);
    const auto* end = start + size;

    const long nameLength = terminatedLength (start, end);
    // An empty or unterminated address is refused, and so is any address byte that is a control
    // character, a space or above ASCII.
    if (nameLength <= 0)
        return false;
    for (long i = 0; i < nameLength; ++i)
        if (start[i] <= ' ' || start[i] >= 0x7f)
            return false;

    // Skips the address and its zero, padded: "/node" is 5 bytes, 6 with the zero, so the tags
    // start at offset 8.
    const auto* p = start + padded ((size_t) nameLength + 1);
    int count = 0;

    // A datagram that ends right after the address has no tag string and so no arguments.
    if (p < end)
    {
        if (*p != ',')
            return false;

        const long tagLength = terminatedLength (p, end);
        // The tag length includes the leading ',', so ",sss" gives 3 arguments; more than
        // maxArguments is refused.
        if (tagLength < 0 || tagLength - 1 > maxArguments)
            return false;

        const char* tags = reinterpret_cast<const char*> (p) + 1;
        p += padded ((size_t) tagLength + 1);

        for (count = 0; count < tagLength - 1; ++count)
        {
            OscArgument& a = arguments[count];
            a = {};
            a.type = tags[count];
            if (! knownTag (a.type))
                return false;

            const auto left = (size_t) (end - p); // p never passes end: every step below checks first
            switch (a.type)
            {
                case 'i': case 'c': case 'r': case 'm': case 'f':
                    if (left < 4)
                        return false;
                    a.intValue = readInt32 (p);
                    if (a.type == 'f')
                    {
                        // The float's bits are taken over unchanged from the integer read, not
                        // converted as a number.
                        const auto bits = (uint32_t) a.intValue;
                        std::memcpy (&a.floatValue, &bits, 4);
                        a.intValue = 0;
                    }
                    p += 4;
                    break;

                case 'h': case 't': case 'd':
                    if (left < 8)
                        return false;
                    a.int64Value = readInt64 (p);
                    if (a.type == 'd')
                    {
                        const auto bits = (uint64_t) a.int64Value;
                        std::memcpy (&a.doubleValue, &bits, 8);
                        a.int64Value = 0;
                    }
                    p += 8;
                    break;

                case 's': case 'S':
                {
                    const long length = terminatedLength (p, end);
                    if (length < 0)
                        return false;
                    a.text = reinterpret_cast<const char*> (p);
                    a.textLength = (int) length;
                    p += padded ((size_t) length + 1); // within the datagram: its size is a multiple of 4
                    break;
                }

                case 'b':
                {
                    if (left < 4)
                        return false;
                    const int32_t blobSize = readInt32 (p);
                    // The blob's padded bytes must fit in what follows its 4-byte size word; a
                    // negative size is refused.
                    if (blobSize < 0 || padded ((size_t) blobSize) > left - 4)
                        return false;
                    a.blob = p + 4;
                    a.blobSize = blobSize;
                    p += 4 + padded ((size_t) blobSize);
                    break;
                }

                default: // T F N I carry no bytes
                    break;
            }
        }

        // Bytes left over after the last argument make the whole datagram invalid.
        if (p != end)
            return false;
    }

    address = reinterpret_cast<const char*> (start);
    addressLength = (int) nameLength;
    numArguments = count;
    return true;
}

bool OscMessageView::addressStartsWith (const char* prefix) const noexcept
{
    const size_t length = std::strlen (prefix);
    // Compares a prefix only, so "node" also matches an address such as "nodes".
    return (size_t) addressLength >= length && std::memcmp (address, prefix, length) == 0;
}

bool OscMessageView::hasStringArguments (int count) const noexcept
{
    // The count must match exactly: a message with one extra argument fails.
    if (numArguments != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (! arguments[i].isString())
            return false;
    return true;
}
