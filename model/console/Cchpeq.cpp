#include "model/console/Cchpeq.h"

#include "model/console/Cchannel.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/console/StripItemTexts.h"
#include "model/seams/SurfaceFeedback.h"

#include <algorithm>

Cpeqband::Cpeqband (int b, int i, bool isCrossover)
    : Cnode ("%d", b + 1, KindEqBand, i), band (b), crossover (isCrossover)
{
    type = add (new Cparam ("type", i, isCrossover ? 14 : 6, gEqBandTypeItems));
    f = add (new Cparam ("f", i, 20.0f, 20000.0f, -201, "%k1f", UnitHz));
    g = add (new Cparam ("g", i, -15.0f, 15.0f, 121, "%+5.2f", UnitDb));
    // Index 0 is the widest setting, Q 10.
    q = add (new Cparam ("q", i, 10.0f, 0.3f, -72, "%3.1f", UnitNone));
}

void Cpeqband::changed()
{
    auto& surface = getSurfaceFeedback();
    if (! surface.isEnabled() || surface.encoderMode() != 4)
        return;

    auto* strip = parent != nullptr ? Cchannel::ofSection (parent) : nullptr;
    auto* root = strip != nullptr ? strip->getRoot() : nullptr;
    if (root == nullptr || root->selectedStrip() != index)
        return;

    // The surface has eight strips: two per band, so the four bands of the inputs fit,
    // while the six-band strips show their outer and middle bands 1, 3, 4 and 6.
    int firstSurfaceStrip = -1;
    if (index < StripIndex::firstFxReturn)
    {
        if (band < 4)
            firstSurfaceStrip = 2 * band;
    }
    else if (index >= StripIndex::firstBus)
    {
        static constexpr int stripOfWideBand[6] = { 0, -1, 2, 4, -1, 6 };
        firstSurfaceStrip = stripOfWideBand[band];
    }

    if (firstSurfaceStrip >= 0)
    {
        surface.showEqBand (firstSurfaceStrip, this);
        surface.showEqBand (firstSurfaceStrip + 1, this);
    }
}

Cchpeq::Cchpeq (int count, int i)
    : Cnode ("eq", KindChEq, i), bandCount (std::clamp (count, 0, 6))
{
    on = add (new Cparam ("on", i, 2, gOffOnItems));
    // The outer bands of the matrices and the main buses can be crossover filters.
    const bool crossoverStrip = i >= StripIndex::firstMatrix;
    for (int b = 0; b < bandCount; ++b)
        bands[b] = add (new Cpeqband (b, i, crossoverStrip && (b == 0 || b == 5)));
}

void Cchpeq::changed()
{
    for (int b = 0; b < bandCount; ++b)
        bands[b]->changed();

    auto& surface = getSurfaceFeedback();
    if (surface.isEnabled() && surface.encoderMode() == 4 && ! surface.isEffectOnFaders())
        surface.showEqOn (index, on->getValue() == 1);
}
