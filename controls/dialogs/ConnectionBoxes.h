// The boxes about the console connection: the notice that it was lost and the question whether
// to connect again. They speak of that connection only, so when the connection page connects
// to a console again without asking, it closes them (closeConnectionBoxes); every other box (a
// notice about the program's files, a question the user is answering) stays until the user
// answers it. They are the look and feel's alert boxes, made at their place as every box is,
// and shown as the framework shows its asynchronous ones: nothing waits for them.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Shows the box `options` describe (one to three buttons) and returns at once; `closed`
    then gets the code of the button pressed as the framework's boxes give it (of two buttons
    the first 1, the second 0), or 0 when closeConnectionBoxes closed the box. */
void showConnectionBox (const juce::MessageBoxOptions& options, std::function<void (int)> closed = {});

/** Closes every box showConnectionBox opened that is still open; no other box. */
void closeConnectionBoxes();
