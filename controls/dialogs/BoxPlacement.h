// Where the program's boxes open: a question, a notice, a copy's progress. The framework makes
// a box's window as soon as the box exists, at the screen's corner and before the box knows its
// size, then sizes and moves it with requests a window manager passes on one at a time. It reads
// each place they pass back from the X server, so a box shown before the last one has come may
// open at the corner. A box put on the screen here has its window made anew where it stands (and
// painted once before it shows, see controls/pages/FirstPaint.h), so it opens there: centred over
// the program's window it was asked from (the active one, or the window the box was made for), or
// over the screen when none is.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Makes `box`'s window anew where the box now stands, laid out; call it once the box has all
    its buttons and text, before it is shown. */
void putAtItsPlace (juce::TopLevelWindow& box);
