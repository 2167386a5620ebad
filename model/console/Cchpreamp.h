// A strip's input stage: trim and polarity, and on the input channels the high-pass filter.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cchpreamp : public Cnode
{
public:
    explicit Cchpreamp (int stripIndex);

    Cparam* trim = nullptr;   // strips 0-39
    Cparam* invert = nullptr;
    Cparam* hpon = nullptr;   // strips 0-31
    Cparam* hpslope = nullptr;
    Cparam* hpf = nullptr;

    void changed() override;
};
