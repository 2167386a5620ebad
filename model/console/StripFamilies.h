// The strip families of the console tree in strip-index order: the node name of the group, how
// many strips it holds and their kind. The main pair ("main/st", "main/m") follows them.
#pragma once

#include "model/core/NodeKind.h"

#include <iterator>

struct StripFamily
{
    const char* name;
    int count;
    int kind;
};

inline constexpr StripFamily stripFamilies[] = {
    { "ch", 32, KindChannel }, { "auxin", 8, KindAuxin }, { "fxrtn", 8, KindFxReturn },
    { "bus", 16, KindBus },    { "mtx", 6, KindMatrix },
};

inline constexpr int stripFamilyCount = (int) std::size (stripFamilies);
