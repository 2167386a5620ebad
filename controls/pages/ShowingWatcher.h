// Tells its owner when a component comes on screen or leaves it, whatever moved it: its own or
// an ancestor's visibility, a move to another parent, or its window minimised and restored. The
// component itself hears only the first two (the window alone is told of a minimise, through
// the repairs of controls/windowsystem), so what follows the screen (a meter bank in use, a
// console setting taken while shown, the tick asked for) watches with this instead.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class ShowingWatcher : private juce::ComponentMovementWatcher
{
public:
    /** `changed` runs with isShowing() each time it turns; the watcher lives no longer than
        the component (a member of it, or of its owner). */
    ShowingWatcher (juce::Component& component, std::function<void (bool showing)> changed);

private:
    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override {}
    void componentVisibilityChanged() override;
    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    std::function<void (bool)> changed;

    JUCE_DECLARE_NON_COPYABLE (ShowingWatcher)
};
