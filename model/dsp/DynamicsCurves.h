// The static transfer curves of a strip's gate and compressor/expander: the gain each one
// applies at an input level, as the dynamics graphs draw them.
#pragma once

/** The gate modes, in the order of the gate's `mode` items. */
enum GateMode : int { GateExp2, GateExp3, GateExp4, GateGate, GateDuck, gateModeCount };

/** The gain in dB the gate applies at input level x dB, for a threshold and range in dB.
    An unknown mode counts as GATE. */
float gateGainDb (int mode, float thresholdDb, float rangeDb, float x);

/** A compressor (mode 0, "COMP") or expander (mode 1, "EXP") set up for one curve. */
struct CompCurveShape
{
    /** ratioIndex is the index of the `ratio` item (1.1 .. 100), knee the `knee` value;
        out-of-range indexes count as the nearest one. */
    CompCurveShape (int mode, float thresholdDb, int ratioIndex, float knee);

    /** The gain in dB at input level x dB. */
    float gainDb (float x) const;

private:
    float a, b, c, k6, q, u;
};

/** The ratio of a `ratio` item, clamped to the items. */
float compRatio (int ratioIndex);
