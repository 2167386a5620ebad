// Makes the test display ready for real windows. A bare Xvfb has no window manager, so the
// window-manager atoms JUCE looks up without creating them (WM_PROTOCOLS and its kin) do not
// exist yet and the first window fails with BadAtom. Creating them on a connection of our own
// before JUCE opens its display mirrors what any desktop has, and X errors that remain are
// ignored instead of ending the test. Declare it before anything that starts JUCE's GUI. Where a
// test needs the window manager's own acts, minimiseAsWindowManager plays its part.
#pragma once

struct TestDisplay
{
    TestDisplay();
};

namespace juce
{
class ComponentPeer;
}

/** What the window manager does when the user minimises a window or restores it, which a bare
    test display has nobody to do (a window's own request goes unanswered): it marks the
    window's state (WM_STATE iconic or normal) and tells the window with a synthetic
    ConfigureNotify, as ICCCM has it. The window hears of it in the message loop. */
void minimiseAsWindowManager (juce::ComponentPeer& window, bool minimised);
