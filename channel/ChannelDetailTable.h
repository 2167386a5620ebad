// The channel overview page's layout as data. Rows of the equaliser, dynamics and insert
// columns are written at their column's own x (0 = the column's left edge): the page moves
// them with the column, since the strip's processing order decides where each column stands.
#pragma once

#include "controls/pages/ControlRow.h"

#include <span>

namespace ChannelDetailLook
{
constexpr int panelWidth = 116;
constexpr int inputX = 82, gateX = 201, mainX = 585, sendsX = 704;
constexpr int insertWidth = 24;
/** Where the page's columns stand for an insert position (-1 none, 0 PRE, 1 POST) and a
    dynamics position (0 PRE, 1 POST: after the equaliser). */
struct Columns
{
    int eq, dyn, insert;
};
constexpr Columns columnsFor (int insertPos, int dynPos) noexcept
{
    const int base = insertPos > 0 ? 201 : 228;
    const int first = base + 119, second = base + 238;
    return { dynPos > 0 ? first : second, dynPos > 0 ? second : first, insertPos > 0 ? 558 : 320 };
}
} // namespace ChannelDetailLook

/** The rows (those of the moving columns at x from the column's left edge). */
std::span<const ControlRow> channelDetailRows();

namespace ChannelDetailLook
{
/** The rows that stand in the equaliser column and in the dynamics column. */
inline constexpr const char* eqColumnIds[] = { "eqOn", "lowcutOn", "lowcutFreq", "lowcutScale", "eqCurve" };
inline constexpr const char* dynColumnIds[] = { "dynOn", "dynThr", "dynGr", "dynCurve" };
} // namespace ChannelDetailLook
