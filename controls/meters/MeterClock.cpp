// The step of a page's meters (see MeterClock.h).
#include "controls/meters/MeterClock.h"

#include <algorithm>
#include <vector>

/** The one timer behind every running clock; it runs only while some clock does. Message thread. */
class MeterClock::Beat : private juce::Timer
{
public:
    ~Beat() override { stopTimer(); }

    void add (MeterClock* clock)
    {
        if (std::find (clocks.begin(), clocks.end(), clock) == clocks.end())
            clocks.push_back (clock);
        if (! isTimerRunning())
            startTimer (meterStepMs);
    }

    void remove (MeterClock* clock)
    {
        clocks.erase (std::remove (clocks.begin(), clocks.end(), clock), clocks.end());
        if (clocks.empty())
            stopTimer();
    }

private:
    void timerCallback() override
    {
        // A step may stop or delete any clock, its own or another's: each one is stepped only
        // while it is still in the list.
        stepping = clocks;
        for (auto* clock : stepping)
            if (std::find (clocks.begin(), clocks.end(), clock) != clocks.end() && clock->step)
                clock->step();
    }

    std::vector<MeterClock*> clocks;
    std::vector<MeterClock*> stepping;
};

MeterClock::MeterClock (std::function<void()> meterStep) : step (std::move (meterStep)) {}

MeterClock::~MeterClock()
{
    setRunning (false);
}

void MeterClock::setRunning (bool shouldRun)
{
    if (shouldRun == running)
        return;
    running = shouldRun;
    if (running)
        beat->add (this);
    else
        beat->remove (this);
}
