// The scribble-strip icons as pictograms, in the order the console numbers them.
#pragma once

#include "tools/artwork/Glyph.h"

struct ScribbleIcon
{
    const char* what;  // what the icon shows, for people reading the table
    Glyph (*draw)();
};

extern const ScribbleIcon scribbleIcons[];
extern const int scribbleIconTableSize;
