// What receives change and meter records on the message thread: every section, page module and
// open window's content. The program's fan-out (app/RecordFanOut) hands each record to the
// consumers in its slots; a consumer that is deleted leaves its slot by itself, so a record
// never reaches a deleted component.
//
// By default a consumer receives every record. One that needs only the records of a known set
// of parameters (the controls it shows, the nodes it watches) says so through watchedNodes and
// reports every change of that set with watchesChanged; the fan-out then hands it only those
// parameters' change records (meter and other records still reach everyone).
#pragma once

#include "model/core/ChangeRecord.h"

#include <vector>

class RecordConsumer;

/** Where a consumer is joined: told when the consumer goes, so that it is never called again. */
class RecordConsumerHost
{
public:
    virtual ~RecordConsumerHost() = default;
    /** Lets go of the consumer; nothing when it is not held. */
    virtual void leave (RecordConsumer& consumer) = 0;
    /** The nodes the consumer watches changed: asked again before the next delivery. */
    virtual void watchesChanged (RecordConsumer& /*consumer*/) {}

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

    /** Adds the nodes whose change records this consumer needs to `nodes` and returns true;
        false (the default) when it needs every record. */
    virtual bool watchedNodes (std::vector<const void*>& /*nodes*/) const { return false; }

    /** This consumer gets its records through `owner`'s update (a tab of a module): what it
        watches counts as the owner's. The owner outlives it. */
    void deliveredThrough (RecordConsumer& owner) noexcept { through = &owner; }

protected:
    /** What watchedNodes reports changed (a control bound or rebound, a page joined or left):
        tells the host of this consumer, or of the consumer that hands it its records. */
    void watchesChanged() noexcept;

private:
    friend class RecordConsumerHost;
    RecordConsumerHost* host = nullptr;
    RecordConsumer* through = nullptr;
};
