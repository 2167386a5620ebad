// Where the signal of one personal-monitor channel comes from: the AES50 port's output block
// that carries it, followed through a user routing slot to an input, or to an output and the
// strip and tap feeding that output, or back to the strip the input reaches.
#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class Croot;

struct MonitorSource
{
    juce::String route;  // always shown ("Local In 5", "AES-50 A 12", "Out 3"...)
    juce::String second; // the tap of an output, or the strip's label; empty: nothing more
    int strip = -1;      // the strip whose name, icon and colour are shown, -1 none
};

/** Channel 0..47 of AES50 port 0 (A) or 1 (B). */
MonitorSource monitorSourceOf (const Croot& root, int port, int channel);

/** A pair of monitor channels is stereo by the strips the console routes to them (-1 none):
    both the main L/R strip, or an even strip of 0..69 and the next one while `stripLinked` says
    that strip's pair is stereo-linked. */
bool monitorPairIsStereo (int first, int second, const std::function<bool (int)>& stripLinked);

/** The strips by the labels this page shows ("Channel 1" .. "DCA 8"); "" outside 0..79. */
juce::String monitorStripLabel (int strip);

/** The 36 output-block items as the page writes them beside each row of channels. */
extern const char* const MonitorBlockLabels[36];
