// The input delay of a channel (also used by the outputs).
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cchdelay : public Cnode
{
public:
    explicit Cchdelay (int index);

    Cparam* on = nullptr;
    Cparam* time = nullptr;
};
