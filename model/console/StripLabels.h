// The plain label of every strip by strip index ("Ch 01", "Fx 2R", "Matrix 1", "DCA 3"): what
// pages print where a strip has no name of its own, and what the selection pop-ups list.
#pragma once

constexpr int stripLabelCount = 80;

extern const char* const StripLabels[stripLabelCount];

/** The label of strip 0..79; "" for any other index. */
const char* stripLabel (int strip) noexcept;
