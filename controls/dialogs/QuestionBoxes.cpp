// Confirmation and information boxes (see QuestionBoxes.h).
#include "controls/dialogs/QuestionBoxes.h"

#include "show/store/FileDialogSteps.h"

void confirmAndRun (const std::function<void (int)>& callback, int argument, const juce::String& title,
                    const juce::String& message)
{
    if (fileDialogSteps().askOkCancel (juce::translate (title), juce::translate (message)) && callback)
        callback (argument);
}

void showInfoBox (const juce::String& title, const juce::String& message)
{
    fileDialogSteps().showInfo (juce::translate (title), juce::translate (message));
}
