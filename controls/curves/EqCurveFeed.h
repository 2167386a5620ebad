// Feeds an equaliser curve from a strip's model values, as every owner of a curve does
// after a change of a band, the low cut, the equaliser switch or the selected strip.
#pragma once

class CeqCurve;
class Cchannel;

/** The curve mode of a strip: `eq/on` plus, on input channels, 2 x `preamp/hpon`. */
int eqCurveModeOf (const Cchannel& strip);

/** Designs the strip's bands (up to `bandLimit` of them; the mixer-strip thumbnail shows
    four), flattens the sections past them, designs the low cut on input channels and sets
    the curve mode. Reads the model only; the caller repaints. */
void feedEqCurve (CeqCurve& curve, const Cchannel& strip, int bandLimit = 6);
