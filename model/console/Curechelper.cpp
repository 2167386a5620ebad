/*
 * Builds the recorder's hidden "-urec" subtree: sixteen state parameters, followed by a "session"
 * list and a "marker" list of one hundred numbered entries each. Also builds the separate "urec"
 * transport node with its state and two millisecond times.
 */
#include "model/console/Curechelper.h"

#include "model/core/Cparam.h"
#include "model/console/RecorderItemTexts.h"

namespace
{
constexpr int longestTimeMs = 359999999; // 99:59:59.999
}

Curecsession::Curecsession (int k)
    : Cnode ("%03d", k + 1, KindGroup, k)
{
    name = add (new Cparam ("name", 1, 32));
}

// Markers are named from 1, like sessions, so k = 0 gives "001".
Curecmarker::Curecmarker (int k)
    : Cnode ("%03d", k + 1, KindGroup, k)
{
    time = add (new Cparam ("time", 0, 0, longestTimeMs, UnitMs));
}

Curechelper::Curechelper()
    : Cnode ("-urec", KindGroup, 0)
{
    sessionmax = add (new Cparam ("sessionmax", 1, 0, 100));
    markermax = add (new Cparam ("markermax", 2, 0, 100));
    sessionlen = add (new Cparam ("sessionlen", 3, 0, longestTimeMs, UnitMs));
    sessionpos = add (new Cparam ("sessionpos", 4, 0, 100));
    markerpos = add (new Cparam ("markerpos", 5, 0, 100));
    // For each enumerated parameter, the third argument equals the length of its item array: 3
    // battery, 5 card and 4 transport texts.
    batterystate = add (new Cparam ("batterystate", 6, 3, gBatteryStateItems));
    srate = add (new Cparam ("srate", 7, 0, 1));
    tracks = add (new Cparam ("tracks", 8, 0, 32));
    sessionspan = add (new Cparam ("sessionspan", 9, 0, 3));
    sessionoffs = add (new Cparam ("sessionoffs", 10, 0, longestTimeMs, UnitMs));
    sd1state = add (new Cparam ("sd1state", 0, 5, gCardStateItems));
    sd2state = add (new Cparam ("sd2state", 0, 5, gCardStateItems));
    sd1info = add (new Cparam ("sd1info", 0, 32));
    sd2info = add (new Cparam ("sd2info", 0, 32));
    errormessage = add (new Cparam ("errormessage", 0, 32));
    errorcode = add (new Cparam ("errorcode", 0, 0, 36));

    // The lists come after the state parameters among the children; the arrays keep direct
    // pointers to the entries that each list node holds.
    auto* sessionList = add (new Cnode ("session", KindGroup, 0));
    for (int k = 0; k < listSize; ++k)
        sessions[k] = sessionList->add (new Curecsession (k));

    auto* markerList = add (new Cnode ("marker", KindGroup, 0));
    for (int k = 0; k < listSize; ++k)
        markers[k] = markerList->add (new Curecmarker (k));
}

Curec::Curec()
    : Cnode ("urec", KindRecorder, 0)
{
    state = add (new Cparam ("state", 0, 4, gRecorderTransportItems));
    // Both times share the recorder's longest time, 99:59:59.999.
    etime = add (new Cparam ("etime", 1, 0, longestTimeMs, UnitMs));
    rtime = add (new Cparam ("rtime", 2, 0, longestTimeMs, UnitMs));
}
