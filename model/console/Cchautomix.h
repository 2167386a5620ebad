// An input channel's automix group and weight.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cchautomix : public Cnode
{
public:
    explicit Cchautomix (int stripIndex);

    Cparam* group = nullptr; // channels 1-8: OFF, X, Y; the others OFF only
    Cparam* weight = nullptr;
};
