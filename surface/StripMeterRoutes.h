// Which values of which meter bank drive which meter of the desk's strips, as data: a run of
// consecutive bank values feeds the same meter of consecutive strips.
#pragma once

#include <span>

class gMeter;
class mFader;
class MeterBankWords;

enum class StripMeter
{
    faderBar0,        // the channel strip fader's level bar (left)
    faderBar1,        // its right bar (the main stereo strip)
    gateReduction,    // the mixer strip's gate meter (16-bit values)
    dynReduction,     // the mixer strip's dynamics meter (16-bit values)
    automixReduction, // the channel strip fader's gain-reduction bar (1/256 dB words)
};

struct StripMeterRoute
{
    int bank;
    int firstValue;
    int valueCount;
    int firstStrip;
    StripMeter meter;
};

inline constexpr int stripMeterRouteCount = 9;
extern const StripMeterRoute StripMeterRoutes[stripMeterRouteCount];

/** True when the desk reads bank `bank` at all. */
bool deskReadsMeterBank (int bank) noexcept;

/** The meters of the strips a page shows, by desk strip; null where the page shows none. */
struct StripMeterTargets
{
    virtual ~StripMeterTargets() = default;
    virtual mFader* faderOf (int strip) = 0;
    virtual gMeter* gateMeterOf (int /*strip*/) { return nullptr; }
    virtual gMeter* dynMeterOf (int /*strip*/) { return nullptr; }
};

/** Hands the latest values of meter bank `bank` to the meters the routes name. */
void feedStripMeters (const MeterBankWords& words, std::span<const StripMeterRoute> routes, int bank, StripMeterTargets& targets);
