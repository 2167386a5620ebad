/*
 * Works out the linear gains a strip sends to the left, mono/centre and right main buses, and
 * places a dB level on the 0..161 display scale. computeMainSendGains first builds a plain
 * left/right pan, where the side panned towards rises to +3 dB and the other side falls to
 * silence. In LCR mode with mono assigned, it blends that pan with a left/centre/right law,
 * weighted by the mono level's share. levelToDisplayIndex maps dB to a position through four
 * linear segments that meet at their joins.
 */
#include "channel/MainSendLevels.h"

#include <cmath>

namespace
{
// 10^(3/20), about 1.413: at full pan the louder side reaches base times k.
const float plus3dB = std::exp (0.3453877568244934f); // k: +3 dB as a gain
constexpr float monoSteps = 161.0f;

// The LCR law's shares of left, right and centre over the pan (-100..+100).
float leftShare (float p, float k)
{
    if (p < -50.0f)
        return 1.0f - (k - 1.0f) * (p / 50.0f + 1.0f);
    return p < 0.0f ? -p / 50.0f : 0.0f;
}

float rightShare (float p, float k)
{
    if (p > 50.0f)
        return (k - 1.0f) * (p / 50.0f - 1.0f) + 1.0f;
    return p > 0.0f ? p / 50.0f : 0.0f;
}

float centreShare (float p, float k)
{
    if (p < -50.0f)
        return p / 50.0f + 2.0f;
    if (p < 0.0f)
        return (k - 1.0f) * (p / 50.0f + 1.0f) + 1.0f;
    if (p > 50.0f)
        return 2.0f - p / 50.0f;
    return (k - 1.0f) * (1.0f - p / 50.0f) + 1.0f;
}
} // namespace

float mainSendGain (float db) noexcept
{
    // 0.1151… is ln(10)/20, so this is 10^(db/20); for example, -6 dB gives about 0.501.
    return db <= -90.0f ? 0.0f : std::exp (0.115129254758358f * db);
}

MainSendGains computeMainSendGains (const MainSendSettings& s) noexcept
{
    const float k = plus3dB;
    const float p = s.pan;
    // Without a stereo assignment, -199 dB falls below -90 and gives a base of 0, which silences
    // left and right; a linked strip's base is about 0.708.
    const float base = mainSendGain (! s.toStereo ? -199.0f : s.linked ? -3.0f : 0.0f);
    // With p = +50: u = 50, so l0 = base * 0.5, and v ≈ 20.6, so r0 ≈ base * 1.206; at p = +100,
    // l0 = 0 and r0 = base * k.
    const float u = p > 0.0f ? p : (k - 1.0f) * p;
    const float v = p < 0.0f ? p : (k - 1.0f) * p;
    const float l0 = base * (1.0f - u / 100.0f);
    const float r0 = base * (1.0f + v / 100.0f);

    // In LR+M the mono bus takes its own level, and only while mono is assigned; left and right
    // are the plain pan.
    if (! s.lcr)
        return { l0, s.toMono ? mainSendGain (s.monoLevelDb) : 0.0f, r0 };
    if (! s.toMono)
        return { l0, 0.0f, r0 };
    // The mono level is the share sent through the centre.
    const float m = (float) s.monoLevelIndex / monoSteps;
    // At p = 0 and full share, the side shares are 0 and centreShare is k, so only the centre
    // carries the signal, at base * k.
    return { l0 * (1.0f - m) + m * base * leftShare (p, k), m * base * centreShare (p, k),
             r0 * (1.0f - m) + m * base * rightShare (p, k) };
}

int levelToDisplayIndex (float db) noexcept
{
    float position;
    // -10 dB gives 20 * 161 / 40 = 80.5, and the next segment also gives 80.5 at -10, so the scale
    // has no jump; 0 dB gives 120.75 and +10 dB gives 161.
    if (db >= -10.0f)
        position = (db + 30.0f) * 161.0f / 40.0f;
    else if (db >= -30.0f)
        position = (db + 50.0f) * 161.0f / 80.0f;
    else if (db >= -60.0f)
        position = (db + 70.0f) * 161.0f / 160.0f;
    else if (db > -90.0f)
        position = (db + 90.0f) * 161.0f / 480.0f;
    else
        return 0;
    // Adds 0.5 and truncates, which rounds the non-negative positions: 80.5 becomes 81 and 40.25
    // becomes 40.
    return (int) (position + 0.5f);
}
