// The framework's first paint of a window sends the window's place to the X server again, as the
// framework last read it back (its own mend for a place it reads wrongly once a window's first
// image is made). A window manager puts a window it frames into a frame made at the screen's
// corner and only then moves the frame to the window's place; the framework reads the window's
// place in between, and a first paint after that sent the corner as the window's new place: the
// window went there, and its place was stored there. A window painted once before it is shown has
// had that first paint while its place is the one the program gave it.
#pragma once

namespace juce
{
class Component;
}

/** Paints one pixel of the window `window` (on the desktop, not yet shown) at once, so the
    framework's first paint of it is over before the window manager sees it. */
void paintBeforeShown (juce::Component& window);
