// The test suite's fake console as a program of its own, for the whole-program benchmark:
// listens on 127.0.0.N:10023 until SIGTERM/SIGINT (or the time limit), then reports which
// subscriptions it streamed and how many blobs each got.
//
// zenta_fake_console N [SECONDS]
#include "tests/fakeconsole/FakeConsole.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace
{
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void onStop (int) { stopRequested = 1; }
} // namespace

int main (int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi (argv[1]) : 0;
    const int seconds = argc > 2 ? std::atoi (argv[2]) : 600;
    if (n < 2 || n > 253)
    {
        std::fprintf (stderr, "usage: zenta_fake_console N [SECONDS]  (listens on 127.0.0.N:10023)\n");
        return 2;
    }
    std::signal (SIGTERM, onStop);
    std::signal (SIGINT, onStop);

    std::map<juce::String, int> streamed, requests;
    {
        FakeConsole console (n);
        if (! console.isBound())
        {
            std::fprintf (stderr, "zenta_fake_console: cannot bind 127.0.0.%d:10023\n", n);
            return 1;
        }
        std::printf ("listening on %s\n", console.getAddress().toRawUTF8());
        std::fflush (stdout);

        for (int tenths = 0; tenths < seconds * 10 && stopRequested == 0; ++tenths)
        {
            juce::Thread::sleep (100);
            // A subscription's count goes with it when it ends: keep the highest seen.
            for (const auto& alias : console.getSubscriptions())
                streamed[alias] = std::max (streamed[alias], console.getStreamedCount (alias));
        }
        for (const auto& received : console.getLog())
            ++requests[received.address];
    }
    for (const auto& [address, count] : requests)
        std::printf ("received %s: %d\n", address.toRawUTF8(), count);
    for (const auto& [alias, count] : streamed)
        std::printf ("streamed %s: %d blobs\n", alias.toRawUTF8(), count);
    return 0;
}
