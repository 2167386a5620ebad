// The two small questions any page may put to the user: an Ok/Cancel confirmation before an
// action and an information box. Both go through the installed dialog steps (FileDialogSteps),
// so the program shows the framework's modal boxes and a test answers them without a loop.
#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Asks "Ok" or "Cancel" with the translated title and message; on Ok calls
    callback (argument), on Cancel does nothing at all. */
void confirmAndRun (const std::function<void (int)>& callback, int argument, const juce::String& title,
                    const juce::String& message);

/** A box with the translated title and message and one "Ok" button. */
void showInfoBox (const juce::String& title, const juce::String& message);
