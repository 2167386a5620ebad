/*
 * Holds the console's default state as text lines, each naming a node followed by its values, with
 * every list ended by a null pointer. Global lines live in ConsoleDefaultLines. Each strip
 * family's lines are found by node kind through stripDefaultsOfKind, the main section takes its
 * stereo or mono list from MainStripLines, and ModelDefaultLines picks one input routing list per
 * model number. Code walking any of these lists stops at the first nullptr, so every list must
 * keep that terminator as its last entry.
 */
#include "ConsoleDefaults.h"

#include "model/core/NodeKind.h"

namespace
{
// Lines for one input channel, written without a leading slash, so they name nodes below the strip
// rather than full paths. The sixteen send lines alternate: each odd-numbered send carries three
// more fields than the even-numbered one after it.
const char* const channelLines[] = {
    "config \"\" 1 YE {s}",
    "preamp +0.0 OFF OFF 12 100",
    "gate OFF GATE -80.0 60.0 0 50 200 0",
    "dyn OFF COMP RMS LOG -10.0 3.0 1 0.00 10 10 100 POST 0 100",
    "eq ON",
    "mix ON -oo ON +0 OFF -oo",
    "mix/01 ON -oo +0 POST 0", "mix/02 ON -oo", "mix/03 ON -oo +0 POST 0", "mix/04 ON -oo",
    "mix/05 ON -oo +0 POST 0", "mix/06 ON -oo", "mix/07 ON -oo +0 POST 0", "mix/08 ON -oo",
    "mix/09 ON -oo +0 POST 0", "mix/10 ON -oo", "mix/11 ON -oo +0 POST 0", "mix/12 ON -oo",
    "mix/13 ON -oo +0 POST 0", "mix/14 ON -oo", "mix/15 ON -oo +0 POST 0", "mix/16 ON -oo",
    nullptr,
};

// The same as a channel but with a two-value preamp line and no gate or dynamics lines; the
// sixteen sends alternate in the same way.
const char* const auxInputLines[] = {
    "config \"\" 1 GN {s}",
    "preamp +0.0 OFF",
    "eq ON",
    "mix ON -oo ON +0 OFF -oo",
    "mix/01 ON -oo +0 POST 0", "mix/02 ON -oo", "mix/03 ON -oo +0 POST 0", "mix/04 ON -oo",
    "mix/05 ON -oo +0 POST 0", "mix/06 ON -oo", "mix/07 ON -oo +0 POST 0", "mix/08 ON -oo",
    "mix/09 ON -oo +0 POST 0", "mix/10 ON -oo", "mix/11 ON -oo +0 POST 0", "mix/12 ON -oo",
    "mix/13 ON -oo +0 POST 0", "mix/14 ON -oo", "mix/15 ON -oo +0 POST 0", "mix/16 ON -oo",
    nullptr,
};

// No preamp, gate or dynamics lines, and the config line lacks the trailing field that channels
// and aux inputs have.
const char* const fxReturnLines[] = {
    "config \"\" 1 BL",
    "eq ON",
    "mix ON -oo ON +0 OFF -oo",
    "mix/01 ON -oo +0 POST 0", "mix/02 ON -oo", "mix/03 ON -oo +0 POST 0", "mix/04 ON -oo",
    "mix/05 ON -oo +0 POST 0", "mix/06 ON -oo", "mix/07 ON -oo +0 POST 0", "mix/08 ON -oo",
    "mix/09 ON -oo +0 POST 0", "mix/10 ON -oo", "mix/11 ON -oo +0 POST 0", "mix/12 ON -oo",
    "mix/13 ON -oo +0 POST 0", "mix/14 ON -oo", "mix/15 ON -oo +0 POST 0", "mix/16 ON -oo",
    nullptr,
};

// Only six sends, and each odd-numbered send ends at POST without the trailing field that the
// channel sends have.
const char* const busLines[] = {
    "config \"\" 1 CY",
    "dyn OFF COMP RMS LOG -10.0 3.0 1 0.00 10 10 100 POST 0 100",
    "eq ON",
    "mix ON -oo ON +0 OFF -oo",
    "mix/01 ON -oo +0 POST", "mix/02 ON -oo", "mix/03 ON -oo +0 POST", "mix/04 ON -oo",
    "mix/05 ON -oo +0 POST", "mix/06 ON -oo",
    nullptr,
};

// No send lines at all, and the dynamics line is one field shorter than the bus's.
const char* const matrixLines[] = {
    "config \"\" 1 MG",
    "dyn OFF COMP RMS LOG -10.0 3.0 1 0.00 10 10 100 POST 0",
    "eq ON",
    "mix ON -oo",
    nullptr,
};


// Differs from the mono list only in its mix line, which carries one extra value.
const char* const mainStereoLines[] = {
    "config \"\" 1 WH",
    "dyn OFF COMP RMS LOG -10.0 3.0 1 0.00 10 10 100 POST 0",
    "eq ON",
    "mix ON -oo +0",
    "mix/01 ON -oo +0 POST", "mix/02 ON -oo", "mix/03 ON -oo +0 POST", "mix/04 ON -oo",
    "mix/05 ON -oo +0 POST", "mix/06 ON -oo",
    nullptr,
};

const char* const mainMonoLines[] = {
    "config \"\" 1 WH",
    "dyn OFF COMP RMS LOG -10.0 3.0 1 0.00 10 10 100 POST 0",
    "eq ON",
    "mix ON -oo",
    "mix/01 ON -oo +0 POST", "mix/02 ON -oo", "mix/03 ON -oo +0 POST", "mix/04 ON -oo",
    "mix/05 ON -oo +0 POST", "mix/06 ON -oo",
    nullptr,
};

// Inputs: the local sockets where a model has them, else the first stage box.
const char* const fullLocalInputs[] = { "/config/routing/IN AN1-8 AN9-16 AN17-24 AN25-32 AUX1-4", nullptr };
// Routes two local blocks and then two stage-box blocks.
const char* const halfLocalInputs[] = { "/config/routing/IN AN1-8 AN9-16 A1-8 A9-16 AUX1-4", nullptr };
// Routes stage-box blocks only, for the models without local sockets.
const char* const stageBoxInputs[] = { "/config/routing/IN A1-8 A9-16 A17-24 A25-32 AUX1-4", nullptr };
} // namespace

