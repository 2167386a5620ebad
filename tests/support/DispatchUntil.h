// Runs the message loop of the test's message thread until a condition holds, with a
// generous bound instead of a fixed pause.
#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** True once `done` holds; false when `timeoutMs` passed first. */
inline bool dispatchMessagesUntil (const std::function<bool()>& done, int timeoutMs)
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
