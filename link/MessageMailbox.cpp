#include "link/MessageMailbox.h"

#include "model/core/DeliveryBatch.h"

/** Delivers the mailbox's entries when the message thread gets to it. A wake-up that is thrown
    away undelivered (the message manager went away) lets the next post send a new one. */
class MessageMailbox::WakeUp : public juce::MessageManager::MessageBase
{
public:
    explicit WakeUp (MessageMailbox& m) : mailbox (m) {}
    ~WakeUp() override
    {
        if (! delivered)
            mailbox.wakeLost();
    }

    void messageCallback() override
    {
        delivered = true;
        mailbox.deliverWaiting();
    }

private:
    MessageMailbox& mailbox;
    bool delivered = false;
};

MessageMailbox::~MessageMailbox() = default;

void MessageMailbox::postRecord (const Target& target, const ChangeRecord& record)
{
    add ({ target, record, nullptr });
}

void MessageMailbox::post (const Target& target, std::unique_ptr<MyMessage> message)
{
    add ({ target, {}, std::move (message) });
}

void MessageMailbox::add (Entry entry)
{
    bool wake = false;
    {
        const juce::ScopedLock sl (lock);
        waiting.push_back (std::move (entry));
        wake = ! wakePending;
        wakePending = true;
    }
    if (wake)
    {
        ++wakeUps;
        (new WakeUp (*this))->post();
    }
}

void MessageMailbox::wakeLost()
{
    const juce::ScopedLock sl (lock);
    wakePending = false;
}

bool MessageMailbox::takeFront (Entry& entry)
{
    if (inHand.empty())
    {
        // One take of the lock moves the whole batch over; the posting threads then never
        // wait on the message thread entry by entry.
        const juce::ScopedLock sl (lock);
        inHand.swap (waiting);
        numInHand = (int) inHand.size();
        if (inHand.empty())
            return false;
    }
    entry = std::move (inHand.front());
    inHand.pop_front();
    --numInHand;
    return true;
}

void MessageMailbox::deliverWaiting()
{
    {
        // From here on a post wakes the message thread again: whatever this pass has not
        // delivered when a listener runs a loop of its own is then delivered by that loop,
        // the batch in hand first, so the order holds.
        const juce::ScopedLock sl (lock);
        wakePending = false;
    }

    // Controls that several of these entries concern show their parameter once, at the end.
    const DeliveryBatch batch;
    Entry entry;
    while (takeFront (entry))
    {
        auto* target = entry.target.get();
        if (target == nullptr)
            continue;
        if (entry.message != nullptr)
        {
            target->handleMessage (*entry.message);
        }
        else
        {
            const MyMessage message (entry.record);
            target->handleMessage (message);
        }
    }
}

int MessageMailbox::getNumWaiting() const
{
    const juce::ScopedLock sl (lock);
    return (int) waiting.size() + numInHand.load();
}

MessageMailbox& messageMailbox()
{
    static MessageMailbox mailbox;
    return mailbox;
}
