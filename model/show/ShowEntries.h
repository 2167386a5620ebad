// The entries of a show: the show-wide entry with the show's name and its ten safe masks,
// and one cue, scene or snippet each. Every entry is named by its index ("%03d").
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cshowentry : public Cnode
{
public:
    static constexpr int maskCount = 10;

    Cshowentry();

    Cparam* name = nullptr;
    Cparam* inputs = nullptr;
    Cparam* mxsends = nullptr;
    Cparam* mxbuses = nullptr;
    Cparam* console = nullptr;
    Cparam* chan16 = nullptr;
    Cparam* chan32 = nullptr;
    Cparam* returns = nullptr; // "return"
    Cparam* buses = nullptr;
    Cparam* lrmtxdca = nullptr;
    Cparam* effects = nullptr;
    Cparam* version = nullptr;

    /** The ten show-wide safe masks, "inputs" to "effects", in that order. */
    Cparam* masks[maskCount] {};
};

class Ccueentry : public Cnode
{
public:
    Ccueentry (int index, const char* name);

    Cparam* numb = nullptr; // major * 100 + minor * 10 + sub; 0 is an empty slot
    Cparam* name = nullptr;
    Cparam* skip = nullptr;
    Cparam* scene = nullptr;
    Cparam* bit = nullptr;
    Cparam* miditype = nullptr;
    Cparam* midichan = nullptr;
    Cparam* midipara1 = nullptr;
    Cparam* midipara2 = nullptr;
};

class Csceneentry : public Cnode
{
public:
    Csceneentry (int index, const char* name, const char* notes);

    Cparam* name = nullptr;
    Cparam* notes = nullptr;
    Cparam* safes = nullptr;
    Cparam* hasdata = nullptr;
};

class Cbitentry : public Cnode
{
public:
    Cbitentry (int index, const char* name);

    Cparam* name = nullptr;
    Cparam* eventtyp = nullptr;
    Cparam* channels = nullptr;
    Cparam* auxbuses = nullptr;
    Cparam* maingrps = nullptr;
    Cparam* hasdata = nullptr;
};

/** A cue number as shown: "1.2.3" for 123. */
int formatCueNumber (char* out, int capacity, int numb);
