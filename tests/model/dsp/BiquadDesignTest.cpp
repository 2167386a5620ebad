// The section designs checked against an independent computation: each band type's analog
// prototype H(s), taken through the bilinear transform s = (z - 1) / (K (z + 1)) with
// K = tan(pi f0 / fs) and evaluated on the unit circle in complex arithmetic.
#include "model/dsp/BiquadDesign.h"
#include "model/dsp/CascadeResponse.h"
#include "model/dsp/EqBandType.h"
#include "model/dsp/KeyFilterType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Complex = std::complex<double>;
// Sample rate of the reference computation. The comparisons only hold if the designs under test
// use the same rate.
constexpr double pi = 3.14159265358979323846;
constexpr double fs = 96000.0;

/** An analog prototype normalised to 1 rad/s: (n2 s^2 + n1 s + n0) / (d2 s^2 + d1 s + d0). */
struct Prototype
{
    double n2, n1, n0, d2, d1, d0;
};

// Maps frequency f onto the unit circle, then back to s through the bilinear transform. At f = f0,
// (z - 1) / (z + 1) equals j tan(pi f0 / fs), so s = j: the prototype's 1 rad/s lands on f0.
// Returns the magnitude in dB.
double referenceDb (const Prototype& h, double f0, double f)
{
    const Complex z = std::polar (1.0, 2.0 * pi * f / fs);
    const Complex s = (z - 1.0) / (std::tan (pi * f0 / fs) * (z + 1.0));
    const Complex value = (h.n2 * s * s + h.n1 * s + h.n0) / (h.d2 * s * s + h.d1 * s + h.d0);
    return 20.0 * std::log10 (std::abs (value));
}

const double root2 = std::sqrt (2.0);

// The textbook prototypes: Butterworth high and low passes, the shelves of Zolzer's form,
// the symmetric peak (RBJ's with A = sqrt V), the constant-width peak and the band-pass.
Prototype prototypeOf (int design, double g, double q)
{
    // v is the linear gain and w its reciprocal. For g = 12 dB, v is about 3.98 and w about 0.251.
    const double v = std::pow (10.0, g / 20.0), w = 1.0 / v;
    const bool boost = g >= 0.0;
    switch (design)
    {
        case 16: return { 1, 0, 0, 1, root2, 1 };
        // The cut form takes the boost form's numerator as its denominator, using w, so a cut of g
        // dB is the inverse of a boost of g dB.
        case 17: return boost ? Prototype { 1, std::sqrt (2 * v), v, 1, root2, 1 }
                              : Prototype { 1, root2, 1, 1, std::sqrt (2 * w), w };
        case 18: return { 1, std::sqrt (v) / q, 1, 1, 1 / (q * std::sqrt (v)), 1 };
        case 19: return boost ? Prototype { 1, v / q, 1, 1, 1 / q, 1 } : Prototype { 1, 1 / q, 1, 1, 1 / (q * v), 1 };
        case 20: return boost ? Prototype { v, std::sqrt (2 * v), 1, 1, root2, 1 }
                              : Prototype { 1, root2, 1, w, std::sqrt (2 * w), 1 };
        case 21: return { 0, 0, 1, 1, root2, 1 };
        case 22: return { 0, 1, 0, 0, 1, 1 };
        case 23: return { 1, 0, 0, 1, 1 / q, 1 };
        case 26: return { 0, 0, 1, 0, 1, 1 };
        case 27: return { 0, 0, 1, 1, 1 / q, 1 };
        case 29: return { 0, 1 / q, 0, 1, 1 / q, 1 };
        // Any other code gives H(s) = 1, a flat 0 dB.
        default: return { 0, 0, 1, 0, 0, 1 };
    }
}

struct DesignCase
{
    int design;
    float f0, gain, q;
};

