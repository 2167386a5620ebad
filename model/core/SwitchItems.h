// The texts of a plain on/off switch of the console's tree, one table for every node that has
// one, and the switch itself. Parameters keep a pointer to their item texts, so the table lives
// for the whole program.
#pragma once

#include "model/core/Cnode.h"
#include "model/core/Cparam.h"

namespace SwitchItems
{
inline const char* const offOn[] = { "OFF", "ON" };

/** Adds the on/off switch `name` (at `index` of the parent's record) to `parent`. */
inline Cparam* onOff (Cnode& parent, const char* name, int index = 0)
{
    return parent.add (new Cparam (name, index, 2, offOn));
}
} // namespace SwitchItems
