// The fallback name of every desk strip ("Ch 07", "Fx 2R", "DCA 3"), shown while the
// console's name for it is empty and printed under each channel strip.
#pragma once

extern const char* const DefaultStripNames[80];

/** The strip's fallback name; "" for an index outside 0..79. */
const char* defaultStripName (int strip) noexcept;
