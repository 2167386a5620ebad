// Confirmation and information boxes (see QuestionBoxes.h).
#include "controls/dialogs/QuestionBoxes.h"

#include "store/FileDialogSteps.h"

#include <juce_gui_basics/juce_gui_basics.h>

void confirmAndRun (const std::function<void (int)>& callback, int argument, const juce::String& title,
                    const juce::String& message)
{
    // A Cancel answer, or an empty callback, runs nothing; the title and message are translated
    // only here.
    if (fileDialogSteps().askOkCancel (juce::translate (title), juce::translate (message)) && callback)
        callback (argument);
}

void showInfoBox (const juce::String& title, const juce::String& message)
{
    fileDialogSteps().showInfo (juce::translate (title), juce::translate (message));
}

int askQuestion (const juce::String& title, const juce::String& message, const juce::StringArray& buttons)
{
    juce::StringArray translated;
    for (auto& text : buttons)
        translated.add (juce::translate (text));
    const int answer = fileDialogSteps().askQuestion (juce::translate (title), juce::translate (message), translated);
    // A dialog-steps answer outside the buttons is held to the ends: with three buttons an answer
    // of 5 becomes 2, and with no buttons every answer becomes 0.
    return juce::jlimit (0, juce::jmax (0, buttons.size() - 1), answer);
}

void askQuestion (juce::Component& asker, const juce::String& title, const juce::String& message,
                  const juce::StringArray& buttons, const std::function<void (int)>& then)
{
    // The pointer is taken before asking, because the boxes' own message loop may delete the
    // asker.
    const juce::Component::SafePointer<juce::Component> alive (&asker);
    // This calls the translating overload, so the asker's buttons are translated too.
    const int answer = askQuestion (title, message, buttons);
    if (alive != nullptr && then)
        then (answer);
}

void showWarningBox (const juce::String& title, const juce::String& message)
{
    fileDialogSteps().showWarning (juce::translate (title), juce::translate (message));
}

void closeQuestionBoxes (const juce::StringArray& titles)
{
    // Titles are translated as askQuestion translates them, so they match the names the alert
    // boxes carry.
    juce::StringArray translated;
    for (auto& title : titles)
        translated.add (juce::translate (title));
    // Collected first: each box closed leaves the list of modal components.
    auto& modal = *juce::ModalComponentManager::getInstance();
    juce::Array<juce::Component::SafePointer<juce::Component>> boxes;
    for (int i = 0; i < modal.getNumModalComponents(); ++i)
        if (auto* box = dynamic_cast<juce::AlertWindow*> (modal.getModalComponent (i)); box != nullptr && translated.contains (box->getName()))
            boxes.add (box);
    for (auto& box : boxes)
        if (box != nullptr)
            box->exitModalState (0);
}
