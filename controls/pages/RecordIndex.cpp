/*
 * Keeps a place-ordered list of consumers and finds which of them a change record must reach. For
 * each watched node it holds the ordered places that watch it, plus an ordered list of places that
 * take every record. join and the RecordConsumerHost callbacks only mark an entry and queue its
 * place; refresh files queued places again before the next look-up, and deliver walks them through
 * nextTaking. An index made with an owner reports to that owner's host whenever a node gains its
 * first watcher or loses its last one, and whenever whether any part takes every record changes.
 */
#include "controls/pages/RecordIndex.h"

#include <algorithm>

namespace
{
/** The first place in an ordered list after `after`, -1 when none. */
int firstAfter (const std::vector<int>& places, int after)
{
    // upper_bound finds the first value strictly greater than `after`, so asking again with the
    // place just returned moves on to the next one.
    auto it = std::upper_bound (places.begin(), places.end(), after);
    return it != places.end() ? *it : -1;
}

void insertOrdered (std::vector<int>& places, int place)
{
    // Duplicates are never inserted, so a place appears at most once in each list.
    auto it = std::lower_bound (places.begin(), places.end(), place);
    if (it == places.end() || *it != place)
        places.insert (it, place);
}

void eraseOrdered (std::vector<int>& places, int place)
{
    // Erasing a place that is not in the list does nothing, so unfiling twice is harmless.
    auto it = std::lower_bound (places.begin(), places.end(), place);
    if (it != places.end() && *it == place)
        places.erase (it);
}
} // namespace

// `owner` may be null; every call that tells the owner checks for that first.
RecordIndex::RecordIndex (RecordConsumer* ownerOfParts) : owner (ownerOfParts) {}

RecordIndex::~RecordIndex()
{
    // Each consumer still joined is detached here, so hostOf on it no longer returns this index.
    for (auto& entry : entries)
        if (entry.consumer != nullptr)
        {
            setHost (*entry.consumer, nullptr);
            setPlace (*entry.consumer, -1);
        }
}

RecordIndex::Entry* RecordIndex::entryOf (const RecordConsumer& consumer) noexcept
{
    // The consumer's own place is trusted only when the entry at that place points back to it; a
    // consumer whose place belongs to another index, or is -1, gets null.
    const int place = placeOf (consumer);
    if (place < 0 || place >= (int) entries.size() || entries[(size_t) place].consumer != &consumer)
        return nullptr;
    return &entries[(size_t) place];
}

RecordConsumer* RecordIndex::consumerAt (int place) const noexcept
{
    return place >= 0 && place < (int) entries.size() ? entries[(size_t) place].consumer : nullptr;
}

void RecordIndex::join (RecordConsumer& consumer, int place)
{
    jassert (place >= 0);
    // A consumer already joined here is also removed first and then filed again, so it never sits
    // at two places.
    if (auto* host = hostOf (consumer))
        host->leave (consumer);
    if (place >= (int) entries.size())
        entries.resize ((size_t) place + 1);
    // Whatever sat at the place is removed through leave, so its nodes, its take-every mark and
    // its host are all cleared.
    if (auto* previous = entries[(size_t) place].consumer)
        leave (*previous);

    auto& entry = entries[(size_t) place];
    entry.consumer = &consumer;
    setHost (consumer, this);
    setPlace (consumer, place);
    entry.stale = false;
    // Marks the new entry stale, which queues it and puts it in takingAll, so it receives every
    // record until refresh asks what it watches.
    watchesChanged (consumer);
}

void RecordIndex::leave (RecordConsumer& consumer)
{
    auto* entry = entryOf (consumer);
    if (entry == nullptr)
    {
        // The consumer is not at a place here, but its host may still point here; clearing it
        // keeps hostOf consistent.
        if (hostOf (consumer) == this)
            setHost (consumer, nullptr);
        return;
    }
    const int place = placeOf (consumer);
    unfile (place);
    // This has to run while entry->consumer is still set, because setEvery reads the place through
    // it.
    setEvery (*entry, false);
    unmarkTakesAll (place);
    entry->consumer = nullptr;
    entry->stale = entry->partsStale = false;
    setHost (consumer, nullptr);
    setPlace (consumer, -1);
}

