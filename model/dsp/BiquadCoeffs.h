// One second-order filter section as the curve displays keep it, and the design codes that
// fill it: H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2), a0 normalised to 1.
#pragma once

/** The five coefficients in the order b2, b0, b1, -a2, -a1: the denominator terms are kept
    negated. A first-order section has b2 = 0 and -a2 = 0. */
struct BiquadCoeffs
{
    double b2 = 0.0;
    double b0 = 1.0;
    double b1 = 0.0;
    double minusA2 = 0.0;
    double minusA1 = 0.0;

    /** The pass-through section every display starts from. */
    static constexpr BiquadCoeffs unity() noexcept { return {}; }

    bool operator== (const BiquadCoeffs&) const = default;
};

/** The designs designBiquad knows. The numbers are the codes the band-type and key-filter
    tables use; 24 and 25 are not designs. */
enum BiquadDesign : int
{
    DesignHighPass2 = 16,   // second order, Q 1/sqrt 2 (LCut, key filter LC12)
    DesignLowShelf = 17,    // LShv
    DesignPeak = 18,        // PEQ
    DesignVarPeak = 19,     // VEQ: the width follows the gain
    DesignHighShelf = 20,   // HShv
    DesignLowPass2 = 21,    // second order, Q 1/sqrt 2 (HCut, key filter HC12)
    DesignHighPass1 = 22,   // first order
    DesignHighPassQ = 23,   // second order with Q
    DesignLowPass1 = 26,    // first order
    DesignLowPassQ = 27,    // second order with Q
    DesignUnity = 28,       // pass-through
    DesignBandPass = 29,    // 0 dB at the centre, width by Q
};
