// The DCA whose members the DCA-spill bank shows: eight buttons in the DCAs' scribble colours,
// the active one lit. A click makes that DCA active (and, when asked for, switches the fader
// section to the spill bank, remembering the bank it leaves) and closes the box.
#pragma once

#include "controls/buttons/xButton.h"
#include "controls/pages/ControlRow.h"
#include "controls/popups/PopupPanel.h"

#include <span>

class Croot;

class UserDcaSelect : public PopupPanel
{
public:
    static constexpr int dcaButtons = 8;
    static constexpr int width = 362, height = 38;

    UserDcaSelect (Croot& console, bool switchToSpillBank);

    void resized() override;

    /** Where its buttons sit: the d-th "dca" row is DCA d's. */
    static std::span<const ControlRow> rows();

private:
    void activate (int dca);

    Croot& console;
    const bool switchToSpill;
    std::vector<std::unique_ptr<xButton>> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UserDcaSelect)
};
