// Steps a test takes while a modal box of the program's runs its own loop, in which the
// program (and the test's own wait with it) stays until the box closes.
#pragma once

#include "tests/support/PatientWait.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

/** Steps a test takes while a modal box of the program's runs its own loop (the program waits
    in it): each runs once its condition holds, in order. Boxes still up after the patient bound
    are ended, each loop a box runs (one box may run its loop in another's), so that the test
    goes on and fails where it waited. */
class WhileModal : private juce::Timer
{
public:
    struct Step
    {
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit WhileModal (std::vector<Step> stepsToTake) : steps (std::move (stepsToTake)) { startTimer (20); }
    ~WhileModal() override { stopTimer(); }

    bool finished() const noexcept { return next == steps.size(); }
    /** How many steps were taken: where a box that never finished stopped. */
    size_t stepsTaken() const noexcept { return next; }

private:
    void timerCallback() override
    {
        if (finished())
            return stopTimer();
        if (steps[next].ready())
        {
            steps[next++].act();
            since = juce::Time::getMillisecondCounter();
        }
        else if (juce::Time::getMillisecondCounter() - since > (juce::uint32) patientWaitMs)
        {
            stopTimer();
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        }
    }

    std::vector<Step> steps;
    size_t next = 0;
    juce::uint32 since = juce::Time::getMillisecondCounter();
};
