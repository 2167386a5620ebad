// Reads type, frequency, gain and Q of each band as engineering values.
#include "controls/curves/EqCurveFeed.h"

#include "controls/curves/CeqCurve.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/core/Cparam.h"

#include <algorithm>

namespace
{
// Only strips before the first aux input that have a preamp with a high-pass parameter have a low
// cut.
bool hasLowCut (const Cchannel& strip)
{
    return strip.getIndex() < StripIndex::firstAuxin && strip.preamp != nullptr && strip.preamp->hpf != nullptr;
}
} // namespace

int eqCurveModeOf (const Cchannel& strip)
{
    // The equaliser switch and twice the low-cut switch add up, so eq/on 1 and hpon 1 give mode 3.
    int mode = strip.eq != nullptr && strip.eq->on != nullptr ? strip.eq->on->getValue() : 0;
    if (hasLowCut (strip) && strip.preamp->hpon != nullptr)
        mode += 2 * strip.preamp->hpon->getValue();
    return mode;
}

void feedEqCurve (CeqCurve& curve, const Cchannel& strip, int bandLimit)
{
    // The band count is capped by bandLimit and held to 0..6: bandCount 6 with a limit of 4 gives
    // 4 bands, and no equaliser gives none.
    const int bands = strip.eq != nullptr ? std::clamp (std::min (strip.eq->bandCount, bandLimit), 0, 6) : 0;
    const bool lowCut = hasLowCut (strip);
    // On a low-cut strip, the sections from 4 up that lie past the bands are not flattened here.
    for (int b = 0; b < CeqCurve::sectionCount; ++b)
    {
        if (b < bands)
        {
            const auto* band = strip.eq->bands[b];
            curve.setBand (strip.getIndex(), b, band->type->getValue(), band->f->toFloat(), band->g->toFloat(),
                           band->q->toFloat());
        }
        else if (! (lowCut && b >= 4))
            curve.clearSection (b);
    }
    if (lowCut)
        curve.setLowCut (strip.preamp->hpf->toFloat());
    // The mode is set after every section has been designed.
    curve.setCurveMode (eqCurveModeOf (strip));
}
