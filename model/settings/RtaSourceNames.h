// The short names of the analyser's sources as its display captions them ("Ch01", "Bs10",
// "GQ3A"): the console's /-stat/rtasource counts 98 sources before the fader and the same 98
// after it, so a source's name is its value modulo 98.
#pragma once

constexpr int rtaSourceCount = 98;
/** The source that is the monitor bus; its caption is written out in full. */
constexpr int rtaMonitorSource = 72;

extern const char* const RtaSourceShortNames[rtaSourceCount];
