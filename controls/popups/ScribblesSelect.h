// The scribble-icon choice of the selected strip: 75 icon buttons (the first and the last
// show no icon), the strip's current icon framed; a click sets the icon and closes the box.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/pages/ControlRow.h"
#include "controls/popups/PopupPanel.h"

#include <span>

class Cparam;
class Croot;

class ScribblesSelect : public PopupPanel
{
public:
    static constexpr int buttonCount = 75;
    static constexpr int columns = 11;
    static constexpr int cellStep = 58;
    static constexpr int width = 642, height = 408;

    explicit ScribblesSelect (Croot& console);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Where its parts sit: the i-th "icon" row is icon cell i's button; the "selection" frame
        is the first cell's, moved by the selected cell's offset. */
    static std::span<const ControlRow> rows();
    void iconClicked (int icon);

    /** The cell of the strip's current icon (icon value - 1), -1 when there is none. */
    int selectedCell() const;

private:
    /** The selected strip's "icon", null unless "selidx" names one of the 72 strips. */
    Cparam* selectedIcon() const;

    Croot& console;
    std::vector<std::unique_ptr<iButton>> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScribblesSelect)
};
