// A strip's insert point: on, position and the insert slot it uses. The slot is booked
// in the editor's insert-slot book ("-insert", Cinshelper), which keeps every slot on at
// most one strip.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cchinsert : public Cnode
{
public:
    explicit Cchinsert (int stripIndex);

    Cparam* on = nullptr;
    Cparam* pos = nullptr;
    /** 0 off, 1-22 the slots "FX1L" .. "AUX6". */
    Cparam* sel = nullptr;

    /** The sel value whose slot this strip last booked (guarded by the book's lock). */
    int bookedSlot = 0;

    void changed() override;

    /** The number a slot of the book holds for a strip: 1-32 inputs, 33-56 the others. */
    static int slotNumberOfStrip (int stripIndex) noexcept;
    /** The strip of a slot number 1-56, -1 for 0 or anything out of range. */
    static int stripOfSlotNumber (int number) noexcept;
};
