// Cost of the curve maths: evaluating a six-band equaliser at the equaliser page's point
// count (one frequency per pixel column of its 700-pixel curve).
#include "model/dsp/BiquadDesign.h"
#include "model/dsp/CascadeResponse.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int pageWidth = 700; // the equaliser page's curve

void designSixBands (BiquadCoeffs sections[6])
{
    designBiquad (sections[0], DesignHighPass2, 80.0f, 0.0f, 0.0f);
    designBiquad (sections[1], DesignLowShelf, 200.0f, 4.0f, 0.0f);
    designBiquad (sections[2], DesignPeak, 800.0f, -6.0f, 2.0f);
    designBiquad (sections[3], DesignVarPeak, 2500.0f, 5.0f, 1.5f);
    designBiquad (sections[4], DesignHighShelf, 8000.0f, -3.0f, 0.0f);
    designBiquad (sections[5], DesignLowPass2, 16000.0f, 0.0f, 0.0f);
}
} // namespace

static void BM_SixBandCurveAtPagePoints (benchmark::State& state)
{
    BiquadCoeffs sections[6];
    designSixBands (sections);
    for (auto _ : state)
        for (int x = 2; x < pageWidth; ++x)
            benchmark::DoNotOptimize (cascadeResponse (sections, 6, columnFrequency (x, pageWidth)));
    state.SetLabel ("one curve, 698 points");
}
BENCHMARK (BM_SixBandCurveAtPagePoints);