void RecordIndex::watchesChanged (RecordConsumer& consumer)
{
    markToFile (consumer, &Entry::stale);
}

void RecordIndex::partsStale (RecordConsumer& consumer)
{
    markToFile (consumer, &Entry::partsStale);
}

void RecordIndex::markToFile (RecordConsumer& consumer, bool Entry::*mark)
{
    // One waiting to be asked again whole need not have its parts filed as well.
    auto* entry = entryOf (consumer);
    // A mark that is already set means the place is already queued, so each place is queued at
    // most once for each kind of mark.
    if (entry == nullptr || entry->stale || entry->*mark)
        return;
    entry->*mark = true;
    const int place = placeOf (consumer);
    // Until refresh files it again the consumer takes every record, so nothing it now watches is
    // missed.
    markTakesAll (place);
    waiting.push_back (place);
    if (owner != nullptr)
        tellPartsStale (*owner);
}

void RecordIndex::watchAdded (RecordConsumer& consumer, const void* node)
{
    auto* entry = entryOf (consumer);
    // A stale entry is asked for all its nodes at refresh, and one taking every record files no
    // nodes, so a single added watch only matters for an entry that is up to date.
    if (entry == nullptr || entry->stale || entry->every || node == nullptr)
        return;
    // The count allows the same node to be watched more than once; only the change from 0 to 1
    // files the place.
    if (entry->watching[node]++ == 0)
        fileNode (node, placeOf (consumer));
}

void RecordIndex::watchRemoved (RecordConsumer& consumer, const void* node)
{
    auto* entry = entryOf (consumer);
    if (entry == nullptr || entry->stale || entry->every)
        return;
    auto it = entry->watching.find (node);
    // The place is unfiled only when the count falls to zero, so a node watched twice and released
    // once stays filed.
    if (it == entry->watching.end() || --it->second > 0)
        return;
    entry->watching.erase (it);
    unfileNode (node, placeOf (consumer));
}

void RecordIndex::refresh()
{
    while (! waiting.empty())
    {
        // The queue is moved out so that marks made during refreshWatches go into a new queue,
        // which the outer loop then processes.
        auto places = std::move (waiting);
        waiting.clear();
        std::sort (places.begin(), places.end());
        // Sorting and removing duplicates handles each place once, in place order.
        places.erase (std::unique (places.begin(), places.end()), places.end());
        for (int place : places)
        {
            auto& entry = entries[(size_t) place];
            // The consumer may have left after its place was queued.
            if (entry.consumer == nullptr)
                continue;
            if (entry.stale)
            {
                // Stale while its parts are filed: what they report now is in what it names next.
                entry.consumer->refreshWatches();
                entry.stale = entry.partsStale = false;
                file (place);
            }
            else if (entry.partsStale)
            {
                entry.partsStale = false;
                entry.consumer->refreshWatches();
            }
            // Once it is filed, a place keeps its take-every mark only when it really takes every
            // record; for example, an entry that was filed with three nodes leaves takingAll here.
            if (! entry.stale && ! entry.partsStale && ! entry.every)
                unmarkTakesAll (place);
        }
    }
}

bool RecordIndex::takesEveryRecord (int place)
{
    // Refreshes first, so a consumer that is still waiting to be filed does not report a stale
    // answer.
    refresh();
    auto* consumer = consumerAt (place);
    return consumer != nullptr && entries[(size_t) place].every;
}

