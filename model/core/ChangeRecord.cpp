#include "model/core/ChangeRecord.h"

#include "model/core/Cnode.h"
#include "platform/InstalledSeam.h"

#include <atomic>
#include <thread>

namespace
{
class DroppedRecords : public ChangeRecordSink
{
public:
    void push (const ChangeRecord&, bool) override {}
};

DroppedRecords droppedRecords;
constinit InstalledSeam<ChangeRecordSink> changeSinkSeam { droppedRecords };

thread_local bool applyingIncomingChange = false;

// Posts between reading the sink and returning from its push. A sink being removed waits for
// them, so the queue is never deleted under a thread that is still pushing into it.
std::atomic<int> postsInFlight { 0 };

void post (const Cnode* node, char kindCharacter, void* payload)
{
    postsInFlight.fetch_add (1);
    ChangeRecord record;
    if (auto* sink = changeSinkSeam.installed())
        if (findChangeRecord (node, kindCharacter, payload, record))
            sink->push (record, true);
    postsInFlight.fetch_sub (1);
}
} // namespace

void setChangeRecordSink (ChangeRecordSink* sink)
{
    changeSinkSeam.install (sink);
    while (postsInFlight.load() > 0)
        std::this_thread::yield();
}

ChangeRecordSink* getChangeRecordSink() { return changeSinkSeam.installed(); }

IncomingChangeScope::IncomingChangeScope() noexcept : wasActive (applyingIncomingChange)
{
    applyingIncomingChange = true;
}

IncomingChangeScope::~IncomingChangeScope() { applyingIncomingChange = wasActive; }

bool IncomingChangeScope::isActive() noexcept { return applyingIncomingChange; }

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

            const auto header = (uint32_t) node->notifyHeader;
            char headerKind = (char) (header & 0xff);
            if (headerKind == 0)
                return false;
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

void Cnode::postChange (void* payload) { post (this, ChangeLocal, payload); }

void Cnode::postIncomingChange (void* payload) { post (this, ChangeIncoming, payload); }
