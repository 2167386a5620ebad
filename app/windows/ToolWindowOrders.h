// The orders in which all tool windows are closed and reopened.
#pragma once

#include "app/windows/ToolWindowSpec.h"

#include <initializer_list>
#include <span>

namespace ToolWindowOrders
{
using Id = ToolWindowId;

/** closeAllWindows deletes the open windows in this order. */
inline constexpr Id closing[] = {
    Id::setup,      Id::showControl, Id::routing,    Id::recorder, Id::monitor, Id::library, Id::meters,
    Id::rta,        Id::mainMeter,   Id::editAssigns, Id::assignSetA, Id::assignSetB, Id::assignSetC, Id::buses1,
    Id::buses2,     Id::matrix,      Id::dcas,        Id::user1,      Id::user2,      Id::dcaSpill,   Id::fx1,
    Id::fx2,        Id::fx3,         Id::fx4,         Id::fx5,        Id::fx6,        Id::fx7,        Id::fx8,
};

/** restoreOpenWindows reopens the windows whose open flag is set in this order; the recorder
    and the analyser are never reopened. */
inline constexpr Id reopening[] = {
    Id::setup,  Id::routing,  Id::showControl, Id::library, Id::monitor, Id::meters, Id::editAssigns,
    Id::assignSetA, Id::assignSetB, Id::assignSetC, Id::buses1, Id::buses2, Id::matrix, Id::dcas,
    Id::dcaSpill, Id::user1, Id::user2, Id::fx1, Id::fx2, Id::fx3, Id::fx4, Id::fx5,
    Id::fx6, Id::fx7, Id::fx8, Id::mainMeter,
};

/** True when `order` names every window once, but the `left` ones not at all. */
constexpr bool namesEveryWindowOnce (std::span<const Id> order, std::initializer_list<Id> left = {})
{
    for (int i = 0; i < toolWindowCount; ++i)
    {
        int times = 0;
        for (auto named : order)
            times += named == (Id) i ? 1 : 0;
        int expected = 1;
        for (auto never : left)
            expected = never == (Id) i ? 0 : expected;
        if (times != expected)
            return false;
    }
    return true;
}
static_assert (namesEveryWindowOnce (closing), "a new window takes its place in the closing order");
static_assert (namesEveryWindowOnce (reopening, { Id::recorder, Id::rta }), "and in the reopening order");
} // namespace ToolWindowOrders
