// A plain slider, with no parameter binding of its own, whose wheel obeys the editor's
// switched-off mouse wheel: the preference of the tree that the node its owner names belongs
// to, read at every turn, so a change of the preference holds from the next turn on.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class Cnode;

class WheelPreferenceSlider : public juce::Slider
{
public:
    using juce::Slider::Slider;

    /** The node whose tree's preference the wheel obeys: what the slider writes or shows. With
        none (or a null node) the wheel always turns the slider. */
    std::function<const Cnode*()> preferenceNode;

    /** Switched off, the slider takes no turn and hands it on to its parent, as a slider whose
        wheel is disabled does. */
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
};
