// How long a test waits for something another thread, the display or the loopback network
// brings. A wait ends as soon as its condition holds, so the bound costs nothing when all is
// well; it is generous so that a loaded machine (two cores, many tests at once beside
// processes that take every core) never reaches it: there a whole program takes tens of
// seconds to start and a round of window openings as long.
#pragma once

inline constexpr int patientWaitMs = 120000;
