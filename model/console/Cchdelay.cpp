/*
 * Creates a channel's delay switch and its delay time, 0.3 to 500 ms.
 */
#include "model/console/Cchdelay.h"

#include "model/core/Cparam.h"
#include "model/console/StripItemTexts.h"

Cchdelay::Cchdelay (int i)
    : Cnode ("delay", KindChDelay, i)
{
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    time = add (new Cparam ("time", i, 0.3f, 500.0f, 4998, "%5.1f", UnitMs));
}
