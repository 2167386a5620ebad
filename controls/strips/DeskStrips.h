// The desk's strip numbering: 80 strip pairs, the console's 72 strips followed by the eight
// DCA groups, and the range checks every strip lookup goes through.
#pragma once

#include "model/console/Cchannel.h"

namespace DeskStrips
{
constexpr int firstDca = StripIndex::count;
constexpr int dcaCount = 8;
constexpr int count = firstDca + dcaCount;
/** The pitch of one strip column and the height of the section. */
constexpr int columnWidth = 47;
constexpr int sectionHeight = 686;

constexpr bool isStrip (int s) noexcept { return s >= 0 && s < count; }
constexpr bool isConsoleStrip (int s) noexcept { return s >= 0 && s < firstDca; }
constexpr bool isDca (int s) noexcept { return s >= firstDca && s < count; }
} // namespace DeskStrips
