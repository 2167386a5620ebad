// "-show": one show under the console root. The root holds two: the Mixer show (the
// console's, found by the address "/-show") and the Edit show (the editor's own show
// file, reached only through the root's member).
#pragma once

#include "model/core/Cnode.h"

class Cparam;
class Cshowfile;

class Cshow : public Cnode
{
public:
    Cshow();

    Cshowfile* showfile = nullptr;
    /** The current cue or scene position, -1 none. */
    Cparam* current = nullptr;
};
