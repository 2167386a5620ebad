// The equaliser band types ("LCut" .. "LR24", the values of a band's `type`) and what each
// one is drawn with: a single design, or a crossover slope made of two sections.
#pragma once

enum EqBandType : int
{
    EqLCut, EqLShv, EqPEQ, EqVEQ, EqHShv, EqHCut,
    EqBU6, EqBU12, EqBS12, EqLR12, EqBU18, EqBU24, EqBS24, EqLR24,
    eqBandTypeCount
};

/** Types 0-5 are single sections, 6-13 crossover slopes (matrices and mains only). */
constexpr bool isCrossoverBandType (int type) noexcept { return type >= EqBU6 && type < eqBandTypeCount; }

/** The BiquadDesign of a single-section type, the crossover slope 0-7 of a crossover type,
    -1 for a value that is no band type. */
int eqBandTypeCode (int type) noexcept;
