#include "app/RecordFanOut.h"

void RecordFanOut::join (FanOutSlot slot, RecordConsumer& consumer)
{
    jassert (slot != FanOutSlot::count);
    index.join (consumer, (int) slot);
}

RecordConsumer* RecordFanOut::consumerAt (FanOutSlot slot) const
{
    return slot == FanOutSlot::count ? nullptr : index.consumerAt ((int) slot);
}

bool RecordFanOut::takesEveryRecord (FanOutSlot slot)
{
    return slot != FanOutSlot::count && index.takesEveryRecord ((int) slot);
}

void RecordFanOut::deliver (const ChangeRecord& record)
{
    index.deliver (record, [&record] (RecordConsumer& consumer) { consumer.update (record); });
}
