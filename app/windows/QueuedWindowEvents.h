// The framework reads its connection to the display only when the connection's socket has new
// bytes, and then every event queued. But it also asks the display things from timers and
// message callbacks (whether a window is minimised, which one has the focus), and each answer
// it waits for reads the events that came before it into the queue, off the socket: a click or a
// key that arrived then waited in the queue until some later event woke the framework. The
// user's first click into a file chooser's name box did nothing, and the second made a double
// click of it. From the start of the program, an event that enters the queue has the queue
// read once what runs now has ended.
#pragma once

/** Starts watching the framework's queue of display events, once; message thread. Without a
    display nothing happens. */
void readQueuedWindowEventsInTime();
