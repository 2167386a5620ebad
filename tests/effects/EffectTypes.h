// Effect types of the catalogue that several effect tests name, and where a slot's type list
// shows one.
#pragma once

#include "model/fx/FxCatalogue.h"

inline constexpr int sheetSpace = 4, retroStudio = 8, stereoEcho = 20, dualBandEq = 24;

/** The position of `type` in the type list of effect slot `slot`; -1 where the slot has none. */
inline int positionOf (int slot, int type)
{
    for (int position = 0; position < fxUnitTypeCount (slot); ++position)
        if (fxUnitTypeAt (slot, position) == type)
            return position;
    return -1;
}
