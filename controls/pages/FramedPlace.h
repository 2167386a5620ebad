// Works around the framework reading a window's place when a window manager puts the window in a
// frame (still at the screen's corner) and again only on a ConfigureNotify, which the window
// manager sends only when it moves the window from where the window asked to stand.
#pragma once

/** From now on, each window of the framework a window manager frames reads its place again once
    the window manager shows the frame, placed: a ConfigureNotify sent to the framework's own
    connection, as a window manager sends one. Message thread; once; without a display nothing
    happens. */
void readPlaceOnceFramed();
