// The key filter types' table: low cut and high cut of first and second order, then
// band-pass filters of rising Q.
#include "model/dsp/KeyFilterType.h"

#include "model/dsp/BiquadCoeffs.h"

namespace
{
constexpr KeyFilterDesign designs[keyFilterTypeCount] = {
    { DesignHighPass1, 0.0f },
    { DesignHighPass2, 0.0f },
    { DesignLowPass1, 0.0f },
    { DesignLowPass2, 0.0f },
    { DesignBandPass, 1.0f },
    { DesignBandPass, 2.0f },
    { DesignBandPass, 3.0f },
    { DesignBandPass, 5.0f },
    { DesignBandPass, 10.0f },
};
} // namespace

KeyFilterDesign keyFilterDesign (int type) noexcept
{
    return type >= 0 && type < keyFilterTypeCount ? designs[type] : KeyFilterDesign { DesignUnity, 0.0f };
}
