// Where a datagram for a given address really goes. On our build and test machines the
// environment variable ZENTA_EDIT_PROBE_ADDRESS turns every broadcast and discovery target
// into one loopback address, so that nothing leaves the machine.
#pragma once

#include <juce_core/juce_core.h>

/** The limited broadcast address: the target before a console is chosen. */
inline constexpr const char* startTargetAddress = "255.255.255.255";

/** True for 255.255.255.255, the console's default address 192.168.1.1 and any directed
    broadcast (an address ending in .255, or an interface's broadcast address). */
bool isBroadcastOrDiscoveryTarget (const juce::String& address);

/** The address itself, or ZENTA_EDIT_PROBE_ADDRESS when that is set and the address is a
    broadcast or discovery target. */
juce::String resolveSendTarget (const juce::String& address);
