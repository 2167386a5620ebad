// The protocol every page of the channel section keeps: built once with the section, bound to
// one strip while its tab is shown (or opened), refreshed from the records the section routes
// to it. A page of a later issue derives from this; until then its tab shows this empty page.
#pragma once

#include "model/core/ChangeRecord.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ChannelPage : public juce::Component
{
public:
    ChannelPage() { setName ("ChannelPage"); }
    ~ChannelPage() override = default;

    /** Attaches the page's controls to strip 0..71 and refreshes them all (tabs 1 to 7). */
    virtual void bind (int /*strip*/) {}

    /** One record the section routes here: the page finds the controls it concerns and
        refreshes them, whether or not its tab is shown. Meter records come only while the
        tab is shown (the Mixer page gets nothing else); the effect pages also get every
        meter record and the 50 ms tick. */
    virtual void update (const ChangeRecord& /*record*/) {}

    /** The Mixer page: the console selected another strip (its name plate follows). */
    virtual void selectedStripChanged (int /*strip*/) {}

    /** The Mixer page: ends its strip-moving mode (a tab change, a bank change). */
    virtual void endMoveMode() {}

    /** An empty page: the black of the page area (a page of its own paints over it). */
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    /** Where a pop-up for the selected strip points (the Mixer page's name plate). */
    virtual juce::Component& nameAnchor() { return *this; }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelPage)
};
