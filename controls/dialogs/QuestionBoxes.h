// The small questions any page may put to the user: an Ok/Cancel confirmation before an
// action, an information box and a question with the caller's own buttons. All go through the
// installed dialog steps (FileDialogSteps), so the program shows the framework's modal boxes
// and a test answers them without a loop. A page asks through Page::ask, which calls back only
// while the page still exists (the program's boxes run a message loop of their own).
//
// Page::confirmThen is a confirmation the console's preferences may switch off. A component that
// is no page (the connection page) asks with askQuestion (asker, ...), which calls back only while
// the asker exists. Code after a question never assumes its component still exists.
#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace juce
{
class Component;
}

/** Asks "Ok" or "Cancel" with the translated title and message; on Ok calls
    callback (argument), on Cancel does nothing at all. */
void confirmAndRun (const std::function<void (int)>& callback, int argument, const juce::String& title,
                    const juce::String& message);

/** A box with the translated title and message and one "Ok" button. */
void showInfoBox (const juce::String& title, const juce::String& message);

/** A question with the caller's own buttons (two or three, translated; the last one cancels):
    the index of the button chosen. */
int askQuestion (const juce::String& title, const juce::String& message, const juce::StringArray& buttons);

/** The same on behalf of `asker`: `then` gets the index of the button chosen, but only while the
    asker still exists (the program's boxes run a message loop of their own, in which a window
    may close and take its component with it). */
void askQuestion (juce::Component& asker, const juce::String& title, const juce::String& message,
                  const juce::StringArray& buttons, const std::function<void (int)>& then);

/** A warning box with the translated title and message and one "Ok" button. */
void showWarningBox (const juce::String& title, const juce::String& message);

/** Closes every open box of the program's that asks a question titled one of `titles` (as
    askQuestion translates them), as its cancel button would: the question was about something
    that has ended. The asker's answer still comes, the cancel's, once the box's loop returns. */
void closeQuestionBoxes (const juce::StringArray& titles);
