// A column of buttons that each open one tool window, lit while that window is open: the
// assign pop-up and the utility pop-up are this panel with their own table. A click closes the
// box and opens the window; a window that shows only the console's data is refused offline, in
// a word the user gets once the box has gone.
#pragma once

#include "controls/buttons/xButton.h"
#include "controls/pages/ControlRow.h"
#include "controls/pages/PageActions.h"
#include "controls/popups/PopupPanel.h"

#include <span>

class Croot;

/** A button of the list: lit while its window's saved state says it is open (the slot the
    program's actions give for the window, PageActions::windowSlot). */
struct WindowChoice
{
    const char* label;         // the button's caption, unless it takes its bank's name
    ToolWindowId window;
    bool needsConsole = false; // the window shows only the console's own data (the analyser)
    bool bankName = false;     // captioned with the name of the window's user bank, as the
                               // window is titled (the bank the actions give, PageActions::windowUserBank)
};

class WindowListSelect : public PopupPanel
{
public:
    static constexpr int width = 72;
    /** The longest list's height (the utility pop-up's nine buttons). */
    static constexpr int tallestHeight = 288;

    WindowListSelect (PageActions& actions, Croot& console, std::span<const WindowChoice> choices, int height);

    void resized() override;

    /** Where its buttons sit, top to bottom: the k-th "window" row is choice k's. */
    static std::span<const ControlRow> rows();
    void choose (size_t choice);

    juce::Button& getButton (int row) { return *buttons.at ((size_t) row); }

private:
    PageActions& actions;
    Croot& console;
    std::span<const WindowChoice> choices;
    std::vector<std::unique_ptr<xButton>> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowListSelect)
};
