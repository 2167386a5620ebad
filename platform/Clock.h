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

/** Where tests install a clock of their own to run the program's timers against; the real
    one until then. */
using ClockSource = uint32_t();
extern InstalledSeam<ClockSource> clockSeam;
} // namespace platform
