// How long the program waits for one of its own threads to end once it was asked to. Every
// thread here ends at once when asked (its waits wake on the request), so the wait runs out
// only for a thread that hangs. The framework kills a thread that outlasts it, which crashes
// the program; on a machine so loaded that a thread is not scheduled for seconds, a bound of a
// second or two was reached by threads that were ending, so the bound is generous.
#pragma once

namespace platform
{
inline constexpr int threadStopWaitMs = 20000;
}
