// Evaluates |H(e^jw)|^2 of each section directly from its coefficients; the cascade is the
// product, turned into decibels once.
#include "model/dsp/CascadeResponse.h"

#include "model/dsp/BiquadDesign.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double twoPi = 6.2831854820251465; // single precision, as the console computes it
constexpr double tenOverLn10Twice = 8.685889638; // 20 / ln 10
constexpr double smallestPower = 1e-20; // -400 in half-dB units
constexpr double largestPower = 1e20;   // +400
} // namespace

float cascadeResponse (const BiquadCoeffs* sections, int count, float freqHz)
{
    if (sections == nullptr || count <= 0)
        return 0.0f;

    const double w = freqHz * twoPi / filterSampleRate;
    const double c = std::cos (w), s = std::sin (w);
    const double c2 = 1.0 - 2.0 * s * s, s2 = 2.0 * c * s;

    double power = 1.0;
    for (int i = 0; i < count; ++i)
    {
        const auto& q = sections[i];
        const double numRe = q.b0 + q.b1 * c + q.b2 * c2;
        const double numIm = -(q.b1 * s + q.b2 * s2);
        const double denRe = 1.0 - q.minusA1 * c - q.minusA2 * c2;
        const double denIm = q.minusA1 * s + q.minusA2 * s2;
        const double denominator = denRe * denRe + denIm * denIm;
        power *= (numRe * numRe + numIm * numIm) / std::max (denominator, smallestPower);
    }
    if (! (power >= smallestPower)) // also catches a NaN
        power = smallestPower;
    power = std::min (power, largestPower);
    return (float) (tenOverLn10Twice * std::log (power));
}

float frequencyToPosition (float freqHz)
{
    const double f = std::max ((double) freqHz, 0.00001);
    return (float) (std::log (f / 20.0) / std::log (1000.0));
}

float columnFrequency (int x, int width)
{
    const double position = width > 0 ? std::min (1.0, (double) x / width) : 0.0;
    return (float) (20.0 * std::pow (1000.0, position));
}
