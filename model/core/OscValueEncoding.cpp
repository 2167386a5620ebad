// Encoding of parameter values in OSC messages: an int32 for integer and enumeration
// parameters, a string for strings, and value / top index as a float32 for every law.
#include "model/core/OscValueEncoding.h"

#include "model/core/Cparam.h"

#include <oscpack/osc/OscOutboundPacketStream.h>
#include <oscpack/osc/OscReceivedElements.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
int64_t roundUp4 (int64_t n) { return (n + 3) & ~int64_t (3); }

// The end of the padded string that starts at `pos`, or -1 when it does not end inside the
// message. The padding must be NULs: oscpack looks for the end only at every fourth byte, and
// with anything else there it would find a different end than this check did.
int64_t paddedStringEnd (const char* message, int64_t pos, int64_t length)
{
    const void* nul = std::memchr (message + pos, 0, (size_t) (length - pos));
    if (nul == nullptr)
        return -1;
    auto stringEnd = (int64_t) ((const char*) nul - message);
    const auto end = roundUp4 (stringEnd + 1);
    if (end > length)
        return -1;
    while (++stringEnd < end)
        if (message[stringEnd] != 0)
            return -1;
    return end;
}

uint32_t readBigEndian32 (const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*> (p);
    return ((uint32_t) b[0] << 24) | ((uint32_t) b[1] << 16) | ((uint32_t) b[2] << 8) | (uint32_t) b[3];
}

// The size of the argument at `pos` for a type tag, or -1 when it does not fit or the tag is unknown.
int64_t argumentSize (char tag, const char* message, int64_t pos, int64_t length)
{
    switch (tag)
    {
        case 'i': case 'f': case 'c': case 'r': case 'm':
            return 4;
        case 'h': case 't': case 'd':
            return 8;
        case 'T': case 'F': case 'N': case 'I': case '[': case ']':
            return 0;
        case 's': case 'S':
        {
            if (pos >= length)
                return -1;
            const auto end = paddedStringEnd (message, pos, length);
            return end < 0 ? -1 : end - pos;
        }
        case 'b':
            if (length - pos < 4)
                return -1;
            return 4 + roundUp4 ((int64_t) readBigEndian32 (message + pos));
        default:
            return -1;
    }
}
} // namespace

bool isWellFormedOscMessage (const char* message, int length)
{
    if (message == nullptr || length <= 0 || length % 4 != 0)
        return false;

    const auto addressEnd = paddedStringEnd (message, 0, length);
    if (addressEnd < 0)
        return false;
    if (addressEnd == length)
        return true; // no type tags: a message without arguments

    if (message[addressEnd] != ',')
        return false;
    const auto tagsEnd = paddedStringEnd (message, addressEnd, length);
    if (tagsEnd < 0)
        return false;

    int64_t pos = tagsEnd;
    for (const char* tag = message + addressEnd + 1; *tag != 0; ++tag)
    {
        const auto size = argumentSize (*tag, message, pos, length);
        if (size < 0 || size > length - pos)
            return false;
        pos += size;
    }
    return true;
}

int Cparam::buildOscMessage (char* buffer) const
{
    if (! isParam() || path == nullptr || path[0] == 0)
        return 0;

    try
    {
        osc::OutboundPacketStream stream (buffer, oscBufferSize);
        stream << osc::BeginMessage (path);

        // Kind, value and range read together: an effect parameter may be re-typed meanwhile.
        const auto shape = getShape();
        switch (shape.kind)
        {
            case KindInt:
            case KindEnum:
                stream << (osc::int32) shape.value;
                break;
            case KindString:
                stream << textCopy().c_str();
                break;
            default:
                // A parameter of a single step has nothing to divide by: it is at 0.
                stream << (shape.maxValue > 0 ? (float) shape.value / (float) shape.maxValue : 0.0f);
                break;
        }

        stream << osc::EndMessage;
        return (int) stream.Size();
    }
    catch (const osc::Exception&)
    {
        return 0;
    }
}

namespace
{
// One argument onto one parameter; false for a tag that parameters do not take, or a NaN.
bool applyArgument (Cparam& target, const osc::ReceivedMessageArgument& argument)
{
    switch (argument.TypeTag())
    {
        case 'i':
            target.setValueIncoming ((int) argument.AsInt32Unchecked());
            return true;
        case 'f':
        {
            const float f = argument.AsFloatUnchecked();
            if (std::isnan (f))
                return false;
            target.setNormalizedIncoming (f);
            return true;
        }
        case 's':
            // Only a string parameter takes a string; elsewhere it is passed over.
            target.setStringIncoming (argument.AsStringUnchecked());
            return true;
        default:
            return false;
    }
}
} // namespace

bool Cnode::applyOscArguments (const char* message, int length)
{
    Cnode* target = isParam() ? this : child;
    if (! target->isParam() || ! isWellFormedOscMessage (message, length))
        return false;

    try
    {
        const osc::ReceivedMessage received (osc::ReceivedPacket (message, (osc::osc_bundle_element_size_t) length));
        const auto end = received.ArgumentsEnd();

        for (auto argument = received.ArgumentsBegin(); argument != end;)
        {
            if (! applyArgument (*static_cast<Cparam*> (target), *argument))
                return false;
            if (++argument == end)
                return true;

            // A parameter takes one value; a container passes the rest to its next parameters.
            if (isParam())
                return false;
            target = target->next;
            if (target == this || ! target->isParam())
                return false;
        }
    }
    catch (const osc::Exception&)
    {
    }
    return false;
}

bool applyOscToTree (Cnode* root, const char* message, int length)
{
    if (root == nullptr || message == nullptr || length <= 0)
        return false;

    int start = 0;
    while (start < length && std::isspace ((unsigned char) message[start]))
        ++start;
    if (start == length || message[start] == 0 || message[start] == '#')
        return false;

    int end = start;
    while (end < length && message[end] != 0 && ! std::isspace ((unsigned char) message[end]))
        ++end;

    // The address's leading "/" names the root itself.
    auto* node = root->findPath (message + start + 1, end - start - 1);
    return node != nullptr && node->applyOscArguments (message, length);
}
