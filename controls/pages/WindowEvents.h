// A window manager minimises a window by marking it iconic (WM_STATE) and unmapping it, and
// restores it the same way back; it sends no ConfigureNotify, the one event the framework reads
// the minimised state on. Without this, a minimised window still counted as on screen for
// everything in it (isShowing() turns, but nobody is told), so what follows the screen (an
// analyser taken, a meter bank renewed, the tick asked for) went on while nobody saw it. The
// change reaches the framework as the moved-or-resized event it understands: the window hears
// it was minimised or restored, its visibility listeners hear it, a ShowingWatcher turns.
//
// The same connection tells the modifier keys held. The framework learns that Shift, Ctrl or
// Alt went up only from a key release its own windows get, and takes the modifiers of a key
// from what it learnt so: a window manager's switch (Alt+Tab) keeps the Alt release for itself,
// and the next arrow key in the program came as Alt+Right, a command of its own.
#pragma once

namespace juce
{
class ComponentPeer;
}

/** From now until the window is gone, the window manager's minimise and restore of it are told
    to it. Message thread; calling it again for a window changes nothing. */
void followWindowState (juce::ComponentPeer& window);

/** The framework's modifier keys (Shift, Ctrl, Alt; the mouse buttons stay as they are) become
    those the keyboard holds now: call it when a window of the program gets the keyboard, before
    the keys that follow arrive. Message thread; without a display nothing changes. */
void takeHeldModifierKeys();
