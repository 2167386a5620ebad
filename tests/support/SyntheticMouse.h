// Mouse events for driving real components in tests: each event is built at a point on the
// screen and handed to the component under it as the framework would, so a component that
// moves during a drag still sees the pointer where the user holds it.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

struct SyntheticMouse
{
    juce::Component& target;
    juce::ModifierKeys mods {};
    juce::Point<int> downScreen {};

    juce::MouseEvent at (juce::Point<int> screen, bool dragged = false) const
    {
        const auto local = target.getLocalPoint (nullptr, screen).toFloat();
        const auto downLocal = target.getLocalPoint (nullptr, downScreen).toFloat();
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), local, mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target,
                                 now, downLocal, now, 1, dragged);
    }

    void down (juce::Point<int> screen)
    {
        downScreen = screen;
        target.mouseDown (at (screen));
    }

    void dragTo (juce::Point<int> screen) { target.mouseDrag (at (screen, true)); }

    void up (juce::Point<int> screen) { target.mouseUp (at (screen, true)); }

    void wheel (float deltaY)
    {
        juce::MouseWheelDetails details {};
        details.deltaY = deltaY;
        target.mouseWheelMove (at (target.localPointToGlobal (target.getLocalBounds().getCentre())), details);
    }
};
