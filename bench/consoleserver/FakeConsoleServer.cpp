// The test suite's fake console as a program of its own, for the whole-program benchmark:
// listens on 127.0.0.N:10023 until SIGTERM/SIGINT (or the time limit) with a whole console's
// node text, so a copy from it runs as from a console, then reports which subscriptions it
// streamed, how many blobs each got over the whole run, and how long each copy took from its
// first node request to the last one of its walk (whose answer ends the copy), with the node
// requests that came after the walk beside it.
//
// zenta_fake_console N [SECONDS]
// zenta_fake_console --floor N [COUNT]   mean round trip of a bare "/node" request to a
//                                        running fake console on 127.0.0.N, in microseconds
#include "link/SyncNodePaths.h"
#include "model/console/Croot.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/support/OscBytes.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void onStop (int) { stopRequested = 1; }

/** The floor of a copy: a plain blocking socket asking the console for one node, `count` times. */
int measureFloor (int n, int count)
{
    const juce::String console ("127.0.0." + juce::String (n));
    juce::DatagramSocket socket (false);
    if (! socket.bindToPort (0, "127.0.0.1"))
        return 1;
    const auto request = oscMessage ("/node", "ch/01/mix");
    char answer[2048];
    juce::String ip;
    int port = 0;
    const double start = juce::Time::getMillisecondCounterHiRes();
    for (int i = 0; i < count; ++i)
    {
        socket.write (console, 10023, request.data(), (int) request.size());
        if (socket.waitUntilReady (true, 1000) <= 0)
        {
            std::fprintf (stderr, "zenta_fake_console: no answer from %s\n", console.toRawUTF8());
            return 1;
        }
        socket.read (answer, sizeof (answer), false, ip, port);
    }
    std::printf ("bare-round-trip-us: %.2f\n", (juce::Time::getMillisecondCounterHiRes() - start) * 1000.0 / count);
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc > 2 && std::strcmp (argv[1], "--floor") == 0)
        return measureFloor (std::atoi (argv[2]), argc > 3 ? std::max (1, std::atoi (argv[3])) : 2127);

    const int n = argc > 1 ? std::atoi (argv[1]) : 0;
    const int seconds = argc > 2 ? std::atoi (argv[2]) : 600;
    if (n < 2 || n > 253)
    {
        std::fprintf (stderr, "usage: zenta_fake_console N [SECONDS]  (listens on 127.0.0.N:10023)\n"
                              "       zenta_fake_console --floor N [COUNT]\n");
        return 2;
    }
    std::signal (SIGTERM, onStop);
    std::signal (SIGINT, onStop);

    std::map<juce::String, int> streamed, requests;
    // Each copy starts with the first node of the walk and ends with the walk's last node; its
    // requests are timed between the two, and what is asked after the walk counted apart.
    const juce::String firstPath (juce::String (gSyncNodePaths[0]).substring (1));
    const juce::String lastPath (juce::String (gSyncNodePaths[gSyncNodePaths.size() - 1]).substring (1));
    std::mutex copiesLock;
    struct Copy
    {
        double first = 0, last = 0;
        int requests = 0, after = 0;
        bool walked = false;
    };
    std::vector<Copy> copies;
    {
        FakeConsole console (n);
        if (! console.isBound())
        {
            std::fprintf (stderr, "zenta_fake_console: cannot bind 127.0.0.%d:10023\n", n);
            return 1;
        }
        {
            Croot state;
            state.buildPaths();
            loadSynchronisedState (console, state);
        }
        console.setRequestHook ([&] (const OscMessageView& message) {
            if (std::strcmp (message.getAddress(), "/node") == 0 && message.hasStringArguments (1))
            {
                const double now = juce::Time::getMillisecondCounterHiRes();
                const auto path = juce::String::fromUTF8 (message[0].text, message[0].textLength);
                const std::lock_guard<std::mutex> lock (copiesLock);
                if (path == firstPath)
                    copies.push_back ({ now, now });
                if (copies.empty())
                    return true;
                auto& copy = copies.back();
                if (copy.walked)
                {
                    ++copy.after;
                    return true;
                }
                copy.last = now;
                ++copy.requests;
                copy.walked = path == lastPath;
            }
            return true;
        });
        std::printf ("listening on %s\n", console.getAddress().toRawUTF8());
        std::fflush (stdout);

        for (int tenths = 0; tenths < seconds * 10 && stopRequested == 0; ++tenths)
            juce::Thread::sleep (100);
        for (const auto& alias : console.getSubscriptions())
            streamed[alias] = 0;
        for (const auto& received : console.getLog())
        {
            ++requests[received.address];
            if (received.address == "/batchsubscribe" || received.address == "/formatsubscribe")
                streamed[received.arguments[0]] = 0;
        }
        for (auto& [alias, count] : streamed)
            count = console.getStreamedTotal (alias);
        console.setRequestHook ({});
    }
    for (const auto& [address, count] : requests)
        std::printf ("received %s: %d\n", address.toRawUTF8(), count);
    for (const auto& [alias, count] : streamed)
        std::printf ("streamed %s: %d blobs\n", alias.toRawUTF8(), count);
    for (size_t i = 0; i < copies.size(); ++i)
        std::printf ("copy %d: %d node requests in %.1f ms (first to the walk's last)%s, %d node requests after it\n",
                     (int) i + 1, copies[i].requests, copies[i].last - copies[i].first,
                     copies[i].walked ? "" : " UNFINISHED", copies[i].after);
    return 0;
}
