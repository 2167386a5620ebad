/*
 * Forwards each call to the record index, turning the slot into its place, and wraps delivery in a
 * callback that hands the record to consumer.update.
 */
#include "app/RecordFanOut.h"

void RecordFanOut::join (FanOutSlot slot, RecordConsumer& consumer)
{
    index.join (consumer, slot.getPlace());
}

RecordConsumer* RecordFanOut::consumerAt (FanOutSlot slot) const
{
    return index.consumerAt (slot.getPlace());
}

bool RecordFanOut::takesEveryRecord (FanOutSlot slot)
{
    return index.takesEveryRecord (slot.getPlace());
}

void RecordFanOut::deliver (const ChangeRecord& record)
{
    index.deliver (record, [&record] (RecordConsumer& consumer) { consumer.update (record); });
}
