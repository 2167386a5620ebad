/*
 * Builds the gate and dyn sections of a strip, each with its own side-chain key filter child. A
 * filter's node index is 256 times its owner code plus the strip index, so the gate and dyn
 * filters of one strip never share an index. Key sources are locked parameters. Matrices and the
 * main buses get no dyn key source.
 */
#include "model/console/Cchdynamics.h"

#include "model/console/Cchannel.h"
#include "model/core/Cparam.h"
#include "model/console/StripItemTexts.h"

// Example: strip 5 gives index 5 to the gate's filter and 261 to the dyn's.
Cscfilter::Cscfilter (int i, int owner)
    : Cnode ("filter", KindChFilter, 256 * owner + i)
{
    setNotifyTransparent();
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    type = add (new Cparam ("type", i, 9, gKeyFilterTypeItems));
    f = add (new Cparam ("f", i, 20.0f, 20000.0f, -201, "%k1f", UnitHz));
}

Cchgate::Cchgate (int i)
    : Cnode ("gate", KindChGate, i)
{
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    mode = add (new Cparam ("mode", i, 5, gGateModeItems));
    thr = add (new Cparam ("thr", i, -80.0f, 0.0f, 161, "%.1f", UnitDb));
    range = add (new Cparam ("range", i, 3.0f, 60.0f, 58, "%.1f", UnitDb));
    attack = add (new Cparam ("attack", i, 0.0f, 120.0f, 121, "%.0f", UnitMs));
    hold = add (new Cparam ("hold", i, 0.02f, 2000.0f, -101, "%4.2f", UnitMs));
    release = add (new Cparam ("release", i, 5.0f, 4000.0f, -101, "%4.0f", UnitMs));
    keysrc = add (new Cparam ("keysrc", i, 0, 64));
    keysrc->lock();
    filter = add (new Cscfilter (i, 0));
}

Cchcomp::Cchcomp (int i)
    : Cnode ("dyn", KindChDyn, i)
{
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    mode = add (new Cparam ("mode", i, 2, gDynModeItems));
    det = add (new Cparam ("det", i, 2, gDynDetectorItems));
    env = add (new Cparam ("env", i, 2, gDynEnvelopeItems));
    thr = add (new Cparam ("thr", i, -60.0f, 0.0f, 121, "%.1f", UnitDb));
    ratio = add (new Cparam ("ratio", i, 12, gDynRatioItems));
    knee = add (new Cparam ("knee", i, 0.0f, 5.0f, 6, "%1f", UnitNone));
    mgain = add (new Cparam ("mgain", i, 0.0f, 24.0f, 49, "%4.2f", UnitDb));
    attack = add (new Cparam ("attack", i, 0.0f, 120.0f, 121, "%.0f", UnitMs));
    hold = add (new Cparam ("hold", i, 0.02f, 2000.0f, -101, "%4.2f", UnitMs));
    release = add (new Cparam ("release", i, 5.0f, 4000.0f, -101, "%4.0f", UnitMs));
    pos = add (new Cparam ("pos", i, 2, gPrePostItems));
    // Strips 64-71, the matrices and main buses, have no key source, so keysrc stays null for
    // them.
    if (i < StripIndex::firstMatrix)
    {
        keysrc = add (new Cparam ("keysrc", i, 0, 64));
        keysrc->lock();
    }
    mix = add (new Cparam ("mix", i, 0.0f, 100.0f, 21, "%.0f", UnitPercent));
    autoTime = add (new Cparam ("auto", i, 2, gOffOnItems));
    filter = add (new Cscfilter (i, 1));
}
