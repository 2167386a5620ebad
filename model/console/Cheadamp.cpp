/*
 * Models head amplifiers and maps each amplifier's gain onto the step grid of the stage box kind
 * that carries it. changed() picks the grid from remoteType: kinds 1-4 come from a fixed table,
 * and any other value uses the gain parameter's own range. It stores the base, the step size, the
 * chosen step and the leftover gain, and re-notifies the strips fed by this amplifier when a
 * remote kind is set. buildHeadamps creates all 160 amplifiers but attaches only the first 128 to
 * the tree.
 */
#include "model/console/Cheadamp.h"
#include "model/core/SwitchItems.h"

#include "model/core/Cparam.h"
#include "model/routing/HeadampLookup.h"

#include <algorithm>
#include <cmath>

namespace
{
using SwitchItems::offOn;

// How each kind of stage box steps its gain.
struct GainSteps
{
    double base;
    double size;
    int lowest;
    int highest;
};

// Indexed by remoteType - 1: the base gain, the step size in dB, and the lowest and highest
// allowed step.
const GainSteps remoteGainSteps[4] = {
    { -14.0, 6.0, 2, 11 },
    { -2.0, 2.5, 0, 19 },
    { -2.5, 2.5, 0, 19 },
    { -3.0, 3.0, 0, 15 },
};

int truncatedStep (double db, double base, double size)
{
    // The added 0.01 dB keeps a gain that sits on a step boundary from rounding to just below it.
    // Example: kind 2 at 10 dB gives (10 + 2 + 0.01) / 2.5 = 4.804, which truncates to step 4.
    const double q = (db - base + 0.01) / size;
    // Clamping before the cast keeps the truncated value within int range.
    return (int) std::clamp (std::trunc (q), -1.0e6, 1.0e6);
}
} // namespace

Cheadamp::Cheadamp (int number)
    : Cnode ("%03d", number, KindHeadamp, number)
{
    gain = add (new Cparam ("gain", number, -12.0f, 60.0f, 145, "%+.1f", UnitDb));
    phantom = add (new Cparam ("phantom", number, 2, offOn));
}

void Cheadamp::changed()
{
    if (gain == nullptr)
        return;

    // Amplifiers 0-31 are always treated as kind 2, overriding any stored kind.
    if (index < 32)
        remoteType = 2;
    const int t = remoteType;
    const double g = gain->toFloat();

    if (t >= 1 && t <= 4)
    {
        const auto& steps = remoteGainSteps[t - 1];
        stepBase = (float) steps.base;
        stepSize = (float) steps.size;
        gainStep = std::clamp (truncatedStep (g, steps.base, steps.size), steps.lowest, steps.highest);
        // Continuing the example, step 4 stands for 4 × 2.5 - 2 = 8 dB, which leaves a remainder
        // of 2 dB.
        gainRemainder = (float) (g - (gainStep * steps.size + steps.base));
    }
    else
    {
        float low = 0.0f, high = 0.0f;
        gain->getFloatRange (&low, &high);
        stepBase = low;
        // For the -12 to +60 dB gain with 145 steps, this gives 72 / 144 = 0.5 dB per step. The
        // max keeps a one-step parameter from dividing by zero.
        stepSize = (high - low) / (float) std::max (1, gain->stepCount() - 1);
        gainRemainder = 0.0f;
        gainStep = truncatedStep (g, stepBase, stepSize);
    }

    // Without a remote kind the strips show their trim, which this change does not touch.
    if (t != 0)
        renotifyStripsFedBy (*this);
}

void buildHeadamps (Cnode& group, Cheadamp* headamps[Cheadamp::count])
{
    for (int h = 0; h < Cheadamp::count; ++h)
    {
        headamps[h] = new Cheadamp (h);
        // Amplifiers 128-159 are created but never added to the group, so the caller must free
        // them.
        if (h < Cheadamp::inTreeCount)
            group.addChild (headamps[h]);
    }
}
