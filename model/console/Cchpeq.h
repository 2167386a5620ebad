// A strip's parametric equaliser: its on switch and its 4 or 6 bands.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cpeqband : public Cnode
{
public:
    /** band is 0-based; a crossover band offers the 14 band types, others the first 6. */
    Cpeqband (int band, int stripIndex, bool crossover);

    int band = 0;
    bool crossover = false;
    Cparam* type = nullptr;
    Cparam* f = nullptr;
    Cparam* g = nullptr;
    Cparam* q = nullptr;

    void changed() override;
};

class Cchpeq : public Cnode
{
public:
    Cchpeq (int bandCount, int stripIndex);

    int bandCount = 0;
    Cpeqband* bands[6] {};
    Cparam* on = nullptr;

    void changed() override;
};
