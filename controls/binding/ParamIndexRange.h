// How sliders and combo boxes see a parameter: as indexes 0 to stepCount - 1 from the bottom
// of its range. A parameter whose range starts elsewhere (an integer -12..12, say) is shown at
// its own position and written back in its own terms.
#pragma once

#include "model/core/Cparam.h"

#include <algorithm>

namespace ParamIndexRange
{
/** The highest index, stepCount - 1 (0 for a one-step parameter). */
inline int topIndex (const Cparam& p)
{
    return std::max (0, p.stepCount() - 1);
}

/** The parameter's value as an index 0..topIndex. */
inline int indexOf (const Cparam& p)
{
    return std::clamp (p.getValue() - std::min (p.getMinValue(), p.getMaxValue()), 0, topIndex (p));
}

/** The value that index i stands for (the parameter still clamps it when it is set). */
inline int valueAt (const Cparam& p, int i)
{
    return std::min (p.getMinValue(), p.getMaxValue()) + std::clamp (i, 0, topIndex (p));
}
} // namespace ParamIndexRange
