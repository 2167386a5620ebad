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
    const juce::ScopedLock sl (lock);
    if (waiting.empty())
        return false;
    entry = std::move (waiting.front());
    waiting.pop_front();
    return true;
}

void MessageMailbox::deliverWaiting()
{
    {
        // From here on a post wakes the message thread again: whatever this pass has not
        // taken when a listener runs a loop of its own is then delivered by that loop.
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
    return (int) waiting.size();
}

MessageMailbox& messageMailbox()
{
    static MessageMailbox mailbox;
    return mailbox;
}
