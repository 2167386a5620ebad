// The tool windows by name, for pages that open one through their actions. What each window is
// (title, size, place, content) is the program's tool-window table (app/windows), one row per
// name in this order; the order is also the one in which records reach the windows' pages
// (app/RecordFanOut.h).
#pragma once

enum class ToolWindowId : int
{
    setup,
    routing,
    showControl,
    library,
    monitor,
    editAssigns,
    assignSetA,
    assignSetB,
    assignSetC,
    recorder,
    meters,
    rta,
    mainMeter,
    buses1,
    buses2,
    matrix,
    dcas,
    user1,
    user2,
    dcaSpill,
    fx1,
    fx2,
    fx3,
    fx4,
    fx5,
    fx6,
    fx7,
    fx8,
    count
};

inline constexpr int toolWindowCount = (int) ToolWindowId::count;

/** The effect window of slot 0..7. */
constexpr ToolWindowId effectWindowId (int slot) noexcept { return (ToolWindowId) ((int) ToolWindowId::fx1 + (slot & 7)); }
constexpr bool isEffectWindow (ToolWindowId id) noexcept { return id >= ToolWindowId::fx1 && id <= ToolWindowId::fx8; }
/** The effect slot 0..7 of an effect window. */
constexpr int effectSlotOf (ToolWindowId id) noexcept { return (int) id - (int) ToolWindowId::fx1; }
