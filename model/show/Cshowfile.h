// A show: the show-wide entry, 500 cues, 100 scenes and 100 snippets, with direct
// pointers to every entry.
#pragma once

#include "model/core/Cnode.h"

class Cbitentry;
class Ccueentry;
class Csceneentry;
class Cshowentry;

class Cshowfile : public Cnode
{
public:
    static constexpr int cueCount = 500;
    static constexpr int sceneCount = 100;
    static constexpr int snippetCount = 100;

    Cshowfile();

    Cshowentry* show = nullptr;
    Ccueentry* cues[cueCount] {};
    Csceneentry* scenes[sceneCount] {};
    Cbitentry* snippets[snippetCount] {};
};
