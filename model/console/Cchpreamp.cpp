/*
 * Builds a strip's trim, polarity and, on the 32 input channels, high-pass parameters. On change,
 * for strips below 40, it looks up the head amplifier behind the strip's configured source. If the
 * surface has a local tree and the remote is on, it shows that amplifier's gain and phantom state.
 * Without an amplifier it shows the strip's trim and an unlit switch instead.
 */
#include "model/console/Cchpreamp.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/seams/HeadampControls.h"
#include "model/console/StripItemTexts.h"
#include "model/seams/SurfaceFeedback.h"

Cchpreamp::Cchpreamp (int i)
    : Cnode ("preamp", KindChPreamp, i)
{
    if (i < StripIndex::firstFxReturn)
        trim = add (new Cparam ("trim", i, -18.0f, 18.0f, 145, "%+.1f", UnitDb));
    invert = add (new Cparam ("invert", i, 2, gOffOnItems));
    if (i < StripIndex::firstAuxin)
    {
        hpon = add (new Cparam ("hpon", i, 2, gOffOnItems));
        hpslope = add (new Cparam ("hpslope", i, 3, gHighPassSlopeItems));
        hpf = add (new Cparam ("hpf", i, 20.0f, 400.0f, -101, "%3f", UnitHz));
    }
}

void Cchpreamp::changed()
{
    if (index >= StripIndex::firstFxReturn)
        return;

    auto* strip = Cchannel::ofSection (this);
    // A source of 0 gives input -1; the other sources are 1-based, so source 1 is input 0.
    int input = -1;
    if (strip != nullptr && strip->config != nullptr && strip->config->source != nullptr)
        input = strip->config->source->getValue() - 1;

    HeadampControls headamp;
    // This lookup runs before the surface check below, so it happens even when nothing is drawn.
    const bool hasHeadamp = findHeadampControls (Croot::rootOf (this), input, headamp);

    auto& surface = getSurfaceFeedback();
    if (! surface.hasLocalTree() || ! Croot::remoteOnFor (this))
        return;

    // A found head amplifier replaces the trim on the surface.
    if (hasHeadamp)
    {
        surface.showGain (index, headamp.gain);
        surface.showPhantom (index, headamp.phantom != nullptr && headamp.phantom->getValue() == 1);
        return;
    }

    // Only strips below 40 reach this line, and all of them were given a trim.
    surface.showTrim (index, trim);
    // Without a head amplifier there is no phantom power to show on the switch row.
    if (! surface.isEffectOnFaders() && surface.encoderMode() == 0 && surface.stripOfChannel (index) >= 0)
        surface.showSwitch (index, false);
}
