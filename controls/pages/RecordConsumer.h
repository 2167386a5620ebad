// What receives change and meter records on the message thread: every section, page module and
// open window's content, and the parts a section hands records on to (its pages, its strips).
// The program's fan-out (app/RecordFanOut) hands each record to the consumers in its slots; a
// consumer that is deleted leaves its slot by itself, so a record never reaches a deleted
// component.
//
// A consumer names the parameters whose change records it needs (the controls it shows, the
// nodes it watches) through watchedNodes and reports every change of that set with
// watchesChanged; its host then hands it only those parameters' change records (meter and
// other records still reach everyone). One that names none gets no change record. Taking
// every record is an exception the consumer names itself (takeEveryRecord).
// A consumer that hands records on to parts of its own keeps them in a RecordIndex; what its
// parts watch counts as its own, and reaches its host node by node (watchAdded, watchRemoved).
#pragma once

#include "model/core/ChangeRecord.h"

#include <vector>

class Cnode;
class RecordConsumer;

/** Adds `node` to `nodes` when it is a parameter, else every parameter below it: what a
    consumer names when it reads the records of a whole container (a strip's gate). */
void addParamsBelow (const Cnode* node, std::vector<const void*>& nodes);

/** Where a consumer is joined: told when the consumer goes, so that it is never called again,
    and whenever what it watches changed. */
class RecordConsumerHost
{
public:
    virtual ~RecordConsumerHost() = default;
    /** Lets go of the consumer; nothing when it is not held. */
    virtual void leave (RecordConsumer& consumer) = 0;
    /** The nodes the consumer watches changed: asked again before the next delivery. */
    virtual void watchesChanged (RecordConsumer& /*consumer*/) {}
    /** The consumer watches `node` once more, or once less (its parts' first and last watch). */
    virtual void watchAdded (RecordConsumer& /*consumer*/, const void* /*node*/) {}
    virtual void watchRemoved (RecordConsumer& /*consumer*/, const void* /*node*/) {}
    /** Some of the consumer's held pages wait to be filed again: its refreshWatches runs before the next
        delivery, and until then it gets every record. */
    virtual void partsStale (RecordConsumer& /*consumer*/) {}

protected:
    static void setHost (RecordConsumer& consumer, RecordConsumerHost* host) noexcept;
    static RecordConsumerHost* hostOf (const RecordConsumer& consumer) noexcept;
    /** The host's own number for the consumer (its place in the host's order). */
    static void setPlace (RecordConsumer& consumer, int place) noexcept;
    static int placeOf (const RecordConsumer& consumer) noexcept;
    /** Passes on, for a host that keeps a consumer's parts, what the parts as a whole did. */
    static void tellWatchesChanged (RecordConsumer& owner) noexcept;
    static void tellWatchAdded (RecordConsumer& owner, const void* node) noexcept;
    static void tellWatchRemoved (RecordConsumer& owner, const void* node) noexcept;
    static void tellPartsStale (RecordConsumer& owner) noexcept;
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

    /** Adds the nodes whose change records this consumer needs to `nodes` (a node as often as
        it is watched) and returns true; false when it needs every record (itself, see
        takeEveryRecord, or a part of its own). The default names none. */
    virtual bool watchedNodes (std::vector<const void*>& /*nodes*/) const { return true; }

    /** True once the consumer said it takes every record; its host then asks nothing else. */
    bool takesEveryRecord() const noexcept { return everyRecord; }

    /** Brings the index of its own parts up to date (a consumer that has one); the host calls
        it before a delivery after partsStale. */
    virtual void refreshWatches() {}

    /** This consumer gets its records through `owner`'s update (a tab of a module): what it
        watches counts as the owner's. The owner outlives it. */
    void deliveredThrough (RecordConsumer& owner) noexcept { through = &owner; }
    /** The same, or (null) no longer through anyone: for an owner that goes first. */
    void deliveredThrough (RecordConsumer* owner) noexcept { through = owner; }

protected:
    /** The exception to "only what it watches": from now on every change record reaches this
        consumer. For one whose update follows no parameter it could name; the caller says why
        in a comment. */
    void takeEveryRecord() noexcept;

    /** What watchedNodes reports changed (a control bound or rebound, a page joined or left):
        tells the host of this consumer, or of the consumer that hands it its records. */
    void watchesChanged() noexcept;
    /** Node by node: what this consumer's parts watch gained or lost a node. */
    void watchAdded (const void* node) noexcept;
    void watchRemoved (const void* node) noexcept;
    /** Some of this consumer's held pages wait to be filed again (see RecordConsumerHost::partsStale). */
    void partsStale() noexcept;

private:
    friend class RecordConsumerHost;
    RecordConsumerHost* host = nullptr;
    RecordConsumer* through = nullptr;
    int place = -1;
    bool everyRecord = false;
};
