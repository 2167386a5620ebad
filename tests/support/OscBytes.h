// OSC messages as byte vectors for tests and benchmarks: what a datagram holds, and a
// builder for any message oscpack can write.
#pragma once

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <vector>

/** A datagram as a test wants to compare it. */
using Bytes = std::vector<char>;

/** Builds one OSC message: oscMessage ("/ch/01/mix/fader", 0.5f), oscMessage ("node", "text"). */
template <typename... Args>
Bytes oscMessage (const char* address, Args... args)
{
    char buffer[4096]; // room for any datagram the editor or the fake console sends
    osc::OutboundPacketStream p (buffer, sizeof (buffer));
    p << osc::BeginMessage (address);
    ((p << args), ...);
    p << osc::EndMessage;
    return Bytes (p.Data(), p.Data() + p.Size());
}
