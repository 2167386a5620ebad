// The console's screens and the page items of each; -stat builds a page parameter per
// screen from them, and the editor's tool windows follow the screen the console shows.
#pragma once

#include "model/settings/Cstate.h"

extern const char* const ConsoleScreenNames[screenCount];

struct ScreenPages
{
    int count;
    const char* const* items;
};

extern const ScreenPages ConsoleScreenPageItems[screenCount];
