// Runs the message loop of the test's message thread until a condition holds, with a
// generous bound instead of a fixed pause.
#pragma once

#include "tests/support/PatientWait.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>

/** True once `done` holds; false when `timeoutMs` passed first. */
inline bool dispatchMessagesUntil (const std::function<bool()>& done, int timeoutMs = patientWaitMs)
{
    const auto start = juce::Time::getMillisecondCounter();
    while (! done())
    {
        if (juce::Time::getMillisecondCounter() - start > (juce::uint32) timeoutMs)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }
    return true;
}

/** Runs the message loop until everything posted to it before this call has been handled:
    messages arrive in order, so once a marker posted now has come, so has all before it
    (a click's own message, a refresh, a box's deletion). What threads post later is not
    covered: wait for that by its condition. False after a generous bound. */
inline bool dispatchPostedMessages()
{
    auto arrived = std::make_shared<std::atomic<bool>> (false);
    juce::MessageManager::callAsync ([arrived] { *arrived = true; });
    return dispatchMessagesUntil ([arrived] { return arrived->load(); });
}
