// The millisecond clock of timers, keep-alive, watchdog, tap tempo and blinking.
// It wraps every 2^32 ms (about 49 days); elapsed times are taken modulo 2^32 so a
// timer running across the wrap keeps its period.
#pragma once

#include <cstdint>

namespace platform
{
/** Milliseconds since some fixed point; wraps at 2^32. */
uint32_t millisecondCounter();

/** now - then modulo 2^32: correct as long as the interval is below 2^32 ms. */
constexpr uint32_t elapsedMs (uint32_t now, uint32_t then) noexcept { return now - then; }

/** Lets tests run the program's timers against a clock of their own; null restores the real one. */
using ClockSource = uint32_t (*)();
void setClockSourceForTesting (ClockSource source);
} // namespace platform
