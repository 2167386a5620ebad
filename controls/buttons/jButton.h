// An invisible click area laid over drawn artwork: paints nothing, fires on mouse-down, and
// reports to its listeners only.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class jButton : public juce::Button
{
public:
    jButton() : juce::Button ("-") { setTriggeredOnMouseDown (true); }

    void paintButton (juce::Graphics&, bool, bool) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (jButton)
};