// Unlike the strip lists, each line here starts with a full path from the root.
const char* const ConsoleDefaultLines[] = {
    // Monitoring and the oscillator start silent; the oscillator at the usual test tones.
    "/config/solo/sourcetrim +0.0",
    "/config/solo/dimatt -20",
    "/config/osc/f1 1k00",
    "/config/osc/f2 100",
    "/config/routing/AES50A AN1-8 AN9-16 AN17-24 AN25-32 OUT1-8 OUT9-16",
    "/config/routing/AES50B AN1-8 AN9-16 AN17-24 AN25-32 OUT1-8 OUT9-16",
    "/config/routing/CARD AN1-8 AN9-16 AN17-24 AN25-32",
    "/config/routing/OUT OUT1-4 OUT5-8 OUT9-12 OUT13-16",
    "/config/routing/PLAY AN1-8 AN9-16 AN17-24 AN25-32 AUX1-4",
    "/dca/1 ON +0.0", "/dca/2 ON +0.0", "/dca/3 ON +0.0", "/dca/4 ON +0.0",
    "/dca/5 ON +0.0", "/dca/6 ON +0.0", "/dca/7 ON +0.0", "/dca/8 ON +0.0",
    "/fx/1 CNSP", "/fx/1/source MIX13 MIX13",
    "/fx/2 DSHS", "/fx/2/source MIX14 MIX14",
    "/fx/3 3ECH", "/fx/3/source MIX15 MIX15",
    "/fx/4 ENM", "/fx/4/source MIX16 MIX16",
    "/fx/5 BEQ2", "/fx/6 BEQ2", "/fx/7 BEQ2", "/fx/8 BEQ2",
    // Local outputs: mix buses 1-14, then the main pair; digital outputs the main pair.
    "/outputs/main/01 4 POST", "/outputs/main/02 5 POST", "/outputs/main/03 6 POST", "/outputs/main/04 7 POST",
    "/outputs/main/05 8 POST", "/outputs/main/06 9 POST", "/outputs/main/07 10 POST", "/outputs/main/08 11 POST",
    "/outputs/main/09 12 POST", "/outputs/main/10 13 POST", "/outputs/main/11 14 POST", "/outputs/main/12 15 POST",
    "/outputs/main/13 16 POST", "/outputs/main/14 17 POST", "/outputs/main/15 1 POST", "/outputs/main/16 2 POST",
    "/outputs/aux/01 4 POST", "/outputs/aux/02 5 POST", "/outputs/aux/03 6 POST",
    "/outputs/aux/04 7 POST", "/outputs/aux/05 8 POST", "/outputs/aux/06 9 POST",
    "/outputs/aes/01 1 POST", "/outputs/aes/02 2 POST",
    "/outputs/rec/01 1 POST", "/outputs/rec/02 2 POST",
    nullptr,
};


// Index 0 is the stereo list and index 1 the mono list; a caller must keep its index to 0 or 1.
const char* const* const MainStripLines[2] = { mainStereoLines, mainMonoLines };

namespace
{
// The lookup matches on kind, so the order of rows does not matter, but if a kind were listed
// twice only its first row would ever be found.
const StripFamilyDefaults stripDefaults[] = {
    { KindChannel, 1, channelLines },
    { KindAuxin, 33, auxInputLines },
    { KindFxReturn, 0, fxReturnLines },
    { KindBus, 0, busLines },
    { KindMatrix, 0, matrixLines },
};
} // namespace

// A linear scan over the table; any kind that has no row, such as the main section, yields
// nullptr, which callers must check before use.
const StripFamilyDefaults* stripDefaultsOfKind (int kind)
{
    for (const auto& family : stripDefaults)
        if (family.kind == kind)
            return &family;
    return nullptr;
}

// By model number: "Korvo", "Zenta", "ZentaR", "KorvoC", "KorvoP", "Pelmo", "KorvoRACK",
// "KorvoCORE", "ZentaC".
const char* const* const ModelDefaultLines[9] = {
    fullLocalInputs, fullLocalInputs, stageBoxInputs, stageBoxInputs, stageBoxInputs,
    halfLocalInputs, stageBoxInputs,  halfLocalInputs, halfLocalInputs,
};
