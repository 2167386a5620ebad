// The small list of the nine tap points that a routing grid pops up for an output: each row
// shows the tap's marker and long name, the current tap is framed, and a click sets the tap
// (even the current one) and closes the call-out box that holds the list.
#pragma once

#include "controls/pages/ControlRow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <span>

class Cparam;

class TapSelector : public juce::Component
{
public:
    explicit TapSelector (Cparam& tap);

    static constexpr int rowHeight = 21;
    static constexpr int tapRows = 9;
    static constexpr int width = 136, height = 194;

    /** Where its parts sit: the t-th "tap" row is tap t's click area, the t-th "name" row its
        painted name (its marker at the tap row's corner); the "current" frame is the first
        tap's, moved down to the current tap. */
    static std::span<const ControlRow> rows();

    juce::Button& getButton (int index) const { return *buttons[(size_t) index]; }
    int getCurrentTap() const noexcept { return currentTap; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void chooseTap (int tap);

    std::array<std::unique_ptr<juce::Button>, tapRows> buttons;
    Cparam& tapParam;
    int currentTap = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapSelector)
};
