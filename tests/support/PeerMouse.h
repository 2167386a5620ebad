// The mouse as the window system hands it to the program: each event goes through the peer of
// the window a component is on (the main window, a tool window, a pop-up's own), at a point in
// the component's coordinates, with the buttons and keys held. Each event is 20 ms after the
// one before, so that two clicks in a row make a double click, as a user's would.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

struct PeerMouse
{
    juce::int64 time = juce::Time::currentTimeMillis();

    /** The pointer at `at` in `c`, with `mods` held (mouse buttons and keys). */
    void event (juce::Component& c, juce::Point<int> at, juce::ModifierKeys mods)
    {
        auto* top = c.getTopLevelComponent();
        auto* peer = top->getPeer();
        ASSERT_NE (peer, nullptr) << "the component is on no window";
        juce::ModifierKeys::currentModifiers = mods;
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, top->getLocalPoint (&c, at).toFloat(), mods,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                time += 20);
    }

    /** `clicks` clicks in a row at `at` in `c`, with the keys of `held` down. */
    void click (juce::Component& c, juce::Point<int> at, int clicks = 1, juce::ModifierKeys held = {})
    {
        event (c, at, held);
        for (int n = 0; n < clicks; ++n)
        {
            event (c, at, held.withFlags (juce::ModifierKeys::leftButtonModifier));
            event (c, at, held);
        }
        juce::ModifierKeys::currentModifiers = {};
    }

    /** A click at the middle of `c`. */
    void click (juce::Component& c) { click (c, c.getLocalBounds().getCentre()); }

    /** A press at `from`, moves in four steps to `to` and a release there, in `c`'s coordinates. */
    void drag (juce::Component& c, juce::Point<int> from, juce::Point<int> to)
    {
        const juce::ModifierKeys down (juce::ModifierKeys::leftButtonModifier);
        event (c, from, {});
        event (c, from, down);
        for (int step = 1; step <= 4; ++step)
            event (c, from + (to - from) * step / 4, down);
        event (c, to, {});
    }
};
