/*
 * Turns a changed node into a change record and pushes it to the sink set with
 * setChangeRecordSink; with no sink, or no record found, nothing is queued. The record comes from
 * walking up the parents. Transparent nodes and parameters without a header are passed by. The
 * first container without a header reports its own kind and index, and a container with a header
 * reports what that header packs.
 */
#include "model/ChangeRecord.h"

#include "model/Cnode.h"

#include <atomic>

namespace
{
std::atomic<ChangeRecordSink*> changeSink { nullptr };
}

void setChangeRecordSink (ChangeRecordSink* sink) { changeSink.store (sink); }
ChangeRecordSink* getChangeRecordSink() { return changeSink.load(); }

struct ChangeRecordWalk
{
    // From the changed node up to the first container that reports for it: a container with
    // no header names itself, a transparent one passes on, a ready-made header is used as is.
    static bool find (const Cnode* node, char kindCharacter, void* payload, ChangeRecord& record)
    {
        for (; node != nullptr; node = node->parent)
        {
            if (node->notifyHeader == 0)
            {
                if (node->isParam())
                    continue;

                record = { kindCharacter, (uint8_t) node->kind, (uint16_t) node->index, payload };
                return true;
            }

            if (node->notifyHeader == -1)
                continue;

            // The low byte is the kind character, the next byte the category and the top 16 bits
            // the index: a header of (12 << 16) | (3 << 8) | k yields kind k, category 3 and index
            // 12.
            const auto header = (uint32_t) node->notifyHeader;
            char headerKind = (char) (header & 0xff);
            // A zero kind byte ends the walk with no record.
            if (headerKind == 0)
                return false;
            // An incoming change keeps its incoming kind even under a header that names a local
            // one.
            if (kindCharacter == ChangeIncoming && headerKind == ChangeLocal)
                headerKind = ChangeIncoming;

            record = { headerKind, (uint8_t) ((header >> 8) & 0xff), (uint16_t) (header >> 16), node->notifyPayload };
            return true;
        }
        return false;
    }
};

bool findChangeRecord (const Cnode* node, char kindCharacter, void* payload, ChangeRecord& record)
{
    return ChangeRecordWalk::find (node, kindCharacter, payload, record);
}

void Cnode::postChange (void* payload)
{
    ChangeRecord record;
    if (auto* sink = changeSink.load())
        if (findChangeRecord (this, ChangeLocal, payload, record))
            sink->push (record, true);
}

void Cnode::postIncomingChange (void* payload)
{
    ChangeRecord record;
    if (auto* sink = changeSink.load())
        if (findChangeRecord (this, ChangeIncoming, payload, record))
            sink->push (record, true);
}
