// Works around the framework's first paint of a window, which sends the window's place as the
// framework last read it back to the X server as a request, so that a place read while a window
// manager framed the window (in a frame still at the screen's corner) took the window there.
#pragma once

namespace juce
{
class Component;
}

/** Paints one pixel of `window` (on the desktop, not yet shown) at once: its first paint is over
    while its place is the one the program gave it, before any window manager frames it. */
void paintBeforeShown (juce::Component& window);
