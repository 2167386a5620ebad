// The desk's meter routes (see StripMeterRoutes.h).
#include "surface/StripMeterRoutes.h"

#include "controls/meters/MeterBankWords.h"
#include "controls/meters/gMeter.h"
#include "controls/sliders/mFader.h"

// Each route maps `values` consecutive words, starting at the first value of a bank, onto
// consecutive strips starting at the first strip. For example, bank 5 values 16 to 23 go to strips
// 72 to 79. The main stereo pair is two routes onto strip 70, one per fader bar. On bank 16,
// dynamics values 64 to 87 go to strips 48 to 71.
const StripMeterRoute StripMeterRoutes[stripMeterRouteCount] = {
    // bank, first value, values, first strip, meter
    { 0, 0, 70, 0, StripMeter::faderBar0 },          // strip levels 0..69
    { 5, 16, 8, 72, StripMeter::faderBar0 },         // DCA groups 1-8
    { 5, 24, 1, 70, StripMeter::faderBar0 },         // main stereo, left
    { 5, 25, 1, 70, StripMeter::faderBar1 },         // main stereo, right
    { 2, 24, 1, 71, StripMeter::faderBar0 },         // mono/centre
    { 16, 0, 32, 0, StripMeter::gateReduction },     // gates of channels 1-32
    { 16, 32, 32, 0, StripMeter::dynReduction },     // dynamics of channels 1-32
    { 16, 64, 24, 48, StripMeter::dynReduction },    // dynamics of buses, matrices, mains
    { 16, 88, 8, 0, StripMeter::automixReduction },  // automix of channels 1-8
};

// A linear scan of the fixed table; callers can use it to skip meter banks that no desk route
// names.
bool deskReadsMeterBank (int bank) noexcept
{
    for (const auto& route : StripMeterRoutes)
        if (route.bank == bank)
            return true;
    return false;
}

// Routes for other banks are skipped. When a target lookup gives null for a strip, that value is
// dropped and the rest still go through.
void feedStripMeters (const MeterBankWords& words, std::span<const StripMeterRoute> routes, int bank, StripMeterTargets& targets)
{
    for (const auto& route : routes)
    {
        if (route.bank != bank)
            continue;
        for (int i = 0; i < route.valueCount; ++i)
        {
            const int value = route.firstValue + i;
            const int s = route.firstStrip + i;
            switch (route.meter)
            {
                case StripMeter::faderBar0:
                case StripMeter::faderBar1:
                    if (auto* fader = targets.faderOf (s))
                        fader->setLevel (words.level (bank, value), route.meter == StripMeter::faderBar1 ? 1 : 0);
                    break;
                case StripMeter::gateReduction:
                    // Gate and dynamics reduction are read as signed half-words, while automix
                    // below is read as an unsigned half-word and goes to the fader's gain
                    // reduction rather than to a meter.
                    if (auto* meter = targets.gateMeterOf (s))
                        meter->setLevelFromSample (words.signedHalfWord (bank, value));
                    break;
                case StripMeter::dynReduction:
                    if (auto* meter = targets.dynMeterOf (s))
                        meter->setLevelFromSample (words.signedHalfWord (bank, value));
                    break;
                case StripMeter::automixReduction:
                    if (auto* fader = targets.faderOf (s))
                        fader->setGainReduction (words.halfWord (bank, value));
                    break;
            }
        }
    }
}