const DesignCase designCases[] = {
    { 16, 120.0f, 0.0f, 0.0f },
    { 17, 300.0f, 12.0f, 0.0f }, { 17, 300.0f, -9.5f, 0.0f },
    { 18, 1000.0f, 15.0f, 2.0f }, { 18, 2500.0f, -15.0f, 0.3f }, { 18, 80.0f, 6.0f, 10.0f },
    { 19, 1000.0f, 12.0f, 1.5f }, { 19, 4000.0f, -12.0f, 0.7f },
    { 20, 6000.0f, 9.0f, 0.0f }, { 20, 6000.0f, -14.0f, 0.0f },
    { 21, 8000.0f, 0.0f, 0.0f },
    { 22, 200.0f, 0.0f, 0.0f }, { 23, 150.0f, 0.0f, 0.5411961f }, { 23, 150.0f, 0.0f, 1.306563f },
    { 26, 3000.0f, 0.0f, 0.0f }, { 27, 3000.0f, 0.0f, 0.8055383f },
    { 29, 1000.0f, 0.0f, 1.0f }, { 29, 12000.0f, 0.0f, 10.0f },
};

const float probeFrequencies[] = { 20.0f, 63.0f, 250.0f, 1000.0f, 3150.0f, 10000.0f, 20000.0f };

// cascadeResponse answers in half-dB units, so halving gives dB. A response of -6 dB comes back as
// -12.
float responseDb (const BiquadCoeffs* sections, int count, float f) { return cascadeResponse (sections, count, f) / 2.0f; }

bool allFinite (const BiquadCoeffs& c)
{
    return std::isfinite (c.b0) && std::isfinite (c.b1) && std::isfinite (c.b2) && std::isfinite (c.minusA1)
        && std::isfinite (c.minusA2);
}
} // namespace

TEST (BiquadDesign, EveryDesignMatchesItsBilinearPrototype)
{
    for (const auto& c : designCases)
    {
        BiquadCoeffs section;
        designBiquad (section, c.design, c.f0, c.gain, c.q);
        const auto prototype = prototypeOf (c.design, c.gain, c.q);
        for (float f : probeFrequencies)
        {
            SCOPED_TRACE ("design " + std::to_string (c.design) + " f0 " + std::to_string (c.f0) + " gain "
                          + std::to_string (c.gain) + " at " + std::to_string (f) + " Hz");
            // The design must agree with its prototype within 0.01 dB at every probe frequency.
            EXPECT_NEAR (responseDb (&section, 1, f), referenceDb (prototype, c.f0, f), 0.01);
        }
    }
}

TEST (BiquadDesign, CrossoverPairsMatchTheirPrototypes)
{
    struct Stage
    {
        int highPassDesign, lowPassDesign;
        double factor, highPassQ, lowPassQ;
    };
    struct Slope
    {
        int slope;
        std::vector<Stage> stages;
    };
    const Stage first { 22, 26, 1.0, 0.0, 0.0 };
    // A second-order stage uses the same Q for its high-pass and low-pass forms. The slope 6
    // stages instead shift each section's frequency by its factor.
    const auto second = [] (double q) { return Stage { 23, 27, 1.0, q, q }; };
    const Slope slopes[] = {
        { 0, { first } },
        { 1, { second (1 / std::sqrt (2.0)) } },
        { 2, { second (1 / std::sqrt (3.0)) } },
        { 3, { first, first } },
        { 4, { first, second (1.0) } },
        { 5, { second (0.5411961), second (1.306563) } },
        { 6, { { 23, 27, 1.058817516, 0.8055383, 0.52193457 }, { 23, 27, 0.944449808, 0.52193457, 0.8055383 } } },
        { 7, { second (1 / std::sqrt (2.0)), second (1 / std::sqrt (2.0)) } },
    };

    const float crossover = 700.0f;
    for (const auto& s : slopes)
        for (bool lowPass : { false, true })
        {
            BiquadCoeffs pair[2];
            designCrossoverPair (pair, s.slope, crossover, lowPass);
            for (float f : probeFrequencies)
            {
                // Cascaded magnitudes multiply, so the stages' dB responses add.
                double expected = 0.0;
                for (const auto& st : s.stages)
                    expected += referenceDb (prototypeOf (lowPass ? st.lowPassDesign : st.highPassDesign, 0.0,
                                                          lowPass ? st.lowPassQ : st.highPassQ),
                                             crossover * st.factor, f);
                EXPECT_NEAR (responseDb (pair, 2, f), expected, 0.01)
                    << "slope " << s.slope << (lowPass ? " low-pass" : " high-pass") << " at " << f;
            }
        }
}

