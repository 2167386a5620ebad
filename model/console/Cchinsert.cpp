#include "model/console/Cchinsert.h"

#include "model/console/Cchannel.h"
#include "model/console/Cinshelper.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/console/StripItemTexts.h"

Cchinsert::Cchinsert (int i)
    : Cnode ("insert", KindChInsert, i)
{
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    pos = add (new Cparam ("pos", i, 2, gPrePostItems));
    sel = add (new Cparam ("sel", i, 23, gInsertSelectItems));
    sel->lock();
}

void Cchinsert::changed()
{
    auto* strip = Cchannel::ofSection (this);
    auto* root = strip != nullptr ? strip->getRoot() : nullptr;
    if (root == nullptr || root->insert == nullptr)
    {
        bookedSlot = sel->getValue();
        return;
    }

    // The book compares the choice with the slot this strip booked: "on" and "pos" leave
    // it alone, so switching the insert off while the book is moving a slot re-books nothing.
    root->insert->stripSelected (*this);
}

int Cchinsert::slotNumberOfStrip (int stripIndex) noexcept
{
    if (stripIndex >= 0 && stripIndex < StripIndex::firstAuxin)
        return stripIndex + 1;
    if (stripIndex >= StripIndex::firstBus && stripIndex < StripIndex::count)
        return stripIndex - 15;
    return 0;
}

int Cchinsert::stripOfSlotNumber (int number) noexcept
{
    if (number >= 1 && number <= 32)
        return number - 1;
    if (number >= 33 && number <= 56)
        return number + 15;
    return -1;
}
