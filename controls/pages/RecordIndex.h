// The consumers one place hands records on to, filed by the parameters they watch: the
// program's fan-out files its sections and modules, a section its pages or strips. A
// parameter's change record reaches, in the consumers' order, only those that watch that
// parameter and those that take every record; any other record (meters, the tick) reaches all.
//
// Filing follows each consumer by itself: one that reports a change of what it watches is
// filed again before the next look-up, alone, so a bank switch that rebinds sixteen strips
// files sixteen strips and a rebind storm during a full copy files each strip once per
// delivery, never the whole index per record. Until it is filed again a consumer gets every
// record, so a consumer never misses one it needs. The index of a consumer's own parts (its
// `owner`) tells the owner's host node by node what the parts as a whole began or stopped
// watching, so the host files nothing again either.
#pragma once

#include "controls/pages/RecordConsumer.h"

#include <juce_core/juce_core.h>

#include <unordered_map>
#include <vector>

class RecordIndex : public RecordConsumerHost
{
public:
    /** `owner`: the consumer these are the parts of, whose host hears what they watch; null
        for the fan-out itself. */
    explicit RecordIndex (RecordConsumer* owner = nullptr);
    /** Every consumer still joined is let go. */
    ~RecordIndex() override;

    /** Files `consumer` at `place` (0 or more: the order records reach the consumers in),
        replacing (and letting go) whatever was there; a consumer joined elsewhere leaves first. */
    void join (RecordConsumer& consumer, int place);
    /** Lets go of the consumer; nothing when it is not here. */
    void leave (RecordConsumer& consumer) override;
    /** The consumer at a place, null when none. */
    RecordConsumer* consumerAt (int place) const noexcept;

    /** Hands the record to every consumer that takes it, in their order. A consumer may join,
        leave, be deleted or rebind meanwhile: one gone is skipped, one that came or changed
        what it watches at a later place still gets the record. */
    template <typename Handler>
    void deliver (const ChangeRecord& record, Handler&& handOn)
    {
        refresh();
        const bool sorted = record.kind == ChangeLocal && record.pointer != nullptr;
        for (int place = nextTaking (sorted, record.pointer, -1); place >= 0; place = nextTaking (sorted, record.pointer, place))
            handOn (*entries[(size_t) place].consumer);
    }

    /** Files again what waits to be filed. deliver does this first. */
    void refresh();

    /** True when the consumer at `place` takes every record (takeEveryRecord, or a part of it). */
    bool takesEveryRecord (int place);
    /** True when one of the consumers takes every record (as filed now). */
    bool anyTakesEveryRecord() const noexcept { return everyCount > 0; }
    /** Adds every node a consumer here watches to `nodes`, each once (as filed now). */
    void collectWatched (std::vector<const void*>& nodes) const;

    void watchesChanged (RecordConsumer& consumer) override;
    void watchAdded (RecordConsumer& consumer, const void* node) override;
    void watchRemoved (RecordConsumer& consumer, const void* node) override;
    void partsStale (RecordConsumer& consumer) override;

private:
    struct Entry
    {
        RecordConsumer* consumer = nullptr;
        std::unordered_map<const void*, int> watching; // node -> how often it is watched
        bool every = false;      // takes every record
        bool stale = false;      // to be asked what it watches again
        bool partsStale = false; // its parts to be filed again (refreshWatches)
    };

    Entry* entryOf (const RecordConsumer& consumer) noexcept;
    int nextTaking (bool sorted, const void* node, int after) const;
    /** Sets the entry's mark and queues it to be filed again, unless it already waits. */
    void markToFile (RecordConsumer& consumer, bool Entry::*mark);
    void markTakesAll (int place);
    void unmarkTakesAll (int place);
    void file (int place);
    void unfile (int place);
    void fileNode (const void* node, int place);
    void unfileNode (const void* node, int place);
    void setEvery (Entry& entry, bool every);

    RecordConsumer* const owner;
    std::vector<Entry> entries;                                 // by place
    std::unordered_map<const void*, std::vector<int>> watchers; // node -> places watching it, in order
    std::vector<int> takingAll;                                 // places taking every record now, in order
    std::vector<int> waiting;                                   // places to file again
    int everyCount = 0;
    std::vector<const void*> scratch;

    JUCE_DECLARE_NON_COPYABLE (RecordIndex)
};