TEST (BiquadDesign, CrossoverLevelsAtTheCrossoverFrequency)
{
    BiquadCoeffs pair[2];
    designCrossoverPair (pair, EqLR24 - EqBU6, 1000.0f, false);
    // -6 dB and -3 dB, in half-dB units.
    EXPECT_NEAR (cascadeResponse (pair, 2, 1000.0f), 2.0 * 20.0 * std::log10 (0.5), 0.01);
    designCrossoverPair (pair, EqBU24 - EqBU6, 1000.0f, true);
    EXPECT_NEAR (cascadeResponse (pair, 2, 1000.0f), 20.0 * std::log10 (0.5), 0.01);

    // BU6's second section is unity: the pair answers like its first-order section alone.
    designCrossoverPair (pair, EqBU6 - EqBU6, 1000.0f, false);
    EXPECT_EQ (pair[1], BiquadCoeffs::unity());
    BiquadCoeffs single;
    designBiquad (single, DesignHighPass1, 1000.0f, 0.0f, 0.0f);
    for (float f : probeFrequencies)
        EXPECT_FLOAT_EQ (cascadeResponse (pair, 2, f), cascadeResponse (&single, 1, f));
}

TEST (BiquadDesign, ShelvesAndPeaksBehaveAtTheirLimits)
{
    BiquadCoeffs s[2];
    for (int design : { DesignPeak, DesignVarPeak })
    {
        designBiquad (s[0], design, 1000.0f, 0.0f, 2.0f);
        for (float f : probeFrequencies)
            EXPECT_NEAR (cascadeResponse (s, 1, f), 0.0f, 1e-5f) << "a peak at 0 dB is flat";
    }

    designBiquad (s[0], DesignLowShelf, 1000.0f, 12.0f, 0.0f);
    // A 12 dB shelf reads 24 in half-dB units well below its 1000 Hz corner.
    EXPECT_NEAR (cascadeResponse (s, 1, 20.0f), 24.0f, 0.05f);
    EXPECT_NEAR (cascadeResponse (s, 1, 20000.0f), 0.0f, 0.1f);

    // A cut mirrors a boost: the two together are flat.
    for (int design : { DesignLowShelf, DesignHighShelf })
    {
        designBiquad (s[0], design, 1000.0f, 9.0f, 0.0f);
        designBiquad (s[1], design, 1000.0f, -9.0f, 0.0f);
        for (float f : probeFrequencies)
            EXPECT_NEAR (cascadeResponse (s, 2, f), 0.0f, 1e-4f);
    }

    for (float q : { 1.0f, 3.0f, 10.0f })
    {
        designBiquad (s[0], DesignBandPass, 2000.0f, 0.0f, q);
        EXPECT_NEAR (cascadeResponse (s, 1, 2000.0f), 0.0f, 1e-4f) << "band-pass centre, Q " << q;
    }
}

TEST (BiquadDesign, ExtremeInputsGiveFiniteSections)
{
    const float frequencies[] = { 0.0f, -5.0f, 48000.0f, 60000.0f, 1e30f, INFINITY };
    const float gains[] = { 0.0f, -90.0f, -1000.0f, 1000.0f, -INFINITY };
    const float qs[] = { 0.0f, -1.0f, 1e-9f, 1e9f, INFINITY };
    // Every design code from 14 to 31 is tried with zero, negative, near-Nyquist, huge and
    // infinite inputs. The ASSERTs stop at the first combination that gives a non-finite section
    // or response.
    for (int design = 14; design <= 31; ++design)
        for (float f : frequencies)
            for (float g : gains)
                for (float q : qs)
                {
                    BiquadCoeffs c;
                    designBiquad (c, design, f, g, q);
                    ASSERT_TRUE (allFinite (c)) << design << " " << f << " " << g << " " << q;
                    ASSERT_TRUE (std::isfinite (cascadeResponse (&c, 1, 1000.0f)));
                }

    BiquadCoeffs c;
    // A NaN frequency yields the unity section.
    designBiquad (c, DesignPeak, NAN, 0.0f, 1.0f);
    EXPECT_EQ (c, BiquadCoeffs::unity());
    designBiquad (c, 24, 1000.0f, 6.0f, 1.0f);
    EXPECT_EQ (c, BiquadCoeffs::unity()) << "24 is no design";

    BiquadCoeffs pair[2];
    // Slope 8 is past the 0 to 7 covered by the crossover-pair test. The first section comes back
    // as unity.
    designCrossoverPair (pair, 8, 1000.0f, false);
    EXPECT_EQ (pair[0], BiquadCoeffs::unity());
    designCrossoverPair (pair, 6, 48000.0f, true);
    EXPECT_TRUE (allFinite (pair[0]) && allFinite (pair[1]));
}

