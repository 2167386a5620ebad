#include "controls/pages/RecordConsumer.h"

RecordConsumer::~RecordConsumer()
{
    if (host != nullptr)
        host->leave (*this);
}

void RecordConsumerHost::setHost (RecordConsumer& consumer, RecordConsumerHost* newHost) noexcept
{
    consumer.host = newHost;
}

RecordConsumerHost* RecordConsumerHost::hostOf (const RecordConsumer& consumer) noexcept
{
    return consumer.host;
}
