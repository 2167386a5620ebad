// The framework reads a window's place from the X server when a window manager puts the window
// in its frame, and again only on the next ConfigureNotify, which the window manager sends only
// when it moves the window from where the window asked to stand. The frame stands at the
// screen's corner until the window manager places it, so the framework could keep the corner as
// the window's place while the window stood where it asked: the program stored that place, and
// sized the window there. Once the window manager shows the frame (it maps it placed), the
// window is told to read its place again: a ConfigureNotify sent to the framework's own
// connection, as a window manager sends one.
#pragma once

/** From now on, each window of the framework a window manager frames reads its place again once
    the window manager has shown the frame. Message thread; once; without a display nothing
    happens. */
void readPlaceOnceFramed();
