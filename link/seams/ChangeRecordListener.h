// Where the change queue hands every delivered record: in the program a poster that sends it
// to the main content component through the message mailbox, in tests a recorder.
#pragma once

#include "link/MessageMailbox.h"
#include "link/MyMessage.h"
#include "model/core/ChangeRecord.h"

class ChangeRecordListener
{
public:
    virtual ~ChangeRecordListener() = default;

    /** Called on the queue thread; must not wait for the message thread. */
    virtual void recordDelivered (const ChangeRecord& record) = 0;
};

/** Hands each record to a message listener on the message thread as a MyMessage of kind
    MsgChangeRecord, through the mailbox: in order, in batches, after any datagram posted
    before it. Make it on the listener's own thread. */
class ChangeRecordPoster : public ChangeRecordListener
{
public:
    explicit ChangeRecordPoster (juce::MessageListener& listener) : target (&listener) {}

    void recordDelivered (const ChangeRecord& record) override { messageMailbox().postRecord (target, record); }

    /** The record a delivered message carries, or false when it carries none. */
    static bool readRecord (const juce::Message& message, ChangeRecord& record)
    {
        const auto* posted = dynamic_cast<const MyMessage*> (&message);
        if (posted == nullptr || posted->kind != MsgChangeRecord || posted->getSize() != 0)
            return false;
        record = posted->record;
        return true;
    }

private:
    const MessageMailbox::Target target;
};
