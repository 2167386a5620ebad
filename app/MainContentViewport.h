// The scrolling view of the fader section: a change of its visible area lays the main
// content out again, so the main section stays at the right of what is visible.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MainContentViewport : public juce::Viewport
{
public:
    explicit MainContentViewport (juce::Component& contentOwner) : juce::Viewport (""), owner (contentOwner) {}

    void visibleAreaChanged (const juce::Rectangle<int>&) override { owner.resized(); }

private:
    juce::Component& owner;
};
