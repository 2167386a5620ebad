// The millisecond clock of timers, keep-alive, watchdog, tap tempo and blinking.
// It wraps every 2^32 ms (about 49 days); elapsed times are taken modulo 2^32 so a
// timer running across the wrap keeps its period.
#pragma once

#include "platform/InstalledSeam.h"

#include <cstdint>

namespace platform
{
/** Milliseconds since some fixed point; wraps at 2^32. */
uint32_t millisecondCounter();

/** now - then modulo 2^32: correct as long as the interval is below 2^32 ms. */
constexpr uint32_t elapsedMs (uint32_t now, uint32_t then) noexcept { return now - then; }

/** How old a stamp `then` is at `now`, where another thread may have taken `then` after
    `now` was read: such a stamp is newer than `now` and is 0 ms old, not nearly 2^32 ms.
    Correct for stamps up to 2^31 ms (about 24 days) either side of `now`. */
constexpr uint32_t ageMs (uint32_t now, uint32_t then) noexcept
{
    return (int32_t) (now - then) < 0 ? 0u : now - then;
}

/** Where tests install a clock of their own to run the program's timers against; the real
    one until then. */
using ClockSource = uint32_t();
extern InstalledSeam<ClockSource> clockSeam;
} // namespace platform
