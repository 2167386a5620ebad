// The dynamics sections of a strip: the gate, the compressor/expander ("dyn") and the
// side-chain key filter each of them carries.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

/** The key filter of a gate (owner 0) or dyn (owner 1); its changes report as its owner's. */
class Cscfilter : public Cnode
{
public:
    Cscfilter (int stripIndex, int owner);

    Cparam* on = nullptr;
    Cparam* type = nullptr;
    Cparam* f = nullptr;
};

class Cchgate : public Cnode
{
public:
    explicit Cchgate (int stripIndex);

    Cparam* on = nullptr;
    Cparam* mode = nullptr;
    Cparam* thr = nullptr;
    Cparam* range = nullptr;
    Cparam* attack = nullptr;
    Cparam* hold = nullptr;
    Cparam* release = nullptr;
    Cscfilter* filter = nullptr;
    Cparam* keysrc = nullptr;
};

class Cchcomp : public Cnode
{
public:
    explicit Cchcomp (int stripIndex);

    Cparam* on = nullptr;
    Cparam* mode = nullptr;
    Cparam* det = nullptr;
    Cparam* env = nullptr;
    Cparam* thr = nullptr;
    Cparam* ratio = nullptr;
    Cparam* knee = nullptr;
    Cparam* mgain = nullptr;
    Cparam* attack = nullptr;
    Cparam* hold = nullptr;
    Cparam* release = nullptr;
    Cparam* pos = nullptr;
    Cscfilter* filter = nullptr;
    Cparam* keysrc = nullptr; // strips 0-63
    Cparam* mix = nullptr;
    Cparam* autoTime = nullptr; // "auto"
};
