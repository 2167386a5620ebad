// The scrolling view of the fader section: a change of its visible area lays the main
// content out again, so the main section stays at the right of what is visible.
#pragma once

#include "controls/layout/xViewport.h"

class MainContentViewport : public xViewport
{
public:
    explicit MainContentViewport (juce::Component& contentOwner) : xViewport (""), owner (contentOwner) {}

    void visibleAreaChanged (const juce::Rectangle<int>&) override { owner.resized(); }

private:
    juce::Component& owner;
};
