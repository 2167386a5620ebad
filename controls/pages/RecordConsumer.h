// What receives change and meter records on the message thread: every section, page module and
// open window's content. The program's fan-out (app/RecordFanOut) hands each record to the
// consumers in its slots; a consumer that is deleted leaves its slot by itself, so a record
// never reaches a deleted component.
#pragma once

#include "model/core/ChangeRecord.h"

class RecordConsumer;

/** Where a consumer is joined: told when the consumer goes, so that it is never called again. */
class RecordConsumerHost
{
public:
    virtual ~RecordConsumerHost() = default;
    /** Lets go of the consumer; nothing when it is not held. */
    virtual void leave (RecordConsumer& consumer) = 0;

protected:
    static void setHost (RecordConsumer& consumer, RecordConsumerHost* host) noexcept;
    static RecordConsumerHost* hostOf (const RecordConsumer& consumer) noexcept;
};

class RecordConsumer
{
public:
    RecordConsumer() = default;
    virtual ~RecordConsumer();

    RecordConsumer (const RecordConsumer&) = delete;
    RecordConsumer& operator= (const RecordConsumer&) = delete;

    /** One record, on the message thread: find the controls it concerns and refresh them. */
    virtual void update (const ChangeRecord& record) = 0;

    /** True while a host holds this consumer. */
    bool isJoined() const noexcept { return host != nullptr; }

private:
    friend class RecordConsumerHost;
    RecordConsumerHost* host = nullptr;
};
