// This computer's own IPv4 addresses and the broadcast address of each of its networks, for
// the console search and the connection page; and the one rule for what counts as an
// address here: four dotted decimal numbers, never a host name to be looked up.
#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace platform
{
struct LocalInterface
{
    juce::IPAddress address;
    juce::IPAddress broadcast; // address OR NOT mask
};

/** Every IPv4 interface of this computer but the loopback ones (127.x.x.x), in the
    system's order. Empty when the system cannot tell. */
std::vector<LocalInterface> localInterfaces();

/** The directed broadcast address of a network: address OR NOT mask. */
juce::IPAddress directedBroadcast (const juce::IPAddress& address, const juce::IPAddress& mask);

/** True for "a.b.c.d": exactly four decimal numbers 0..255 of one to three digits, separated
    by single dots, nothing before or after. */
bool isDottedIPv4 (const juce::String& text);
} // namespace platform
