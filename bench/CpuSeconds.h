// CPU time (user + system) in seconds, for the benchmarks that report how busy a run kept
// the machine.
#pragma once

#include <sys/resource.h>

/** `who` is RUSAGE_SELF (every thread of the process) or RUSAGE_THREAD (the calling thread). */
inline double cpuSeconds (int who)
{
    rusage usage {};
    getrusage (who, &usage);
    return (double) usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + (double) usage.ru_stime.tv_sec
           + usage.ru_stime.tv_usec * 1e-6;
}
