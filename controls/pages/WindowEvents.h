// What the window manager does to the program's windows, told to the framework as it happens.
//
// Minimise and restore: a window manager marks the window iconic (WM_STATE) and unmaps it, and
// back the same way; it sends no ConfigureNotify, the one event the framework reads the
// minimised state on. Without this, a minimised window still counted as on screen for
// everything in it (isShowing() turns, but nobody is told), so what follows the screen (an
// analyser taken, a meter bank renewed, the tick asked for) went on while nobody saw it. The
// change reaches the framework as the moved-or-resized event it understands: the window hears
// it was minimised or restored, its visibility listeners hear it, a ShowingWatcher turns.
//
// The keyboard given to a window and taken from it: the framework reads a focus event by asking
// the display who has the focus now. A question its own code asks outside its event reading (a
// timer's isShowing() reads the window's state) reads the events that came meanwhile into its
// queue, where they wait until more arrive. A focus loss read only after the focus came back
// looks like nothing, and so does the gain: the framework never hears that its window was left
// and activated, and a text box keeps the keys. Each focus change of a window is followed by a
// message to that window, so the framework reads its events at once, in their order.
#pragma once

namespace juce
{
class ComponentPeer;
}

/** From now until the window is gone, the window manager's minimise and restore of it are told
    to it and its focus changes read at once; so are those of every window of the program that
    gets the keyboard later. Message thread; calling it again for a window changes nothing. */
void followWindowState (juce::ComponentPeer& window);
