// The long name of every strip by strip index ("Channel 01", "Fx Return 2R", "MixBus 12",
// "Main LR", "DCA 3"): what questions about a strip call it.
#pragma once

constexpr int stripLongNameCount = 80;
extern const char* const StripLongNames[stripLongNameCount];

/** The long name of strip 0..79; "" for any other index. */
const char* stripLongName (int strip) noexcept;