TEST (BiquadDesign, KeyFilterTypesAtTheirExtremes)
{
    // The loop includes -1 and keyFilterTypeCount, one step past each end of the valid types, so
    // both are expected to give a finite section.
    for (int type = -1; type <= keyFilterTypeCount; ++type)
        for (float f : { 20.0f, 20000.0f, 48000.0f })
        {
            const auto d = keyFilterDesign (type);
            BiquadCoeffs c;
            designBiquad (c, d.design, f, 0.0f, d.q);
            EXPECT_TRUE (allFinite (c)) << type << " " << f;
        }
    EXPECT_EQ (keyFilterDesign (KeyBand3).design, DesignBandPass);
    EXPECT_EQ (keyFilterDesign (KeyBand3).q, 3.0f);
    EXPECT_EQ (keyFilterDesign (KeyHC12).design, DesignLowPass2);
    EXPECT_EQ (keyFilterDesign (99).design, DesignUnity);
}

TEST (BiquadDesign, BandTypeTable)
{
    EXPECT_EQ (eqBandTypeCode (EqLCut), DesignHighPass2);
    EXPECT_EQ (eqBandTypeCode (EqHCut), DesignLowPass2);
    EXPECT_EQ (eqBandTypeCode (EqBU6), 0);
    EXPECT_EQ (eqBandTypeCode (EqLR24), 7);
    EXPECT_EQ (eqBandTypeCode (-1), -1);
    EXPECT_EQ (eqBandTypeCode (eqBandTypeCount), -1);
    EXPECT_TRUE (isCrossoverBandType (EqBU6));
    EXPECT_FALSE (isCrossoverBandType (EqHCut));
}

TEST (CascadeResponse, EmptyRunAndZeroAreFinite)
{
    EXPECT_EQ (cascadeResponse (nullptr, 0, 1000.0f), 0.0f);
    BiquadCoeffs hp;
    designBiquad (hp, DesignHighPass2, 1000.0f, 0.0f, 0.0f);
    // The response at 0 Hz and at NaN is floored at -400 half-dB rather than being infinite or
    // NaN.
    EXPECT_EQ (cascadeResponse (&hp, 1, 0.0f), -400.0f) << "the zero at 0 Hz is floored";
    EXPECT_EQ (cascadeResponse (&hp, 1, NAN), -400.0f);
}

TEST (FrequencyPosition, PointsOnTheAxis)
{
    // The axis is logarithmic from 20 to 20000 Hz: the position is log(f / 20) / log(1000). So 200
    // Hz sits at one third and 1000 Hz at log 50 / log 1000.
    EXPECT_FLOAT_EQ (frequencyToPosition (20.0f), 0.0f);
    EXPECT_NEAR (frequencyToPosition (1000.0f), std::log (50.0) / std::log (1000.0), 1e-6);
    EXPECT_FLOAT_EQ (frequencyToPosition (20000.0f), 1.0f);
    EXPECT_NEAR (frequencyToPosition (200.0f), 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR (frequencyToPosition (2000.0f), 2.0f / 3.0f, 1e-6);
    EXPECT_NEAR (frequencyToPosition (0.0f), -2.1003f, 1e-3);
    // A negative frequency gets the same position as 0 Hz.
    EXPECT_EQ (frequencyToPosition (-3.0f), frequencyToPosition (0.0f));

    EXPECT_FLOAT_EQ (columnFrequency (0, 500), 20.0f);
    // Column 250 of 500 is the axis midpoint, 20 times sqrt(1000), about 632.456 Hz. Column 700,
    // past the width, gives 20000 Hz, and a width of 0 gives 20 Hz.
    EXPECT_NEAR (columnFrequency (250, 500), 632.456f, 0.01f);
    EXPECT_FLOAT_EQ (columnFrequency (700, 500), 20000.0f);
    EXPECT_FLOAT_EQ (columnFrequency (5, 0), 20.0f);
}
