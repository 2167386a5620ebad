#include "platform/Clock.h"

#include <atomic>
#include <juce_core/juce_core.h>

namespace platform
{
namespace
{
std::atomic<ClockSource> clockSource { nullptr };
}

uint32_t millisecondCounter()
{
    if (auto source = clockSource.load (std::memory_order_relaxed))
        return source();

    return juce::Time::getMillisecondCounter();
}

void setClockSourceForTesting (ClockSource source) { clockSource.store (source); }
} // namespace platform
