// The analyser's source names by source (see RtaSourceNames.h).
#include "model/settings/RtaSourceNames.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"

// Index 72 is "Mon", rtaMonitorSource; indexes 74 on are the graphic equaliser taps.
const char* const RtaSourceShortNames[rtaSourceCount] = {
    "Ch01", "Ch02", "Ch03", "Ch04", "Ch05", "Ch06", "Ch07", "Ch08",
    "Ch09", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14", "Ch15", "Ch16",
    "Ch17", "Ch18", "Ch19", "Ch20", "Ch21", "Ch22", "Ch23", "Ch24",
    "Ch25", "Ch26", "Ch27", "Ch28", "Ch29", "Ch30", "Ch31", "Ch32",
    "Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6", "Aux7", "Aux8",
    "Fx1L", "Fx1R", "Fx2L", "Fx2R", "Fx3L", "Fx3R", "Fx4L", "Fx4R",
    "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "Bus7", "Bus8",
    "Bus9", "Bs10", "Bs11", "Bs12", "Bs13", "Bs14", "Bs15", "Bs16",
    "Mtx1", "Mtx2", "Mtx3", "Mtx4", "Mtx5", "Mtx6", "Main", "Mono",
    "Mon", "Talk", "GQ1A", "GQ1B", "GQ2A", "GQ2B", "GQ3A", "GQ3B",
    "GQ4A", "GQ4B", "GQ5A", "GQ5B", "GQ6A", "GQ6B", "GQ7A", "GQ7B",
    "GQ8A", "GQ8B", "GEQ1", "GEQ2", "GEQ3", "GEQ4", "GEQ5", "GEQ6",
    "GEQ7", "GEQ8",
};

// Entry i names -prefs/rta/source value i, and entries 2 on are strips in RtaSourceShortNames'
// order. So "Chan 01" (2) is source 0 and "Mono" (73) is source 71.
const char* const RtaSourceNames[rtaSourceChoiceCount] = {
    "Selected Ch", "Monitor", "Chan 01", "Chan 02", "Chan 03", "Chan 04", "Chan 05", "Chan 06",
    "Chan 07", "Chan 08", "Chan 09", "Chan 10", "Chan 11", "Chan 12", "Chan 13", "Chan 14",
    "Chan 15", "Chan 16", "Chan 17", "Chan 18", "Chan 19", "Chan 20", "Chan 21", "Chan 22",
    "Chan 23", "Chan 24", "Chan 25", "Chan 26", "Chan 27", "Chan 28", "Chan 29", "Chan 30",
    "Chan 31", "Chan 32", "Aux 1", "Aux 2", "Aux 3", "Aux 4", "Aux 5", "Aux 6",
    "Aux 7", "Aux 8", "Fx 1L", "Fx 1R", "Fx 2L", "Fx 2R", "Fx 3L", "Fx 3R",
    "Fx 4L", "Fx 4R", "Bus 01", "Bus 02", "Bus 03", "Bus 04", "Bus 05", "Bus 06",
    "Bus 07", "Bus 08", "Bus 09", "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14",
    "Bus 15", "Bus 16", "Matrix 01", "Matrix 02", "Matrix 03", "Matrix 04", "Matrix 05", "Matrix 06",
    "Main", "Mono",
};

// Indexed by bit of -prefs/rta/options, bit 0 first.
const char* const RtaOptionNames[6] = { "Pre EQ", "Spectrograph", "Use RTA Source", "Post GEQ", "Spectrograph", "Solo Priority" };

bool rtaSoloFirst (const Croot& console)
{
    // Needs both bit 5 of options and a non-zero -stat/solo: options 32 with solo on gives true,
    // options 31 gives false whatever the solo.
    return ((console.prefs->rta->options->getValue() >> rtaSoloPriorityBit) & 1) != 0 && console.stat->solo->getValue() != 0;
}

int rtaChosenSource (const Croot& console, int chosen)
{
    // No choice keeps the console's current source but drops its tap: 100 (post, "Ch03") gives 2.
    if (chosen < 0)
        return console.stat->rtasource->getValue() % rtaSourceCount;
    if (rtaSoloFirst (console))
        return rtaMonitorSource;
    if (chosen == 0)
        return console.selidx->getValue();
    // Strip choices shift down by two: choice 5 gives source 3, "Ch04".
    return chosen == 1 ? rtaMonitorSource : chosen - 2;
}

int rtaWantedSource (const Croot& console, int chosen, bool post)
{
    // Post adds 98, so choice 5 post gives 101.
    return rtaChosenSource (console, chosen) + (post ? rtaSourceCount : 0);
}

int rtaWantedSource (const Croot& console)
{
    const auto& rta = *console.prefs->rta;
    // Reads the choice and tap from -prefs/rta; pos 0 is PRE, anything else post.
    return rtaWantedSource (console, rta.source->getValue(), rta.pos->getValue() != 0);
}
