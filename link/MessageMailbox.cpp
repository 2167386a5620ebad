#include "link/MessageMailbox.h"

#include "model/core/DeliveryBatch.h"

#include <algorithm>
#include <cstring>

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

namespace
{
// Room for ordinary traffic from the start (meter steps, replies, a fader moved on the desk).
constexpr size_t startEntries = 256;
constexpr size_t startBytes = 16 * 1024;
} // namespace

MessageMailbox::MessageMailbox()
{
    // Both lists of each kind get the room: they change places at every batch.
    waiting.reserve (startEntries);
    inHand.reserve (startEntries);
    waitingBytes.reserve (startBytes);
    inHandBytes.reserve (startBytes);
}

MessageMailbox::~MessageMailbox() = default;

void MessageMailbox::makeRoom (size_t entries, size_t bytes)
{
    if (waiting.size() + entries > waiting.capacity())
    {
        ++roomMade;
        waiting.reserve (std::max (waiting.capacity() * 2, waiting.size() + entries));
    }
    if (waitingBytes.size() + bytes > waitingBytes.capacity())
    {
        ++roomMade;
        waitingBytes.reserve (std::max (waitingBytes.capacity() * 2, waitingBytes.size() + bytes));
    }
}

template <typename AddUnderLock>
void MessageMailbox::add (AddUnderLock&& addUnderLock)
{
    bool wake = false;
    {
        const std::lock_guard<std::mutex> sl (lock);
        addUnderLock();
        wake = ! wakePending;
        wakePending = true;
    }
    if (wake)
    {
        ++wakeUps;
        (new WakeUp (*this))->post();
    }
}

void MessageMailbox::postRecord (const Target& target, const ChangeRecord& record)
{
    add ([&] {
        makeRoom (1, 0);
        waiting.push_back ({ target, record });
    });
}

void MessageMailbox::postDatagrams (const Target& target, const ReceivedDatagram* datagrams, int count)
{
    if (datagrams == nullptr || count <= 0)
        return;
    size_t bytes = 0;
    for (int i = 0; i < count; ++i)
        bytes += (size_t) juce::jlimit (0, ReceivedDatagram::capacity, datagrams[i].size);

    add ([&] {
        makeRoom ((size_t) count, bytes);
        for (int i = 0; i < count; ++i)
        {
            const auto& d = datagrams[i];
            Entry entry;
            entry.target = target;
            entry.kind = d.kind;
            entry.offset = (int) waitingBytes.size();
            entry.size = d.data != nullptr ? juce::jlimit (0, ReceivedDatagram::capacity, d.size) : 0;
            entry.broughtByCopy = d.broughtByCopy;
            std::memcpy (entry.sender, d.sender, sizeof (entry.sender));
            entry.sender[sizeof (entry.sender) - 1] = 0;
            waitingBytes.insert (waitingBytes.end(), d.data, d.data + entry.size);
            waiting.push_back (std::move (entry));
        }
    });
}

void MessageMailbox::wakeLost()
{
    const std::lock_guard<std::mutex> sl (lock);
    wakePending = false;
}

bool MessageMailbox::takeFront (Entry& entry, char* bytes)
{
    if (nextInHand == inHand.size())
    {
        inHand.clear();
        inHandBytes.clear();
        nextInHand = 0;
        if (inHand.capacity() > maxKeptEntries)
            std::vector<Entry>().swap (inHand);
        if (inHandBytes.capacity() > maxKeptBytes)
            std::vector<char>().swap (inHandBytes);
        {
            // One take of the lock moves the whole batch over; the posting threads then never
            // wait on the message thread entry by entry.
            const std::lock_guard<std::mutex> sl (lock);
            inHand.swap (waiting);
            inHandBytes.swap (waitingBytes);
            numInHand = (int) inHand.size();
        }
        if (inHand.empty())
            return false;
    }
    entry = std::move (inHand[nextInHand++]);
    // Copied out: a listener that runs a loop of its own delivers the rest of the batch and
    // takes the next one meanwhile, and the batch's bytes then go back to the posting threads.
    if (entry.size > 0)
        std::memcpy (bytes, inHandBytes.data() + entry.offset, (size_t) entry.size);
    --numInHand;
    return true;
}

void MessageMailbox::deliverWaiting()
{
    {
        // From here on a post wakes the message thread again: whatever this pass has not
        // delivered when a listener runs a loop of its own is then delivered by that loop,
        // the batch in hand first, so the order holds.
        const std::lock_guard<std::mutex> sl (lock);
        wakePending = false;
    }

    // Controls that several of these entries concern show their parameter once, at the end.
    const DeliveryBatch batch;
    Entry entry;
    char bytes[ReceivedDatagram::capacity];
    while (takeFront (entry, bytes))
    {
        auto* target = entry.target.get();
        if (target == nullptr)
            continue;
        if (entry.kind == MsgChangeRecord)
        {
            target->handleMessage (MyMessage (entry.record));
            continue;
        }
        ReceivedDatagram datagram;
        datagram.assign (entry.kind, bytes, entry.size, entry.sender);
        datagram.broughtByCopy = entry.broughtByCopy;
        target->handleMessage (MyMessage (datagram));
    }
}

int MessageMailbox::getNumWaiting() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return (int) waiting.size() + numInHand.load();
}

MessageMailbox& messageMailbox()
{
    static MessageMailbox mailbox;
    return mailbox;
}
