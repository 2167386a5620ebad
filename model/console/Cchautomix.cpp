/*
 * Creates an input channel's automix group choice, with three items for strips 0-7 and one for the
 * rest, and its weight of -12 to +12 dB.
 */
#include "model/console/Cchautomix.h"

#include "model/core/Cparam.h"
#include "model/console/StripItemTexts.h"

Cchautomix::Cchautomix (int i)
    : Cnode ("automix", KindChAutomix, i)
{
    group = add (new Cparam ("group", i, i < 8 ? 3 : 1, gAutomixGroupItems));
    weight = add (new Cparam ("weight", i, -12.0f, 12.0f, 49, "%+5.1f", UnitDb));
}
