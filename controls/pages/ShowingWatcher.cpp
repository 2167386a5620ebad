// Follows a component on and off the screen (see ShowingWatcher.h).
#include "controls/pages/ShowingWatcher.h"

ShowingWatcher::ShowingWatcher (juce::Component& component, std::function<void (bool)> onChange)
    : juce::ComponentMovementWatcher (&component), changed (std::move (onChange))
{
}

void ShowingWatcher::componentVisibilityChanged()
{
    // The base calls this only when isShowing() turned since its last call.
    if (auto* component = getComponent(); component != nullptr && changed)
        changed (component->isShowing());
}
