#include "app/RecordFanOut.h"

#include <algorithm>
#include <bit>

RecordFanOut::~RecordFanOut()
{
    for (auto* consumer : slots)
        if (consumer != nullptr)
            setHost (*consumer, nullptr);
}

void RecordFanOut::join (FanOutSlot slot, RecordConsumer& consumer)
{
    jassert (slot != FanOutSlot::count);
    if (auto* host = hostOf (consumer))
        host->leave (consumer);

    auto& place = slots[(size_t) slot];
    if (place != nullptr)
        setHost (*place, nullptr);
    place = &consumer;
    setHost (consumer, this);
    markStale ((size_t) slot);
}

void RecordFanOut::leave (RecordConsumer& consumer)
{
    for (size_t i = 0; i < slotCount; ++i)
    {
        if (slots[i] == &consumer)
        {
            slots[i] = nullptr;
            markStale (i);
        }
    }
    if (hostOf (consumer) == this)
        setHost (consumer, nullptr);
}

void RecordFanOut::watchesChanged (RecordConsumer& consumer)
{
    for (size_t i = 0; i < slotCount; ++i)
        if (slots[i] == &consumer)
            markStale (i);
}

void RecordFanOut::markStale (size_t slot) noexcept
{
    // Until the slot is indexed again its consumer gets every record: never fewer than it needs.
    stale |= SlotMask (1) << slot;
    everyRecord |= SlotMask (1) << slot;
}

void RecordFanOut::refreshIndex()
{
    while (stale != 0)
    {
        const auto slot = (size_t) std::countr_zero (stale);
        stale &= ~(SlotMask (1) << slot);
        indexSlot (slot);
    }
}

void RecordFanOut::indexSlot (size_t slot)
{
    const SlotMask bit = SlotMask (1) << slot;
    for (auto* node : watched[slot])
    {
        auto it = watchers.find (node);
        if (it != watchers.end() && (it->second &= ~bit) == 0)
            watchers.erase (it);
    }
    watched[slot].clear();
    everyRecord &= ~bit;

    auto* consumer = slots[slot];
    if (consumer == nullptr)
        return;
    scratch.clear();
    if (! consumer->watchedNodes (scratch))
    {
        everyRecord |= bit;
        return;
    }
    std::sort (scratch.begin(), scratch.end());
    scratch.erase (std::unique (scratch.begin(), scratch.end()), scratch.end());
    for (auto* node : scratch)
        watchers[node] |= bit;
    watched[slot] = scratch;
}

bool RecordFanOut::takesEveryRecord (FanOutSlot slot)
{
    refreshIndex();
    return slot != FanOutSlot::count && ((everyRecord >> (size_t) slot) & 1u) != 0;
}

RecordConsumer* RecordFanOut::consumerAt (FanOutSlot slot) const
{
    return slot == FanOutSlot::count ? nullptr : slots[(size_t) slot];
}

void RecordFanOut::deliver (const ChangeRecord& record)
{
    refreshIndex();

    // Only a parameter's change record is sorted: the pages read nothing else by parameter.
    SlotMask watching = ~SlotMask (0);
    if (record.kind == ChangeLocal && record.pointer != nullptr)
    {
        auto it = watchers.find (record.pointer);
        watching = it != watchers.end() ? it->second : 0;
    }

    // A page may close a window (and so empty a later slot) or rebind while it refreshes: the
    // slot, and whether it takes every record, are read again each time, so a window closed
    // meanwhile is skipped, one opened meanwhile still gets the record, and the index is made
    // again only before the next delivery.
    for (size_t i = 0; i < slotCount; ++i)
        if (auto* consumer = slots[i])
            if ((((watching | everyRecord) >> i) & 1u) != 0)
                consumer->update (record);
}
