// The step of a page's meters: every 50 ms, the rate at which the console sends its meter
// banks, it runs the page's function, which reads the latest bank values and hands them to its
// meters. Meters therefore move and repaint at most once per step however the banks arrive, and
// their fall (counted per step) keeps its speed in dB per second. All running clocks share one
// beat: one timer steps every shown meter together, so open pages neither wake the message
// thread each on its own nor drift out of step with one another.
//
// A clock runs only while its page is shown and banks arrive: a step that finds no new bank stops
// it and the next bank's record starts it, so an idle or offline window has no meter timer. The
// values come through MeterBankWords, which never reads past a bank; a meter repaints only a bar
// that changed.
#pragma once

#include <juce_events/juce_events.h>

#include <functional>

class MeterClock
{
public:
    static constexpr int meterStepMs = 50;

    explicit MeterClock (std::function<void()> step);
    ~MeterClock();

    /** Runs the step from now on (a shown page), or stops it (a hidden one). */
    void setRunning (bool shouldRun);
    bool isRunning() const noexcept { return running; }

private:
    class Beat;
    friend class Beat;

    juce::SharedResourcePointer<Beat> beat;
    std::function<void()> step;
    bool running = false;

    JUCE_DECLARE_NON_COPYABLE (MeterClock)
};
