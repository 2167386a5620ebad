#include "model/console/Cinshelper.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchinsert.h"
#include "model/core/Cparam.h"
#include "model/console/InsertSlotNames.h"

namespace
{
struct UpdatingScope
{
    explicit UpdatingScope (bool& f) : flag (f) { flag = true; }
    ~UpdatingScope() { flag = false; }
    bool& flag;
};
} // namespace

Cinshelper::Cinshelper()
    : Cnode ("-insert", KindGroup, 0)
{
    for (int s = 0; s < slotCount; ++s)
    {
        slots[s] = add (new Cparam (gInsertSlotNames[s], s, 0, 56));
        insertSlotOwners[s] = -1;
    }
}

int Cinshelper::slotOwner (int slot) const
{
    std::lock_guard<std::recursive_mutex> lock (bookLock);
    return slot >= 0 && slot < slotCount ? insertSlotOwners[slot] : -1;
}

Cchinsert* Cinshelper::insertOfStrip (int strip) const
{
    if (stripArray == nullptr || strip < 0 || strip >= StripIndex::count || stripArray[strip] == nullptr)
        return nullptr;
    return stripArray[strip]->insert;
}

void Cinshelper::setSlot (int slot, int value) { slots[slot]->setValue (value); }

void Cinshelper::setSelection (Cchinsert& insert, int sel)
{
    insert.sel->setValue (sel);
    insert.bookedSlot = insert.sel->getValue();
}

void Cinshelper::childChanged (int slot)
{
    std::lock_guard<std::recursive_mutex> lock (bookLock);
    if (updating || slot < 0 || slot >= slotCount)
        return;

    UpdatingScope scope (updating);
    rebook (slot, slots[slot]->getValue());
}

void Cinshelper::stripSelected (Cchinsert& insert)
{
    std::lock_guard<std::recursive_mutex> lock (bookLock);
    // Read under the lock: another thread may have changed the choice since it was stored.
    const int chosen = insert.sel->getValue();
    if (chosen == insert.bookedSlot)
        return;

    if (updating)
    {
        // The book itself is setting this strip's choice.
        insert.bookedSlot = chosen;
        return;
    }

    UpdatingScope scope (updating);
    const int strip = insert.getIndex();
    const int number = Cchinsert::slotNumberOfStrip (strip);

    if (number == 0 || insertOfStrip (strip) != &insert)
    {
        insert.bookedSlot = chosen;
        return;
    }

    if (chosen >= 1 && chosen <= slotCount)
    {
        setSlot (chosen - 1, number);
        rebook (chosen - 1, number);
    }
    else
    {
        for (int s = 0; s < slotCount; ++s)
        {
            if (insertSlotOwners[s] == strip)
            {
                insertSlotOwners[s] = -1;
                setSlot (s, 0);
            }
        }
    }

    insert.bookedSlot = insert.sel->getValue();
}

void Cinshelper::detach (int strip, int slot)
{
    // The strip loses the slot (and main stereo the slot's partner); when its insert still
    // names the slot, the insert is switched off: its effect is gone. The choice is cleared
    // before the switch, so no hook sees a choice whose slot is already taken.
    insertSlotOwners[slot] = -1;
    const int partner = partnerOf (slot);
    if (strip == StripIndex::mainSt && insertSlotOwners[partner] == strip)
    {
        insertSlotOwners[partner] = -1;
        setSlot (partner, 0);
    }

    if (auto* insert = insertOfStrip (strip))
    {
        const int sel = insert->sel->getValue();
        if (sel == slot + 1 || (strip == StripIndex::mainSt && sel == partner + 1))
        {
            setSelection (*insert, 0);
            insert->on->setValue (0);
        }
    }
}

void Cinshelper::rebook (int slot, int value)
{
    const int strip = Cchinsert::stripOfSlotNumber (value);
    const int partner = partnerOf (slot);
    const bool mainSt = strip == StripIndex::mainSt;

    // 1. Whoever held the slot before loses it.
    const int previous = insertSlotOwners[slot];
    if (previous >= 0 && previous != strip)
        detach (previous, slot);

    if (strip < 0)
    {
        insertSlotOwners[slot] = -1;
        return;
    }

    // 2. The strip leaves every other slot it held (main stereo keeps this slot's partner).
    for (int s = 0; s < slotCount; ++s)
    {
        if (s == slot || (mainSt && s == partner))
            continue;
        if (insertSlotOwners[s] == strip || slots[s]->getValue() == value)
        {
            insertSlotOwners[s] = -1;
            setSlot (s, 0);
        }
    }

    // 3. Main stereo takes the pair.
    if (mainSt)
    {
        const int partnerHolder = insertSlotOwners[partner];
        if (partnerHolder >= 0 && partnerHolder != strip)
            detach (partnerHolder, partner);
        setSlot (partner, value);
        insertSlotOwners[partner] = strip;
    }

    insertSlotOwners[slot] = strip;

    // 4. The strip names its slot. Moved by the book from another slot, its insert goes
    //    off, as it does whenever a strip loses the slot it was using.
    auto* insert = insertOfStrip (strip);
    if (insert == nullptr)
        return;

    const int sel = insert->sel->getValue();
    const bool namesThisSlot = sel == slot + 1 || (mainSt && sel == partner + 1);
    if (! namesThisSlot)
    {
        setSelection (*insert, slot + 1);
        if (sel != 0)
            insert->on->setValue (0);
    }
    else
    {
        insert->bookedSlot = sel;
    }
}
