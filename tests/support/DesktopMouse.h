// Real mouse input for a component on the (test) desktop: events go in through the window's
// peer, so they take the same path as the user's mouse: hit testing, mouse listeners, button
// states, modifiers. Positions are in the component's coordinates.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The mouse over a component that is already shown in a window (a tool window's page). */
class WindowMouse
{
public:
    explicit WindowMouse (juce::Component& c) : component (c) {}

    ~WindowMouse() { juce::ModifierKeys::currentModifiers = {}; }

    /** Keys held from now on (Ctrl, Alt, Shift). */
    void hold (juce::ModifierKeys keys) { held = keys; }

    void move (juce::Point<int> p) { send (p, {}); }
    void press (juce::Point<int> p) { send (p, juce::ModifierKeys::leftButtonModifier); }
    void drag (juce::Point<int> p) { send (p, juce::ModifierKeys::leftButtonModifier); }
    void release (juce::Point<int> p) { send (p, {}); }

    void click (juce::Point<int> p)
    {
        move (p);
        press (p);
        release (p);
    }

    /** A click with the right button (the pop-up menu click). */
    void rightClick (juce::Point<int> p)
    {
        move (p);
        send (p, juce::ModifierKeys::rightButtonModifier);
        release (p);
    }

    /** Two clicks close enough in time to make a double click. */
    void doubleClick (juce::Point<int> p)
    {
        click (p);
        press (p);
        release (p);
    }

    void wheel (juce::Point<int> p, float deltaX, float deltaY)
    {
        juce::ModifierKeys::currentModifiers = held;
        juce::MouseWheelDetails details { deltaX, deltaY, false, false, false };
        peer().handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, inWindow (p), nextTime(), details);
    }

protected:
    juce::Component& component;

private:
    juce::ComponentPeer& peer() { return *component.getPeer(); }

    juce::int64 nextTime() { return time += 20; }

    /** `p` in the component's coordinates, handed to its window's peer in the window's. */
    juce::Point<float> inWindow (juce::Point<int> p)
    {
        return component.getTopLevelComponent()->getLocalPoint (&component, p).toFloat();
    }

    void send (juce::Point<int> p, int buttons)
    {
        const auto mods = held.withFlags (buttons);
        juce::ModifierKeys::currentModifiers = mods;
        peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inWindow (p), mods,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 nextTime());
    }

    juce::ModifierKeys held;
    juce::int64 time = juce::Time::currentTimeMillis();
};

/** The mouse over a component put on the desktop in a window of its own until the mouse goes. */
class DesktopMouse : public WindowMouse
{
public:
    explicit DesktopMouse (juce::Component& c) : WindowMouse (c)
    {
        // A plain frame: a window without decorations trips an X error under Xvfb.
        component.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        component.setVisible (true);
    }

    ~DesktopMouse() { component.removeFromDesktop(); }
};
