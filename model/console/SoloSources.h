// The sources a console tree's solo listens to, as that tree's solo rules last worked them
// out. Each console tree keeps its own, so the rules of two trees never mix their solos. The
// rules run on one thread, the change queue's (a test's own thread in the rules' tests), which
// alone rebuilds the table and reads it: no lock guards it.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int soloSourceCount = 16;
constexpr int soloAfterFader = 256;  // added to a source listened to after the fader (AFL)

/** The soloed sources in order: a strip 0..71 (+ soloAfterFader), -1 for an empty entry and
    also alone for a soloed DCA group without members. Rebuilt by the solo rules
    (refreshSoloSources); an entry read on another thread is whole, though a list read there
    while the rules rebuild it may mix the old and the new. */
class SoloSources
{
public:
    /** Entry e, or -1 when it is empty or e is outside 0..soloSourceCount-1. */
    int entry (int e) const noexcept
    {
        return e >= 0 && e < soloSourceCount ? entries[e].load (std::memory_order_relaxed) : -1;
    }

    /** Whether an entry names strip s, before or after the fader. */
    bool names (int s) const noexcept
    {
        for (const auto& e : entries)
            if ((e.load (std::memory_order_relaxed) & 0xff) == s)
                return true;
        return false;
    }

    /** Replaces the list with the one `collect (int (&out)[soloSourceCount])` writes, taking
        the count it returns, on the thread that runs the tree's rules. Returns the count. */
    template <typename Collect>
    int rebuild (Collect&& collect)
    {
        int list[soloSourceCount];
        const int count = collect (list);
        for (int e = 0; e < soloSourceCount; ++e)
            entries[e].store (e < count ? list[e] : -1, std::memory_order_relaxed);
        return count;
    }

private:
    std::atomic<int32_t> entries[soloSourceCount] = { -1, -1, -1, -1, -1, -1, -1, -1,
                                                      -1, -1, -1, -1, -1, -1, -1, -1 };
};
