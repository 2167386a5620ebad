// Where the change queue hands every delivered record: in the program a poster that sends it
// to the main content component as a MyMessage, in tests a recorder.
#pragma once

#include "link/MyMessage.h"
#include "model/core/ChangeRecord.h"

#include <cstring>

class ChangeRecordListener
{
public:
    virtual ~ChangeRecordListener() = default;

    /** Called on the queue thread; must not wait for the message thread. */
    virtual void recordDelivered (const ChangeRecord& record) = 0;
};

/** Posts each record to a message listener as a MyMessage of kind MsgChangeRecord. */
class ChangeRecordPoster : public ChangeRecordListener
{
public:
    explicit ChangeRecordPoster (juce::MessageListener& listener) : target (listener) {}

    void recordDelivered (const ChangeRecord& record) override
    {
        target.postMessage (new MyMessage (MsgChangeRecord, &record, sizeof (record)));
    }

    /** The record a posted message carries, or false when it carries none. */
    static bool readRecord (const juce::Message& message, ChangeRecord& record)
    {
        const auto* posted = dynamic_cast<const MyMessage*> (&message);
        if (posted == nullptr || posted->kind != MsgChangeRecord || posted->data.getSize() != sizeof (record))
            return false;
        std::memcpy (&record, posted->data.getData(), sizeof (record));
        return true;
    }

private:
    juce::MessageListener& target;
};
