// Second-order sections designed by the bilinear transform at the console's 96 kHz, as the
// equaliser, low-cut and key-filter curves draw them.
#pragma once

#include "model/dsp/BiquadCoeffs.h"

/** The rate every design and every response evaluation uses. */
inline constexpr double filterSampleRate = 96000.0;

/** Fills one section for a BiquadDesign code. Gain is used by the shelves and peaks (17-20)
    only, Q by 18, 19, 23, 27 and 29. Out-of-range inputs are brought back to something that
    can be drawn: the frequency to 1 Hz .. 45.6 kHz, the gain to +-60 dB, Q to 0.05 .. 100; a
    NaN input or an unknown code gives the unity section. Never divides by zero. */
void designBiquad (BiquadCoeffs& out, int design, float freqHz, float gainDb, float q);

/** Fills two consecutive sections for crossover slope 0-7 (BU6 .. LR24): the low-pass
    (high-cut) form when lowPass is true, else the high-pass (low-cut) form. An unknown slope
    gives two unity sections. */
void designCrossoverPair (BiquadCoeffs pair[2], int slope, float freqHz, bool lowPass);
