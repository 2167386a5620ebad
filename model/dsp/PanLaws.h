// Left and right gains of a level and a pan position under the console's eight pan laws,
// for the mixer rules and the displays that show where a strip sits.
#pragma once

inline constexpr int panLawCount = 8;

/** Linear gains for a level in dB and a pan position -100 (left) .. +100 (right), law 0-7.
    Law 0 is a plain balance; laws 1-5 keep the centre `offset` dB down and lift the near side
    towards the hard position; laws 6 and 7 split a position over left, right and centre, and
    law 7 writes the centre's gain to `left` only, leaving `right` as it is. A pan outside the
    range counts as the nearest end, a NaN pan as the centre; an unknown law gives silence. */
void computePanGains (float* left, float* right, float levelDb, float pan, int law);
