#include "link/ReceivedFence.h"

void ReceivedFence::fencePassed (uint16_t number)
{
    // Fences are passed in the order they were raised; an older number never moves it back.
    uint16_t current = passed.load();
    while ((int16_t) (uint16_t) (number - current) > 0 && ! passed.compare_exchange_weak (current, number))
    {
    }
    passedEvent.signal();
}

ReceivedFence& receivedFence()
{
    static ReceivedFence fence;
    return fence;
}
