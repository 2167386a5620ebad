// The eight crossover slopes a matrix or main bus offers on its outer equaliser bands, as
// the two sections each one is made of.
#pragma once

/** How one section of a crossover pair is made. */
enum class CrossoverStage
{
    firstOrder,   // first-order high-pass or low-pass
    secondOrder,  // second-order with the row's Q
    unity,        // pass-through
};

struct CrossoverSection
{
    CrossoverStage stage;
    double frequencyFactor; // the section's frequency is the crossover frequency times this
    float highPassQ;        // Q in the high-pass (low-cut) form
    float lowPassQ;         // Q in the low-pass (high-cut) form
};

struct CrossoverSlope
{
    const char* name;
    CrossoverSection first;
    CrossoverSection second;
};

inline constexpr int crossoverSlopeCount = 8;

/** Slopes 0-7 in the order of the band types BU6 .. LR24. */
extern const CrossoverSlope gCrossoverSlopes[crossoverSlopeCount];
