// Where the mixer strip's controls sit (47 x 306), as data.
#pragma once

#include "surface/ChannelStripLayout.h"

namespace MixerStripLayout
{
using Box = ChannelStripLayout::Box;

constexpr int width = 47;
constexpr int height = 306;

inline constexpr Box gainBox { 2, 1, 43, 19 };
inline constexpr Box gainBar { 2, 19, 43, 9 };
inline constexpr Box insertSwitch { 2, 31, 14, 14 };
inline constexpr Box phantomSwitch { 16, 31, 15, 14 };
inline constexpr Box invertSwitch { 31, 31, 14, 14 };
inline constexpr Box gateArea { 2, 180, 43, 32 };
inline constexpr Box gateGraph { 2, 180, 39, 32 };
inline constexpr Box gateMeter { 40, 180, 4, 32 };
inline constexpr Box eqArea { 2, 215, 43, 32 };
inline constexpr Box dynArea { 2, 250, 43, 32 };
inline constexpr Box dynGraph { 2, 250, 39, 32 };
inline constexpr Box dynMeter { 40, 250, 4, 32 };
inline constexpr Box pan { 2, 285, 43, 19 };

/** Bus send k (0..15) and its On button. */
constexpr Box busSend (int k) noexcept { return { 2, 48 + 8 * k, 43, 9 }; }
/** The pan bar of bus pair j (0..7), over the pair's second send. */
constexpr Box busPan (int j) noexcept { return { 2, 56 + 16 * j, 43, 8 }; }
/** Matrix send k (0..5). */
constexpr Box matrixSend (int k) noexcept { return { 2, 56 + 22 * k, 43, 12 }; }
/** The pan bar of matrix pair j (0..2), over the pair's second send. */
constexpr Box matrixPan (int j) noexcept { return { 2, 78 + 44 * j, 43, 12 }; }
/** The label over matrix send g (0..5). */
constexpr Box matrixLabel (int g) noexcept { return { 2, 46 + 22 * g, 43, 10 }; }

/** The points of the gate and dynamics thumbnails. */
constexpr int graphPoints = 43;
} // namespace MixerStripLayout
