// The magnitude response of a run of sections, and the logarithmic 20 Hz .. 20 kHz axis the
// curve displays draw it on.
#pragma once

#include "model/dsp/BiquadCoeffs.h"

/** The response of `count` sections at one frequency in units of half a decibel (twice the
    dB value: +15 dB gives 30); an empty run gives 0. A zero of the response (a high-pass at
    0 Hz) reads -400, far below any display, never minus infinity; +400 is the top. */
float cascadeResponse (const BiquadCoeffs* sections, int count, float freqHz);

/** The position 0..1 of a frequency on the axis from 20 Hz to 20 kHz (outside: beyond 0..1);
    0 Hz and negative frequencies count as 0.00001 Hz. */
float frequencyToPosition (float freqHz);

/** The frequency at column x of a display `width` columns wide: 20 Hz at 0, 20 kHz at the
    width and beyond. */
float columnFrequency (int x, int width);
