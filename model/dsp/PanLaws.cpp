// The pan laws as data (centre attenuation, side lift, shape) and the four shapes they use.
#include "model/dsp/PanLaws.h"

#include <algorithm>
#include <cmath>

namespace
{
enum class PanShape
{
    balance,     // the far side falls to zero, the near side stays
    liftedSides, // the far side falls to zero, the near side rises to the lift
    lcrSides,    // left and right of a left-centre-right split
    lcrCentre,   // the centre of that split
};

struct PanLaw
{
    float offsetDb; // the level drop every position starts from
    double liftLog; // ln of the side lift factor k (0: none)
    PanShape shape;
};

// The lifts of 3 and 6 dB are single-precision logarithms, 4.5 dB a double one.
constexpr double lift3 = 0.3453877568244934;
constexpr double lift45 = 0.518081646412611;
constexpr double lift6 = 0.6907755136489868;

constexpr PanLaw laws[panLawCount] = {
    { 0.0f, 0.0, PanShape::balance },
    { 3.0f, lift3, PanShape::liftedSides },
    { 0.0f, lift3, PanShape::liftedSides },
    { 4.5f, lift45, PanShape::liftedSides },
    { 6.0f, lift6, PanShape::liftedSides },
    { 0.0f, lift6, PanShape::liftedSides },
    { 0.0f, lift3, PanShape::lcrSides },
    { 0.0f, lift3, PanShape::lcrCentre },
};

float baseGain (float levelDb, float offsetDb)
{
    const double db = (double) levelDb - offsetDb;
    if (! (db > -90.0)) // also a NaN level
        return 0.0f;
    return (float) std::pow (10.0, db / 20.0);
}

// Factors of the left and right outputs at pan p, k the side lift.
float leftFactor (PanShape shape, double p, double k)
{
    switch (shape)
    {
        case PanShape::balance: return (float) (p > 0.0 ? 1.0 - p / 100.0 : 1.0);
        case PanShape::liftedSides: return (float) (p > 0.0 ? 1.0 - p / 100.0 : 1.0 - (k - 1.0) * p / 100.0);
        case PanShape::lcrSides:
            if (p >= 0.0)
                return 0.0f;
            return (float) (p >= -50.0 ? -p / 50.0 : 1.0 - (k - 1.0) * (p / 50.0 + 1.0));
        case PanShape::lcrCentre:
            if (p < -50.0)
                return (float) (p / 50.0 + 2.0);
            if (p < 0.0)
                return (float) (1.0 + (k - 1.0) * (p / 50.0 + 1.0));
            return (float) (p <= 50.0 ? 1.0 + (k - 1.0) * (1.0 - p / 50.0) : 2.0 - p / 50.0);
    }
    return 0.0f;
}

// Every shape but the centre is symmetric: the right side at p is the left side at -p.
float rightFactor (PanShape shape, double p, double k) { return leftFactor (shape, -p, k); }
} // namespace

void computePanGains (float* left, float* right, float levelDb, float pan, int law)
{
    if (law < 0 || law >= panLawCount)
    {
        if (left != nullptr)
            *left = 0.0f;
        if (right != nullptr)
            *right = 0.0f;
        return;
    }

    const auto& row = laws[law];
    const double p = std::isnan (pan) ? 0.0 : std::clamp ((double) pan, -100.0, 100.0);
    const double k = (float) std::exp (row.liftLog);
    const float g = baseGain (levelDb, row.offsetDb);

    if (left != nullptr)
        *left = g * leftFactor (row.shape, p, k);
    if (right != nullptr && row.shape != PanShape::lcrCentre)
        *right = g * rightFactor (row.shape, p, k);
}
