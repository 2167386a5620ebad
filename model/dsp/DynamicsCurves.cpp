// The transfer curves. The compressor's knee is a quadratic in steps of 6 dB from the
// threshold that meets the straight part at both ends of the knee.
#include "model/dsp/DynamicsCurves.h"

#include <algorithm>

namespace
{
constexpr float ratios[] = { 1.1f, 1.3f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 7.0f, 10.0f, 20.0f, 100.0f };
constexpr int ratioCount = (int) (sizeof (ratios) / sizeof (ratios[0]));
} // namespace

float compRatio (int ratioIndex)
{
    return ratios[std::clamp (ratioIndex, 0, ratioCount - 1)];
}

float gateGainDb (int mode, float thresholdDb, float rangeDb, float x)
{
    const bool duck = mode == GateDuck;
    const float below = duck ? 0.0f : -rangeDb; // gain under the threshold
    const float above = duck ? -rangeDb : 0.0f;
    if (x >= thresholdDb)
        return above;

    const float slope = mode >= GateExp2 && mode <= GateExp4 ? (float) (mode - GateExp2 + 1) : 0.0f;
    if (slope == 0.0f)
        return below;
    return std::max (below, (x - thresholdDb) * slope);
}

CompCurveShape::CompCurveShape (int mode, float thresholdDb, int ratioIndex, float knee)
{
    const bool expander = mode == 1;
    const float d = expander ? -1.0f : 1.0f;
    const float r = compRatio (ratioIndex);
    a = -thresholdDb * d * 0.16666667f;
    b = -0.3f * knee;
    c = knee > 0.1f ? -1.0f / (1.2f * knee) : 1.0f;
    k6 = 0.6f * knee;
    q = expander ? 1.0f - r : 1.0f / r - 1.0f;
    u = -0.1660964f * d;
}

float CompCurveShape::gainDb (float x) const
{
    // z: the distance from the threshold in steps of 6 dB, positive where nothing is applied.
    const float z = u * x - a;
    if (z >= k6)
        return 0.0f;
    const float y = z < -k6 ? z : 0.5f * (c * z * z + z + b);
    return -6.020599842071533f * q * y;
}
