// A strip's mix: on, fader, the main-bus assignment and pan, the mono/centre level and
// its sends to the mix buses (or, from buses and main, to the matrices).
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cchsend : public Cnode
{
public:
    /** send is 0-based; the even sends carry the pan and tap their odd partner shares. */
    Cchsend (int stripIndex, int send);

    int send = 0;
    Cparam* type = nullptr;
    Cparam* on = nullptr;
    Cparam* level = nullptr;
    Cparam* pan = nullptr;
    Cparam* panFollow = nullptr;

    void changed() override;
};

class Cchmix : public Cnode
{
public:
    Cchmix (int stripIndex, int sendCount);
    ~Cchmix() override;

    int sendCount = 0;
    Cparam* on = nullptr;
    Cparam* fader = nullptr;
    Cparam* st = nullptr;
    Cparam* pan = nullptr;
    Cparam* mono = nullptr;
    Cparam* mlevel = nullptr;
    /** sendCount sends (the nodes belong to the tree; the array to the mix). */
    Cchsend** sends = nullptr;

    void changed() override;
};
