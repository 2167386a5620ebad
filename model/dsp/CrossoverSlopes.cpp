// The crossover slopes as data: Butterworth (BU), Bessel (BS) and Linkwitz-Riley (LR) at
// 6 to 24 dB per octave. The Bessel 24 pair sits its two sections either side of the
// crossover frequency and swaps their Qs between the two forms.
#include "model/dsp/CrossoverSlopes.h"

namespace
{
constexpr CrossoverSection firstOrderSection { CrossoverStage::firstOrder, 1.0, 0.0f, 0.0f };
constexpr CrossoverSection unitySection { CrossoverStage::unity, 1.0, 0.0f, 0.0f };

constexpr CrossoverSection secondOrder (float q) { return { CrossoverStage::secondOrder, 1.0, q, q }; }
} // namespace

const CrossoverSlope gCrossoverSlopes[crossoverSlopeCount] = {
    { "BU6", firstOrderSection, unitySection },
    { "BU12", secondOrder (0.70710677f), unitySection },
    { "BS12", secondOrder (0.57735026f), unitySection },
    { "LR12", firstOrderSection, firstOrderSection },
    { "BU18", firstOrderSection, secondOrder (1.0f) },
    { "BU24", secondOrder (0.5411961f), secondOrder (1.306563f) },
    { "BS24",
      { CrossoverStage::secondOrder, 1.058817516, 0.8055383f, 0.52193457f },
      { CrossoverStage::secondOrder, 0.944449808, 0.52193457f, 0.8055383f } },
    { "LR24", secondOrder (0.70710677f), secondOrder (0.70710677f) },
};
