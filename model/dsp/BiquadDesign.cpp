// The bilinear designs. K = tan(pi f / fs) is the pre-warped frequency; the shelves use
// V = 10^(g/20) for a boost and W = 10^(-g/20) for a cut so that a cut mirrors a boost.
#include "model/dsp/BiquadDesign.h"

#include "model/dsp/CrossoverSlopes.h"

#include <algorithm>
#include <cmath>

namespace
{
// pi / 96000 and sqrt 2 as the console computes them, in single precision.
constexpr double piOverRate = 3.2724925404181704e-05;
constexpr double sqrt2 = 1.4142135381698608;
constexpr double dbToLog = 0.115129254758358; // ln 10 / 20

// Inputs outside these limits cannot be drawn: a frequency at or above half the sample rate
// folds the tangent over, a zero frequency or Q divides by zero.
constexpr float minFrequency = 1.0f;
constexpr float maxFrequency = 45600.0f;
constexpr float gainLimit = 60.0f;
constexpr float minQ = 0.05f;
constexpr float maxQ = 100.0f;

struct DesignInputs
{
    double K;    // pre-warped frequency
    double V;    // linear gain; the gain limit keeps it above 0
    double W;    // linear inverse gain, single precision
    double Q;
};

DesignInputs inputsFor (float freqHz, float gainDb, float q)
{
    const float f = std::clamp (freqHz, minFrequency, maxFrequency);
    const float g = std::clamp (gainDb, -gainLimit, gainLimit);
    DesignInputs in {};
    in.K = std::tan (f * piOverRate);
    in.V = std::exp (g * dbToLog);
    in.W = std::exp ((float) (-g * (float) dbToLog));
    in.Q = std::clamp (q, minQ, maxQ);
    return in;
}

// Sets the section from un-normalised coefficients, dividing by a0.
void setNormalised (BiquadCoeffs& out, double b0, double b1, double b2, double a0, double a1, double a2)
{
    out.b0 = b0 / a0;
    out.b1 = b1 / a0;
    out.b2 = b2 / a0;
    out.minusA1 = -a1 / a0;
    out.minusA2 = -a2 / a0;
}

// Second-order denominator 1 + K/Q + K^2 with its two other terms.
void setSecondOrder (BiquadCoeffs& out, double b0, double b1, double b2, double K, double kOverQ)
{
    setNormalised (out, b0, b1, b2, 1.0 + kOverQ + K * K, 2.0 * (K * K - 1.0), 1.0 - kOverQ + K * K);
}

void highPass2 (BiquadCoeffs& out, double K, double kOverQ)
{
    setSecondOrder (out, 1.0, -2.0, 1.0, K, kOverQ);
}

void lowPass2 (BiquadCoeffs& out, double K, double kOverQ)
{
    const double k2 = K * K;
    setSecondOrder (out, k2, 2.0 * k2, k2, K, kOverQ);
}

void lowShelf (BiquadCoeffs& out, const DesignInputs& in)
{
    const double K = in.K, k2 = K * K;
    if (in.V >= 1.0)
    {
        const double rootV = sqrt2 * std::sqrt (in.V) * K;
        setNormalised (out, 1.0 + rootV + in.V * k2, 2.0 * (in.V * k2 - 1.0), 1.0 - rootV + in.V * k2,
                       1.0 + sqrt2 * K + k2, 2.0 * (k2 - 1.0), 1.0 - sqrt2 * K + k2);
        return;
    }
    const double rootW = sqrt2 * std::sqrt (in.W) * K;
    setNormalised (out, 1.0 + sqrt2 * K + k2, 2.0 * (k2 - 1.0), 1.0 - sqrt2 * K + k2,
                   1.0 + rootW + in.W * k2, 2.0 * (in.W * k2 - 1.0), 1.0 - rootW + in.W * k2);
}

void highShelf (BiquadCoeffs& out, const DesignInputs& in)
{
    const double K = in.K, k2 = K * K;
    if (in.V >= 1.0)
    {
        const double rootV = sqrt2 * std::sqrt (in.V) * K;
        setNormalised (out, in.V + rootV + k2, 2.0 * (k2 - in.V), in.V - rootV + k2,
                       1.0 + sqrt2 * K + k2, 2.0 * (k2 - 1.0), 1.0 - sqrt2 * K + k2);
        return;
    }
    const double rootW = sqrt2 * std::sqrt (in.W) * K;
    setNormalised (out, 1.0 + sqrt2 * K + k2, 2.0 * (k2 - 1.0), 1.0 - sqrt2 * K + k2,
                   in.W + rootW + k2, 2.0 * (k2 - in.W), in.W - rootW + k2);
}

// k is the denominator's width term; the numerator's is k V, so the centre gain is V.
void peak (BiquadCoeffs& out, double K, double k, double V)
{
    const double k2 = K * K;
    setNormalised (out, 1.0 + k * V + k2, 2.0 * (k2 - 1.0), 1.0 - k * V + k2,
                   1.0 + k + k2, 2.0 * (k2 - 1.0), 1.0 - k + k2);
}

void firstOrder (BiquadCoeffs& out, double K, bool lowPass)
{
    if (lowPass)
        setNormalised (out, K, K, 0.0, K + 1.0, K - 1.0, 0.0);
    else
        setNormalised (out, 1.0, -1.0, 0.0, K + 1.0, K - 1.0, 0.0);
}

void bandPass (BiquadCoeffs& out, double K, double kOverQ)
{
    setSecondOrder (out, kOverQ, 0.0, -kOverQ, K, kOverQ);
}

void designSection (BiquadCoeffs& out, const CrossoverSection& section, float freqHz, bool lowPass)
{
    const auto f = (float) (freqHz * section.frequencyFactor);
    const float q = lowPass ? section.lowPassQ : section.highPassQ;
    switch (section.stage)
    {
        case CrossoverStage::firstOrder:
            designBiquad (out, lowPass ? DesignLowPass1 : DesignHighPass1, f, 0.0f, 0.0f);
            break;
        case CrossoverStage::secondOrder:
            designBiquad (out, lowPass ? DesignLowPassQ : DesignHighPassQ, f, 0.0f, q);
            break;
        case CrossoverStage::unity:
            out = BiquadCoeffs::unity();
            break;
    }
}
} // namespace

