// The step of a page's meters (see MeterClock.h).
#include "controls/meters/MeterClock.h"

MeterClock::MeterClock (std::function<void()> meterStep) : step (std::move (meterStep)) {}

MeterClock::~MeterClock()
{
    stopTimer();
}

void MeterClock::setRunning (bool shouldRun)
{
    if (! shouldRun)
        stopTimer();
    else if (! isTimerRunning())
        startTimer (meterStepMs);
}

void MeterClock::timerCallback()
{
    if (step)
        step();
}
