// The older show layout that scene files of the first generation still carry: a "global"
// group of show-wide masks and four groups of 25 scenes.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Csceneentry_V1 : public Cnode
{
public:
    Csceneentry_V1 (int number, const char* name, const char* notes);

    Cparam* name = nullptr;
    Cparam* skip = nullptr;
    Cparam* notes = nullptr;
    Cparam* safes = nullptr;
    Cparam* miditype = nullptr;
    Cparam* midichan = nullptr;
    Cparam* midipara1 = nullptr;
    Cparam* midipara2 = nullptr;
    Cparam* hasdata = nullptr;
};

class Cshowfile_V1 : public Cnode
{
public:
    static constexpr int maskCount = 10;
    static constexpr int sceneCount = 100;

    Cshowfile_V1();

    Cparam* name = nullptr;
    /** "inputs" .. "effects" of "global", in the order of the show-wide masks. */
    Cparam* masks[maskCount] {};
    /** Scenes "001" .. "100" across the groups "A" .. "D". */
    Csceneentry_V1* scenes[sceneCount] {};
};
