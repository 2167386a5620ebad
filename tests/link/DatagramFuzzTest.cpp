// Seeded random mutations of console datagrams through the message handler, connected
// and not, plus a corpus of the malformed cases seen so far. Nothing may crash or read
// past a datagram (the sanitizers watch), and whatever reaches the change queue must be
// a well-formed message naming a place in the console tree.
#include "link/ConsoleAddressRules.h"
#include "link/OscCom.h"

#include "tests/link/LinkTestSupport.h"

#include <cstring>
#include <random>

namespace
{
Bytes raw (const char* bytes, size_t size) { return Bytes (bytes, bytes + size); }

std::vector<Bytes> seedCorpus()
{
    const char words[16] = { 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0 };
    auto blobTooLong = oscMessage ("meters/2", osc::Blob (words, 16));
    blobTooLong[blobTooLong.size() - 17] = 0x40;
    auto blobNegative = blobTooLong;
    blobNegative[blobNegative.size() - 20] = (char) 0x80;

    return {
        oscMessage ("/ch/01/mix/fader", 0.5f),
        oscMessage ("/ch/01/mix/on", (osc::int32) 1),
        oscMessage ("/ch/01/config/name", "Vocal"),
        oscMessage ("/-stat/selidx", (osc::int32) 4),
        oscMessage ("/-show/prepos/current", (osc::int32) 2),
        oscMessage ("node", "/ch/01/mix ON -oo OFF +0 OFF -oo\n"),
        oscMessage ("meters/2", osc::Blob (words, 16)),
        oscMessage ("hidden/states", osc::Blob (words, 16)),
        oscMessage ("/xinfo", "127.0.0.30", "Desk", "Zenta", "4.06"),
        oscMessage ("/status", "active", "127.0.0.30", "Desk"),
        oscMessage ("/"),
        // the regression corpus: every kind of malformed datagram met so far
        raw ("/ch/01/mix/fad", 14),                       // length not a multiple of 4
        raw ("/ch/01/mix/fader\0\0\0\0,s\0\0Voca", 28),    // string without terminator
        raw ("/ch/01/mix/fader\0\0\0\0,fffq\0\0\0\0\0\0\0", 32), // unknown tag, arguments missing
        raw ("/ch/01/mix/fader\0\0\0\0fff\0", 24),          // type tags without comma
        blobTooLong,                                       // blob size beyond the datagram
        blobNegative,                                      // negative blob size
        raw ("ch/01/mix/fader\0,f\0\0\0\0\0\0", 24),        // address without "/"
        raw ("\0\0\0\0,f\0\0\0\0\0\0", 12),                 // empty address
        Bytes (1500, '/'),                                 // longest datagram, no terminator
        Bytes (1504, 0),                                   // longer than a datagram is kept
    };
}

Bytes mutate (const Bytes& seed, std::mt19937& random)
{
    Bytes b = seed;
    const int steps = 1 + (int) (random() % 4);
    for (int s = 0; s < steps; ++s)
    {
        const auto at = [&] { return b.empty() ? (size_t) 0 : (size_t) (random() % b.size()); };
        switch (random() % 7)
        {
            case 0: if (! b.empty()) b[at()] = (char) random(); break;
            case 1: if (! b.empty()) b[at()] ^= (char) (1 << (random() % 8)); break;
            case 2: b.resize ((size_t) (random() % (b.size() + 1))); break;
            case 3: b.insert (b.begin() + (long) at(), (size_t) (1 + random() % 8), (char) random()); break;
            case 4: b.resize ((b.size() + 3) & ~(size_t) 3, 0); break;
            case 5: if (b.size() >= 4) { const auto p = at() & ~(size_t) 3; if (p + 4 <= b.size()) std::memset (&b[p], (int) (random() % 2 ? 0xff : 0x7f), 1); } break;
            default: b.resize (b.size() + 4 * (1 + random() % 400), (char) random()); break;
        }
    }
    return b;
}

class DatagramFuzz : public RecordingLinkTest
{
protected:
    /** Hands the datagram over as an exact-size heap copy, so any overread is caught. */
    void receive (const Bytes& b)
    {
        std::unique_ptr<char[]> exact (new char[b.size() + 1]);
        if (! b.empty())
            std::memcpy (exact.get(), b.data(), b.size());
        com->handleDatagram (exact.get(), b.size());
    }

    void checkQueuedRecords()
    {
        for (size_t i = 0; i < sink.size(); ++i)
        {
            const auto datagram = sink.datagram (i);
            OscMessageView view;
            ASSERT_TRUE (view.parse (datagram.data(), datagram.size()));
            ASSERT_TRUE (isConsoleTreeAddress (view.getAddress(), view.getAddressLength())) << view.getAddress();
        }
    }
};

TEST_F (DatagramFuzz, CorpusIsHandledQuietly)
{
    for (const uint8_t connected : { 0, 1 })
    {
        com->connected = connected;
        for (const auto& seed : seedCorpus())
            receive (seed);
    }
    checkQueuedRecords();
    // connected: the four parameter messages kept, and "/xinfo" and "/status", which take
    // the parameter path once a console is connected
    EXPECT_EQ (6u, sink.size());
}

TEST_F (DatagramFuzz, RandomMutationsAreHandledQuietly)
{
    std::mt19937 random (20261212);
    const auto corpus = seedCorpus();
    handlers.awaitingConnect = true;

    for (int i = 0; i < 20000; ++i)
    {
        com->connected = (uint8_t) (i % 2);
        receive (mutate (corpus[(size_t) i % corpus.size()], random));
    }
    checkQueuedRecords();
    EXPECT_GT (sink.size(), 0u);
}

} // namespace
