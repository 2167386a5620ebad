// Builds the main window's title from checked texts.
#include "surface/MainWindowTitle.h"

#include "platform/LocalAddresses.h"

namespace
{
constexpr int maxAddressLength = 15; // "255.255.255.255"

/** At most `limit` bytes of a C string that may lack its terminator within them. */
juce::String printableAscii (const char* bytes, int limit)
{
    juce::String text;
    if (bytes == nullptr)
        return text;
    for (int i = 0; i < limit && bytes[i] != 0; ++i)
        if (const auto c = (unsigned char) bytes[i]; c >= 0x20 && c < 0x7f)
            text << (char) c;
    return text;
}
} // namespace

namespace MainWindowTitle
{
juce::String cleanName (const char* bytes)
{
    // Read a little beyond the parameter's size, so a blank cut off by trimming still counts.
    return printableAscii (bytes, 4 * maxNameLength).trim().substring (0, maxNameLength).trimEnd();
}

juce::String cleanAddress (const char* bytes)
{
    const auto text = printableAscii (bytes, maxAddressLength + 1);
    return platform::isDottedIPv4 (text) ? text : juce::String (unknownAddress);
}

juce::String build (bool connected, const char* consoleName, const char* address)
{
    const juce::String title (base);
    if (! connected)
        return title + notConnected;
    return title + "[" + cleanName (consoleName) + ", IP: " + cleanAddress (address) + "]";
}
} // namespace MainWindowTitle
