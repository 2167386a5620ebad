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

/** True while a solo is on and solo priority is set: the analyser listens to the monitor. */
bool rtaSoloFirst (const Croot& console);

/** The source a choice of -prefs/rta/source names, before the tap: the monitor while the solo
    comes first, else the selected strip (0), the monitor (1) or strip chosen - 2; with no
    choice (-1) the console's own source stays, whatever the solo. */
int rtaChosenSource (const Croot& console, int chosen);

/** The /-stat/rtasource the analyser preferences ask for: their choice and their tap
    (post-fader sources count 98 on). */
int rtaWantedSource (const Croot& console);
/** The same for a choice and a tap that are not (yet) the preferences' own. */
int rtaWantedSource (const Croot& console, int chosen, bool post);
