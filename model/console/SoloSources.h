// The sources a console tree's solo listens to, as that tree's solo rules last worked them
// out. Each console tree keeps its own, so the rules of two trees never mix their solos.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

constexpr int soloSourceCount = 16;
constexpr int soloAfterFader = 256;  // added to a source listened to after the fader (AFL)

/** The soloed sources in order: a strip 0..71 (+ soloAfterFader), -1 for an empty entry and
    also alone for a soloed DCA group without members. Rebuilt by the solo rules
    (refreshSoloSources); each entry can be read from any thread. */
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
        the count it returns; builders on different threads take turns, so each list is
        written whole. Returns the count. */
    template <typename Collect>
    int rebuild (Collect&& collect)
    {
        const std::lock_guard<std::mutex> hold (lock);
        int list[soloSourceCount];
        const int count = collect (list);
        for (int e = 0; e < soloSourceCount; ++e)
            entries[e].store (e < count ? list[e] : -1, std::memory_order_relaxed);
        return count;
    }

private:
    std::atomic<int32_t> entries[soloSourceCount] = { -1, -1, -1, -1, -1, -1, -1, -1,
                                                      -1, -1, -1, -1, -1, -1, -1, -1 };
    std::mutex lock;
};
