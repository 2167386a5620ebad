// The step of a page's meters: every 50 ms, the rate at which the console sends its meter
// banks, it runs the page's function, which reads the latest bank values and hands them to its
// meters. Meters therefore move and repaint at most once per step however the banks arrive, and
// their fall (counted per step) keeps its speed in dB per second.
#pragma once

#include <juce_events/juce_events.h>

#include <functional>

class MeterClock : private juce::Timer
{
public:
    static constexpr int meterStepMs = 50;

    explicit MeterClock (std::function<void()> step);
    ~MeterClock() override;

    /** Runs the step from now on (a shown page), or stops it (a hidden one). */
    void setRunning (bool shouldRun);
    bool isRunning() const noexcept { return isTimerRunning(); }

private:
    void timerCallback() override;

    std::function<void()> step;
};
