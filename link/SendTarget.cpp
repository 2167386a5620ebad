/*
 * Decides whether a send address is a broadcast or discovery target and, when the probe
 * environment variable is set, reroutes such targets to the address it holds.
 */
#include "link/SendTarget.h"

#include <cstdlib>

bool isBroadcastOrDiscoveryTarget (const juce::String& address)
{
    const auto trimmed = address.trim();
    if (trimmed == startTargetAddress || trimmed == "192.168.1.1" || trimmed.endsWith (".255"))
        return true;

    const juce::IPAddress target (trimmed);
    for (const auto& local : juce::IPAddress::getAllAddresses (false))
    {
        // The loopback interface is skipped when looking for broadcast addresses.
        if (local == juce::IPAddress::local())
            continue;
        const auto broadcast = juce::IPAddress::getInterfaceBroadcastAddress (local);
        if (! broadcast.isNull() && broadcast == target)
            return true;
    }
    return false;
}

juce::String resolveSendTarget (const juce::String& address)
{
    const char* probe = std::getenv ("ZENTA_EDIT_PROBE_ADDRESS");
    // An empty variable counts as unset; the variable is read again on each call.
    if (probe != nullptr && *probe != 0 && isBroadcastOrDiscoveryTarget (address))
        return juce::String (probe);
    return address;
}
