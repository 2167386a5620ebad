/*
 * Checks the address helpers: which strings count as dotted IPv4, the directed broadcast worked
 * out from an address and its mask, and that interface listing leaves loopback out.
 */
#include "platform/LocalAddresses.h"

#include <gtest/gtest.h>

TEST (LocalAddresses, DottedIPv4IsTheOnlyAddressForm)
{
    for (const char* good : { "127.0.0.1", "0.0.0.0", "255.255.255.255", "192.168.1.62", "10.0.0.7" })
        EXPECT_TRUE (platform::isDottedIPv4 (good)) << good;
    for (const char* bad : { "", "300.1.1.1", "host.example", "1.2.3", "1.2.3.4.5", "1..2.3", ".1.2.3", "1.2.3.",
                             " 1.2.3.4", "1.2.3.4 ", "1.2.3.-4", "0x7f.0.0.1", "1.2.3.4444", "localhost", "1.2.3.4\n" })
        EXPECT_FALSE (platform::isDottedIPv4 (bad)) << bad;
}

TEST (LocalAddresses, DirectedBroadcastIsAddressOrNotMask)
{
    EXPECT_EQ (platform::directedBroadcast (juce::IPAddress ("10.0.0.7"), juce::IPAddress ("255.0.0.0")).toString(),
               "10.255.255.255");
    EXPECT_EQ (platform::directedBroadcast (juce::IPAddress ("192.168.1.62"), juce::IPAddress ("255.255.255.0")).toString(),
               "192.168.1.255");
}

TEST (LocalAddresses, LoopbackIsNeverListed)
{
    for (const auto& local : platform::localInterfaces())
        EXPECT_NE (local.address.address[0], 127) << local.address.toString();
}
