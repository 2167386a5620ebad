// One library slot record: the header of a channel, effect or routing preset file (its
// position, name, kind and flags) and whether the file exists.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

enum LibraryKind : int
{
    LibraryChannelKind = 0,
    LibraryEffectsKind = 1,
    LibraryRoutingKind = 2,
};

class Clibpreset : public Cnode
{
public:
    /** Named "%03d" of number; pos is number clamped to 1..100, type kind clamped to 0..3. */
    Clibpreset (int number, const char* name, int kind);

    Cparam* type = nullptr;
    Cparam* hasdata = nullptr;
    Cparam* name = nullptr;
    Cparam* pos = nullptr;
    Cparam* flags = nullptr;
};
