// A window manager minimises a window by marking it iconic (WM_STATE) and unmapping it, and
// restores it the same way back; it sends no ConfigureNotify, the one event the framework reads
// the minimised state on. Without this, a minimised window still counted as on screen for
// everything in it (isShowing() turns, but nobody is told), so what follows the screen (an
// analyser taken, a meter bank renewed, the tick asked for) went on while nobody saw it. The
// change reaches the framework as the moved-or-resized event it understands: the window hears
// it was minimised or restored, its visibility listeners hear it, a ShowingWatcher turns.
#pragma once

namespace juce
{
class ComponentPeer;
}

/** From now until the window is gone, the window manager's minimise and restore of it are told
    to it. Message thread; calling it again for a window changes nothing. */
void followWindowState (juce::ComponentPeer& window);
