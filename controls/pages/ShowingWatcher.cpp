// Follows a component on and off the screen (see ShowingWatcher.h).
#include "controls/pages/ShowingWatcher.h"

#include "controls/windowsystem/WindowSystemRepairs.h"

ShowingWatcher::ShowingWatcher (juce::Component& component, std::function<void (bool)> onChange)
    : juce::ComponentMovementWatcher (&component), changed (std::move (onChange))
{
    componentPeerChanged();
}

void ShowingWatcher::componentPeerChanged()
{
    // A window the component joins is told of the window manager's minimise (the repairs of
    // the framework's display events, installed once there is a display).
    if (auto* component = getComponent(); component != nullptr && component->getPeer() != nullptr)
        repairWindowSystemEvents();
}

void ShowingWatcher::componentVisibilityChanged()
{
    // The base calls this only when isShowing() turned since its last call.
    if (auto* component = getComponent(); component != nullptr && changed)
        changed (component->isShowing());
}
