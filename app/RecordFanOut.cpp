#include "app/RecordFanOut.h"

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
}

void RecordFanOut::leave (RecordConsumer& consumer)
{
    for (auto& place : slots)
        if (place == &consumer)
            place = nullptr;
    if (hostOf (consumer) == this)
        setHost (consumer, nullptr);
}

RecordConsumer* RecordFanOut::consumerAt (FanOutSlot slot) const
{
    return slot == FanOutSlot::count ? nullptr : slots[(size_t) slot];
}

void RecordFanOut::deliver (const ChangeRecord& record) const
{
    // A page may close a window (and so empty a later slot) while it refreshes; the slot
    // is read again each time, so that window is skipped.
    for (size_t i = 0; i < slotCount; ++i)
        if (auto* consumer = slots[i])
            consumer->update (record);
}
