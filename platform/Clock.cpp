/*
 * Reads the millisecond clock through clockSeam, which starts with JUCE's counter until a test
 * installs another source.
 */
#include "platform/Clock.h"

#include <juce_core/juce_core.h>

namespace platform
{
namespace
{
uint32_t systemMilliseconds() { return juce::Time::getMillisecondCounter(); }
} // namespace

constinit InstalledSeam<ClockSource> clockSeam { systemMilliseconds };

uint32_t millisecondCounter() { return clockSeam.get()(); }
} // namespace platform
