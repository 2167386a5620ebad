// The short names of the analyser's sources as its display captions them ("Ch01", "Bs10",
// "GQ3A"): the console's /-stat/rtasource counts 98 sources before the fader and the same 98
// after it, so a source's name is its value modulo 98.
#pragma once

constexpr int rtaSourceCount = 98;
/** The source that is the monitor bus; its caption is written out in full. */
constexpr int rtaMonitorSource = 72;

extern const char* const RtaSourceShortNames[rtaSourceCount];

/** The analyser page's choices of -prefs/rta/source: item i is value i ("Selected Ch" 0,
    "Monitor" 1, then strip n as n + 2); -1 is no choice. */
constexpr int rtaSourceChoiceCount = 74;
extern const char* const RtaSourceNames[rtaSourceChoiceCount];

/** The option bits of -prefs/rta/options by bit, and the one the analyser page acts on. */
extern const char* const RtaOptionNames[6];
constexpr int rtaSoloPriorityBit = 5;

class Croot;

/** The /-stat/rtasource the analyser preferences ask for: the monitor while a solo is on and
    solo priority is set, else the selected strip, the monitor or the strip chosen; with no
    choice (-1) the console's own source stays. Post-fader sources count 98 on. */
int rtaWantedSource (const Croot& console);
