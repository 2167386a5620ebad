/*
 * Reads the system's interface list with getifaddrs and keeps entries whose address and netmask
 * are both IPv4 and whose address is not 127.x.x.x. Each kept address is paired with its directed
 * broadcast. isDottedIPv4 judges typed text by its shape alone, so no name is ever resolved.
 */
#include "platform/LocalAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

namespace platform
{
namespace
{
juce::IPAddress fromSockaddr (const sockaddr* a)
{
    const auto bytes = reinterpret_cast<const sockaddr_in*> (a)->sin_addr.s_addr; // network order
    const auto* b = reinterpret_cast<const juce::uint8*> (&bytes);
    return juce::IPAddress (b[0], b[1], b[2], b[3]);
}

bool isIPv4 (const sockaddr* a) { return a != nullptr && a->sa_family == AF_INET; }
} // namespace

std::vector<LocalInterface> localInterfaces()
{
    std::vector<LocalInterface> found;
    ifaddrs* list = nullptr;
    if (getifaddrs (&list) != 0)
        return found;

    for (auto* entry = list; entry != nullptr; entry = entry->ifa_next)
    {
        // An entry may have a null address or netmask; isIPv4 rejects null, and both must be IPv4
        // before they are read as sockaddr_in.
        if (! isIPv4 (entry->ifa_addr) || ! isIPv4 (entry->ifa_netmask))
            continue;
        const auto address = fromSockaddr (entry->ifa_addr);
        if (address.address[0] == 127)
            continue;
        found.push_back ({ address, directedBroadcast (address, fromSockaddr (entry->ifa_netmask)) });
    }
    // The list is freed only after a successful getifaddrs; the early return above has nothing
    // allocated.
    freeifaddrs (list);
    return found;
}

juce::IPAddress directedBroadcast (const juce::IPAddress& address, const juce::IPAddress& mask)
{
    juce::uint8 b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = (juce::uint8) (address.address[i] | (juce::uint8) ~mask.address[i]);
    return juce::IPAddress (b[0], b[1], b[2], b[3]);
}

bool isDottedIPv4 (const juce::String& text)
{
    const auto parts = juce::StringArray::fromTokens (text, ".", "");
    if (parts.size() != 4 || text.length() > 15)
        return false;
    for (const auto& part : parts)
        if (part.isEmpty() || part.length() > 3 || ! part.containsOnly ("0123456789") || part.getIntValue() > 255)
            return false;
    return true;
}
} // namespace platform
