// The sections of a channel preset and the scope bits that select them: which lines each
// owns, and the names a saved file and the pop-ups give them.
#pragma once

#include <string_view>

enum ChannelPresetScope : int
{
    ScopeHeadamp = 1,
    ScopeConfig = 2,
    ScopeGate = 4,
    ScopeDyn = 8,
    ScopeEq = 16,
    ScopeSends = 32,
    ScopeMain = 64,
    ScopeAll = 127,
};

struct ChannelScopeRow
{
    int bit;
    const char* fileName; // added to a saved file's name when it is the only scope
    const char* label;    // the pop-up's toggle
};

inline constexpr ChannelScopeRow channelScopeRows[] = {
    { ScopeHeadamp, "HA Config", "HA Config" }, { ScopeConfig, "Scribble Strip", "Scribble Strip" },
    { ScopeGate, "Gate", "Gate" },              { ScopeDyn, "Comp", "Compressor" },
    { ScopeEq, "EQ", "EQ" },                    { ScopeSends, "Sends", "Sends" },
    { ScopeMain, "Main", "Main/Fader" },
};

/** The scope bit of a line by its address relative to the strip (after one leading '/'):
    "preamp", "delay", "headamp" / "config" / "gate" / "dyn" / "eq" / "mix" with '0' or '1'
    as its fifth character (a send) / any other "mix"; 0 for lines no scope owns. */
int channelScopeOf (std::string_view address);
