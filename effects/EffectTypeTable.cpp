// The effect types as the effect windows see them, one row per catalogue type in catalogue order.
#include "effects/EffectTypeTable.h"

#include <array>
#include <cstddef>

namespace
{
using K = EffectEditorKind;
constexpr int8_t none = -1;

// clang-format off
constexpr std::array<EffectTypeEntry, 61> table { {
    //  editor         pages  tempo  two-ch  A/B    freeze graphic EQ
    { K::hallrev,      2,     none,  false,  false, false, false }, //  0 Concert Space
    { K::hallrev,      3,     none,  false,  false, false, false }, //  1 Vault Space
    { K::hallrev,      3,     none,  false,  false, false, false }, //  2 Studio Space
    { K::hallrev,      3,     none,  false,  false, false, false }, //  3 Dense Sheet Space
    { K::revplate,     1,     none,  false,  false, false, false }, //  4 Sheet Space
    { K::hallrev,      2,     none,  false,  false, false, false }, //  5 Air Field
    { K::revgated,     1,     none,  false,  false, false, false }, //  6 Cutoff Space
    { K::revrevers,    1,     none,  false,  false, false, false }, //  7 Backward Space
    { K::vntroom,      1,     none,  false,  false, true,  false }, //  8 Retro Studio
    { K::vntrev,       2,     none,  false,  false, false, false }, //  9 Retro Space
    { K::chorus,       1,     0,     false,  false, false, false }, // 10 Stereo Ensemble: Speed, Hz
    { K::chorus,       1,     0,     false,  false, false, false }, // 11 Stereo Comb Sweep: Speed, Hz
    { K::stpitch,      1,     none,  false,  false, false, false }, // 12 Stereo Transposer
    { K::dpitch,       1,     none,  false,  false, false, false }, // 13 Dual Transposer
    { K::chamber,      1,     0,     false,  false, false, false }, // 14 Ensemble + Vault: Speed, Hz
    { K::chamber,      1,     0,     false,  false, false, false }, // 15 Sweep + Vault: Speed, Hz
    { K::chamber,      1,     0,     false,  false, false, false }, // 16 Echo + Vault: Time, ms
    { K::dualfx,       1,     0,     false,  false, false, false }, // 17 Echo + Ensemble: Time, ms
    { K::dualfx,       1,     0,     false,  false, false, false }, // 18 Echo + Sweep: Time, ms
    { K::moddelay,     1,     0,     false,  false, false, false }, // 19 Wobble Echo: Time, ms
    { K::stdelay,      1,     1,     false,  false, false, false }, // 20 Stereo Echo: Time, ms
    { K::tapdelay3,    1,     0,     false,  false, false, false }, // 21 Triple Echo: Time, ms
    { K::tapdelay4,    1,     0,     false,  false, false, false }, // 22 Beat Echo: Time, ms
    { K::geq,          1,     none,  false,  false, false, true  }, // 23 Stereo Band Equalizer
    { K::geq,          2,     none,  true,   true,  false, true  }, // 24 Dual Band Equalizer
    { K::geq,          1,     none,  false,  false, false, true  }, // 25 Stereo Flateq
    { K::geq,          2,     none,  true,   true,  false, true  }, // 26 Dual Flateq
    { K::chorus,       1,     0,     false,  false, false, false }, // 27 Stereo Swirl: Speed, Hz
    { K::rotary,       1,     0,     false,  false, false, false }, // 28 Spinning Horn: LoSpeed, Hz
    { K::edgeform,     1,     none,  true,   true,  false, false }, // 29 Edgeform
    { K::limiter,      1,     none,  false,  false, false, false }, // 30 Peak Ceiling
    { K::enhancer,     1,     none,  false,  false, false, false }, // 31 Stereo Brightener
    { K::denhancer,    2,     none,  true,   true,  false, false }, // 32 Dual Brightener
    { K::exciter,      1,     none,  false,  false, false, false }, // 33 Stereo Sparkler
    { K::exciter,      2,     none,  true,   true,  false, false }, // 34 Dual Sparkler
    { K::rackamp,      1,     none,  false,  false, false, false }, // 35 Stereo Cabinet Sim
    { K::rackamp,      2,     none,  true,   true,  false, false }, // 36 Dual Cabinet Sim
    { K::tubestage,    1,     none,  false,  false, false, false }, // 37 Stereo Valve Warmth
    { K::tubestage,    2,     none,  true,   true,  false, false }, // 38 Dual Valve Warmth
    { K::imager,       1,     none,  false,  false, false, false }, // 39 Stereo Widener
    { K::pan,          1,     0,     false,  false, false, false }, // 40 Pulse / Sway: Speed, Hz
    { K::mood,         1,     0,     false,  false, false, false }, // 41 Motion Wah: Speed, Hz
    { K::deesser,      1,     none,  false,  false, false, false }, // 42 Stereo Sibilance Tamer
    { K::deesser,      1,     none,  true,   false, false, false }, // 43 Dual Sibilance Tamer
    { K::eq1qorin,     1,     none,  false,  false, false, false }, // 44 Stereo Qorin EQ1
    { K::eq1qorin,     2,     none,  true,   true,  false, false }, // 45 Dual Qorin EQ1
    { K::eq5qorin,     1,     none,  false,  false, false, false }, // 46 Stereo Qorin EQ5
    { K::eq5qorin,     2,     none,  true,   true,  false, false }, // 47 Dual Qorin EQ5
    { K::tallowcomp,   1,     none,  false,  false, false, false }, // 48 Stereo Tallow Compressor
    { K::tallowcomp,   2,     none,  false,  false, false, false }, // 49 M/S Tallow Compressor
    { K::tallowcomp,   2,     none,  true,   true,  false, false }, // 50 Dual Tallow Compressor
    { K::velrcomp,     1,     none,  false,  false, false, false }, // 51 Stereo Velour Compressor
    { K::velrcomp,     2,     none,  true,   true,  false, false }, // 52 Dual Velour Compressor
    { K::zephcomp,     1,     none,  false,  false, false, false }, // 53 Stereo Zephyrn Compressor
    { K::zephcomp,     2,     none,  true,   true,  false, false }, // 54 Dual Zephyrn Compressor
    { K::tonebloom,    1,     none,  true,   true,  false, false }, // 55 Tonebloom
    { K::marlow,       1,     none,  false,  false, false, false }, // 56 Marlow MX2
    { K::suboct,       1,     none,  true,   true,  false, false }, // 57 Undertone
    { K::spacioc,      1,     none,  false,  false, false, false }, // 58 Spacio Chorus
    { K::tiermix,      1,     none,  false,  false, false, false }, // 59 Stereo Tiermix
    { K::tiermix,      2,     none,  true,   true,  false, false }, // 60 Dual Tiermix
} };
// clang-format on
} // namespace

const EffectTypeEntry* effectTypeEntry (int type) noexcept
{
    return type >= 0 && type < (int) table.size() ? &table[(std::size_t) type] : nullptr;
}

int effectPageCount (int type) noexcept
{
    const auto* entry = effectTypeEntry (type);
    return entry != nullptr ? entry->pages : 1;
}
