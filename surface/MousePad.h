// The strip mover: a see-through pad laid over a row of 47-pixel strip columns (a user
// section's or the desk's) on which the user drags a column of a fader bank to another place.
// The dragged column is washed blue, the drop place marked red; the drop rewrites the bank's
// list and tells whoever shows the bank to lay it out again. While a mover exists the bank
// editors' flag (local activechannelsort) says a bank is being edited; deleting the mover
// clears it.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Cparam;
class Cuserbank;

class MousePad : public juce::Component
{
public:
    static constexpr int columnWidth = 47;

    /** Edits `bank`; `sorting` is the editing flag. Both outlive the mover. */
    MousePad (Cuserbank& bank, Cparam& sorting);
    ~MousePad() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    int getSource() const noexcept { return source; }
    int getTarget() const noexcept { return target; }

    /** The column under x (the pad's coordinates, column 0 at its left edge, as drawn): a
        point less than a column left of the pad still names column 0; -1 further left. */
    static int columnAt (int x) noexcept;

    /** Moves entry `from` of the bank's used list to place `to`, shifting the entries between;
        a trailing empty column (80) left at the end is dropped. False, changing nothing, when
        either is outside the used list or they are the same. */
    static bool moveEntry (Cuserbank& bank, int from, int to);

private:
    Cuserbank& bank;
    Cparam& sorting;
    int source = -1;
    int target = -1;
    int pressX = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MousePad)
};
