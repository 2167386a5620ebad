// The test suite's fake console as a program of its own, for the whole-program benchmark:
// listens on 127.0.0.N:10023 until SIGTERM/SIGINT (or the time limit) with a whole console's
// node text, so a copy from it runs as from a console, then reports which subscriptions it
// streamed, how many blobs each got over the whole run, and how long each copy took from its
// first node request to the last one of its walk (whose answer ends the copy), with the node
// requests that came after the walk beside it.
// With --flood, SIGUSR1 makes it send COUNT fader messages as fast as it can, first to a raw
// UDP sink of its own (a socket whose thread only reads, the floor), then to the
// program, and report how many each socket took in: those its receive buffer dropped, read from
// /proc/net/udp, are the ones that never reached it.
//
// zenta_fake_console N [SECONDS] [--flood COUNT]
// zenta_fake_console --floor N [COUNT]   mean round trip of a bare "/node" request to a
//                                        running fake console on 127.0.0.N, in microseconds
#include "link/SyncNodePaths.h"
#include "model/console/Croot.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/fakeconsole/FakeConsoleState.h"
#include "tests/support/OscBytes.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/time.h>

namespace
{
volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t floodRequested = 0;
extern "C" void onStop (int) { stopRequested = 1; }
extern "C" void onFlood (int) { floodRequested = 1; }

/** Datagrams the receive buffers of the sockets bound to local `port` dropped so far; -1 when
    no such socket is open in this network namespace. */
long droppedAtPort (int port)
{
    long total = -1;
    for (const char* table : { "/proc/net/udp", "/proc/net/udp6" })
    {
        std::ifstream in (table);
        std::string line;
        std::getline (in, line); // the heading
        while (std::getline (in, line))
        {
            std::istringstream fields (line);
            std::string slot, local, field;
            fields >> slot >> local;
            const auto colon = local.rfind (':');
            if (colon == std::string::npos || std::stoi (local.substr (colon + 1), nullptr, 16) != port)
                continue;
            std::string last;
            while (fields >> field)
                last = field;
            total = std::max (0L, total) + std::atol (last.c_str());
        }
    }
    return total;
}

/** Sends `count` fader messages (over the 32 channels, each a new value) to where the console
    sends now, as fast as it can; returns how many left it and how many the receiving socket
    (bound to `port`) dropped meanwhile. */
std::pair<int, long> flood (FakeConsole& console, int port, int count)
{
    const long droppedBefore = droppedAtPort (port);
    int sent = 0;
    char address[32];
    for (int i = 0; i < count; ++i)
    {
        std::snprintf (address, sizeof (address), "/ch/%02d/mix/fader", i % 32 + 1);
        const auto message = oscMessage (address, (float) ((i / 32) % 1000) / 1000.0f);
        sent += console.sendRaw (message.data(), (int) message.size()) ? 1 : 0;
    }
    return { sent, droppedAtPort (port) - droppedBefore };
}

/** The floor, then the program, each flooded with `count` fader messages. */
void floodSinkAndProgram (FakeConsole& console, int count)
{
    // The program's socket is the one that keeps its subscriptions alive.
    const auto log = console.getLog();
    const auto renewal = std::find_if (log.rbegin(), log.rend(), [] (const FakeConsole::Received& r) {
        return r.address == "/xremote" || r.address == "/renew";
    });
    if (renewal == log.rend() || droppedAtPort (renewal->senderPort) < 0)
    {
        std::printf ("flood: no program is subscribed to the console yet (last renewal from port %d)\n",
                     renewal == log.rend() ? 0 : renewal->senderPort);
        return;
    }
    const int programPort = renewal->senderPort;

    juce::DatagramSocket sink (false);
    if (! sink.bindToPort (0, "127.0.0.1"))
    {
        std::printf ("flood: no sink socket\n");
        return;
    }
    std::atomic<bool> reading { true };
    std::atomic<int> read { 0 };
    // JUCE's socket for the same receive buffer as the program's; read with one blocking call a
    // datagram, nothing else done with it.
    const int handle = sink.getRawSocketHandle();
    fcntl (handle, F_SETFL, fcntl (handle, F_GETFL) & ~O_NONBLOCK);
    const timeval patience { 0, 50000 };
    setsockopt (handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof (patience));
    std::thread reader ([&] {
        char buffer[2048];
        while (reading)
            if (recv (handle, buffer, sizeof (buffer), 0) > 0)
                ++read;
    });
    console.setEditorTarget ("127.0.0.1", sink.getBoundPort());
    const auto [sinkSent, sinkDropped] = flood (console, sink.getBoundPort(), count);
    console.setEditorTarget (renewal->senderAddress, programPort);
    for (int waited = 0; read.load() + sinkDropped < sinkSent && waited < 500; ++waited)
        juce::Thread::sleep (10); // what its buffer still holds is read at once
    reading = false;
    reader.join();
    std::printf ("flood raw sink: %d sent, %ld dropped by its receive buffer, %ld taken in (%d read)\n",
                 sinkSent, sinkDropped, sinkSent - sinkDropped, read.load());

    const auto [programSent, programDropped] = flood (console, programPort, count);
    console.setEditorTarget ({}, 0);
    std::printf ("flood program: %d sent, %ld dropped by its receive buffer, %ld taken in\n", programSent,
                 programDropped, programSent - programDropped);
    std::fflush (stdout);
}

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
    const int floodCount = argc > 4 && std::strcmp (argv[3], "--flood") == 0 ? std::atoi (argv[4]) : 0;
    if (n < 2 || n > 253)
    {
        std::fprintf (stderr, "usage: zenta_fake_console N [SECONDS] [--flood COUNT]  (listens on 127.0.0.N:10023)\n"
                              "       zenta_fake_console --floor N [COUNT]\n");
        return 2;
    }
    std::signal (SIGTERM, onStop);
    std::signal (SIGINT, onStop);
    std::signal (SIGUSR1, onFlood);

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
        {
            juce::Thread::sleep (100);
            if (floodRequested != 0 && floodCount > 0)
            {
                floodRequested = 0;
                floodSinkAndProgram (console, floodCount);
            }
        }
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