void RecordIndex::collectWatched (std::vector<const void*>& nodes) const
{
    // Each key of `watchers` is a node with at least one watcher, so each node is added once.
    nodes.reserve (nodes.size() + watchers.size());
    for (auto& [node, places] : watchers)
        nodes.push_back (node);
}

int RecordIndex::nextTaking (bool sorted, const void* node, int after) const
{
    if (! sorted)
    {
        // A record that is not sorted reaches every joined consumer in place order.
        for (int place = after + 1; place < (int) entries.size(); ++place)
            if (entries[(size_t) place].consumer != nullptr)
                return place;
        return -1;
    }
    // Takes the smaller of the next take-every place and the next place watching the node: with
    // takingAll {1,4} and watchers {2,5}, asking after -1, 1, 2 and 4 returns 1, 2, 4 and 5, then
    // -1.
    int next = firstAfter (takingAll, after);
    if (auto it = watchers.find (node); it != watchers.end())
        if (const int watcher = firstAfter (it->second, after); watcher >= 0 && (next < 0 || watcher < next))
            next = watcher;
    return next;
}

void RecordIndex::file (int place)
{
    auto& entry = entries[(size_t) place];
    std::vector<const void*> nodes;
    // A consumer that takes every record, or whose watchedNodes returns false, files no nodes at
    // all.
    if (entry.consumer->takesEveryRecord() || ! entry.consumer->watchedNodes (nodes))
    {
        unfile (place);
        setEvery (entry, true);
        return;
    }
    setEvery (entry, false);
    std::unordered_map<const void*, int> counts;
    counts.reserve (nodes.size());
    // Null nodes are dropped, and a repeated node raises its count.
    for (auto* node : nodes)
        if (node != nullptr)
            ++counts[node];
    // Only what changed moves, so that the owner's host hears of real changes alone.
    for (auto& [node, count] : entry.watching)
        if (counts.find (node) == counts.end())
            unfileNode (node, place);
    // Example: watching {A:1, B:2} and nodes [B, C, C] give counts {B:1, C:2}, so A is unfiled, C
    // is filed and B is left as it is.
    for (auto& [node, count] : counts)
        if (entry.watching.find (node) == entry.watching.end())
            fileNode (node, place);
    entry.watching = std::move (counts);
}

void RecordIndex::unfile (int place)
{
    auto& entry = entries[(size_t) place];
    for (auto& [node, count] : entry.watching)
        unfileNode (node, place);
    entry.watching.clear();
}

void RecordIndex::fileNode (const void* node, int place)
{
    auto& places = watchers[node];
    // The owner is told only when the node goes from no watchers to one.
    const bool first = places.empty();
    insertOrdered (places, place);
    if (first && owner != nullptr)
        tellWatchAdded (*owner, node);
}

void RecordIndex::unfileNode (const void* node, int place)
{
    auto it = watchers.find (node);
    if (it == watchers.end())
        return;
    eraseOrdered (it->second, place);
    if (! it->second.empty())
        return;
    // The map entry is erased when its last watcher leaves, so collectWatched lists only nodes
    // that are still watched.
    watchers.erase (it);
    if (owner != nullptr)
        tellWatchRemoved (*owner, node);
}

void RecordIndex::setEvery (Entry& entry, bool every)
{
    if (entry.every == every)
        return;
    entry.every = every;
    const int place = placeOf (*entry.consumer);
    // The owner is told only when everyCount moves from 0 to 1 or from 1 to 0, not for every part
    // that changes.
    everyCount += every ? 1 : -1;
    if (every)
        markTakesAll (place);
    // Whether the owner needs every record follows whether one of its parts does.
    if (owner != nullptr && everyCount == (every ? 1 : 0))
        tellWatchesChanged (*owner);
}

// Used both for queued places, for the time until they are filed, and for entries that really take
// every record.
void RecordIndex::markTakesAll (int place) { insertOrdered (takingAll, place); }

void RecordIndex::unmarkTakesAll (int place) { eraseOrdered (takingAll, place); }
