#include "controls/pages/RecordConsumer.h"

RecordConsumer::~RecordConsumer()
{
    if (host != nullptr)
        host->leave (*this);
}

void RecordConsumer::watchesChanged() noexcept
{
    for (auto* consumer = this; consumer != nullptr; consumer = consumer->through)
        if (consumer->host != nullptr)
            consumer->host->watchesChanged (*consumer);
}

void RecordConsumerHost::setHost (RecordConsumer& consumer, RecordConsumerHost* newHost) noexcept
{
    consumer.host = newHost;
}

RecordConsumerHost* RecordConsumerHost::hostOf (const RecordConsumer& consumer) noexcept
{
    return consumer.host;
}
