/*
 * Builds the "ch", "fx" and "r" groups of 100 records each, storing record k of kind n at index
 * n*100 + k - 1. slot() checks both ranges, so slot(1, 0) is index 100, effect record "001".
 */
#include "model/show/Clibs.h"

#include "model/show/Clibpreset.h"

Clibs::Clibs()
    : Cnode ("-libs", KindLibs, 0)
{
    static const char* const kindNames[3] = { "ch", "fx", "r" };
    for (int kind = 0; kind < 3; ++kind)
    {
        auto* group = add (new Cnode (kindNames[kind], KindLibs, 0));
        for (int k = 1; k <= slotsPerKind; ++k)
            slots[kind * slotsPerKind + k - 1] = group->add (new Clibpreset (k, "", kind));
    }
}

Clibpreset* Clibs::slot (int kind, int slotIndex) const noexcept
{
    if (kind < 0 || kind > 2 || slotIndex < 0 || slotIndex >= slotsPerKind)
        return nullptr;
    return slots[kind * slotsPerKind + slotIndex];
}
