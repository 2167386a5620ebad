// A button clicked as the framework delivers a click: posted, then run from the message loop
// (with a patient bound), so the button's listeners and its own onClick run as for the user.
#pragma once

#include "tests/support/DispatchUntil.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** False when the click never came through the message loop. */
inline bool clickFromMessageLoop (juce::Button& button)
{
    auto own = button.onClick;
    bool done = false;
    button.onClick = [&] {
        if (own)
            own();
        done = true;
    };
    button.triggerClick();
    const bool clicked = dispatchMessagesUntil ([&] { return done; }, patientWaitMs);
    button.onClick = own;
    return clicked;
}
