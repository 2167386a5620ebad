#include "link/MessageMailbox.h"

#include "model/core/DeliveryBatch.h"

namespace
{
// A batch larger than this (a flood from the console) does not keep its room for good.
constexpr size_t maxKeptEntries = 4096;
} // namespace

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

MessageMailbox::MessageMailbox()
{
    // Room made once, so that giving a buffer back under the lock never allocates.
    spares.reserve (maxSpareBuffers);
    delivered.reserve (maxSpareBuffers);
}

MessageMailbox::~MessageMailbox() = default;

void MessageMailbox::postRecord (const Target& target, const ChangeRecord& record)
{
    add ({ target, record, nullptr });
}

std::unique_ptr<ReceivedDatagram> MessageMailbox::datagramBuffer()
{
    {
        const juce::ScopedLock sl (lock);
        if (! spares.empty())
        {
            auto spare = std::move (spares.back());
            spares.pop_back();
            return spare;
        }
    }
    ++buffersMade;
    return std::make_unique<ReceivedDatagram>();
}

void MessageMailbox::post (const Target& target, std::unique_ptr<ReceivedDatagram> datagram)
{
    if (datagram != nullptr)
        add ({ target, {}, std::move (datagram) });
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
    if (nextInHand == inHand.size())
    {
        inHand.clear();
        nextInHand = 0;
        if (inHand.capacity() > maxKeptEntries)
            std::vector<Entry>().swap (inHand);
        {
            // One take of the lock moves the whole batch over and hands the delivered
            // buffers back; the posting threads then never wait on the message thread entry
            // by entry.
            const juce::ScopedLock sl (lock);
            inHand.swap (waiting);
            numInHand = (int) inHand.size();
            while (! delivered.empty() && spares.size() < maxSpareBuffers)
            {
                spares.push_back (std::move (delivered.back()));
                delivered.pop_back();
            }
        }
        delivered.clear(); // what the spares had no room for
        if (inHand.empty())
            return false;
    }
    entry = std::move (inHand[nextInHand++]);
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
        if (auto* target = entry.target.get())
        {
            if (entry.datagram != nullptr)
                target->handleMessage (MyMessage (*entry.datagram));
            else
                target->handleMessage (MyMessage (entry.record));
        }
        if (entry.datagram != nullptr && delivered.size() < maxSpareBuffers)
            delivered.push_back (std::move (entry.datagram));
        entry.datagram.reset();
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
