// The editor's book of the 22 insert slots ("-insert"): which strip uses each slot. It
// keeps every strip on at most one slot and every slot on at most one strip (the main
// stereo strip takes a left/right pair), whether a slot or a strip's insert choice changed.
#pragma once

#include "model/core/Cnode.h"

#include <mutex>

class Cchannel;
class Cchinsert;
class Cparam;

class Cinshelper : public Cnode
{
public:
    static constexpr int slotCount = 22;

    Cinshelper();

    /** A slot's value: 0 free, else the number of the strip using it (Cchinsert::slotNumberOfStrip). */
    Cparam* slots[slotCount] {};

    /** The strips whose inserts the book serves (the root's array of 72). */
    void attachStrips (Cchannel* const* strips) noexcept { stripArray = strips; }

    /** The strip index a slot was last given to, -1 when free. */
    int slotOwner (int slot) const;

    /** A slot's value changed (from anywhere but the book itself). */
    void childChanged (int slot) override;

    /** A strip's insert changed: books its slot when its choice differs from what it booked. */
    void stripSelected (Cchinsert& insert);

    static int partnerOf (int slot) noexcept { return slot ^ 1; }

private:
    Cchinsert* insertOfStrip (int strip) const;
    void rebook (int slot, int value);
    void detach (int strip, int slot);
    void setSlot (int slot, int value);
    static void setSelection (Cchinsert& insert, int sel);

    Cchannel* const* stripArray = nullptr;
    int insertSlotOwners[slotCount];

    // The book changes several nodes per update, and every change comes back here through
    // the changed hooks: while it is updating, those echoes are its own and are ignored.
    mutable std::recursive_mutex bookLock;
    bool updating = false;
};
