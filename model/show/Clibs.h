// "-libs": the slot records of the three libraries, 100 channel, 100 effect and 100
// routing presets, reached by kind and slot through the slot array.
#pragma once

#include "model/core/Cnode.h"

class Clibpreset;

class Clibs : public Cnode
{
public:
    static constexpr int slotsPerKind = 100;

    Clibs();

    /** Channel slots first, then effect slots, then routing slots. */
    Clibpreset* slots[3 * slotsPerKind] {};

    /** Slot 0..99 of kind 0..2, null outside. */
    Clibpreset* slot (int kind, int slotIndex) const noexcept;
};
