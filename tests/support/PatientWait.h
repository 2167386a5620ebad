// How long a test waits for something another thread or the loopback network brings. A wait
// ends as soon as its condition holds, so the bound costs nothing when all is well; it is
// generous so that a loaded machine (two cores, many tests at once) never reaches it.
#pragma once

inline constexpr int patientWaitMs = 30000;