void designBiquad (BiquadCoeffs& out, int design, float freqHz, float gainDb, float q)
{
    out = BiquadCoeffs::unity();
    if (std::isnan (freqHz) || std::isnan (gainDb) || std::isnan (q))
        return;

    const auto in = inputsFor (freqHz, gainDb, q);
    const double K = in.K;
    switch (design)
    {
        case DesignHighPass2: highPass2 (out, K, sqrt2 * K); break;
        case DesignLowShelf: lowShelf (out, in); break;
        case DesignPeak: peak (out, K, K / (in.Q * std::sqrt (in.V)), in.V); break;
        case DesignVarPeak: peak (out, K, in.V >= 1.0 ? K / in.Q : K / (in.Q * in.V), in.V); break;
        case DesignHighShelf: highShelf (out, in); break;
        case DesignLowPass2: lowPass2 (out, K, sqrt2 * K); break;
        case DesignHighPass1: firstOrder (out, K, false); break;
        case DesignHighPassQ: highPass2 (out, K, K / in.Q); break;
        case DesignLowPass1: firstOrder (out, K, true); break;
        case DesignLowPassQ: lowPass2 (out, K, K / in.Q); break;
        case DesignBandPass: bandPass (out, K, K / in.Q); break;
        default: break; // DesignUnity and codes that are not designs
    }
}

void designCrossoverPair (BiquadCoeffs pair[2], int slope, float freqHz, bool lowPass)
{
    pair[0] = pair[1] = BiquadCoeffs::unity();
    if (slope < 0 || slope >= crossoverSlopeCount)
        return;

    const auto& row = gCrossoverSlopes[slope];
    designSection (pair[0], row.first, freqHz, lowPass);
    designSection (pair[1], row.second, freqHz, lowPass);
}
