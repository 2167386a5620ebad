// Dialog steps for tests: every question is noted as one line ("ask|title|message") and
// answered from the fields; a test installs it in fileDialogStepsSeam.
#pragma once

#include "store/FileDialogSteps.h"

/** Answers the dialogs from its fields and notes every question. */
struct AnsweringDialogs : FileDialogSteps
{
    juce::File chooseFileToSave (const juce::String& title, const juce::File& initial, const juce::String& pattern) override
    {
        asked.add ("save|" + title + "|" + initial.getFileName() + "|" + pattern);
        startFolders.add (initial.getParentDirectory());
        return saveAnswer;
    }
    juce::Array<juce::File> chooseFilesToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern, bool several) override
    {
        asked.add ("open|" + title + "|" + pattern + (several ? "|several" : ""));
        startFolders.add (start);
        return openAnswer;
    }
    juce::File chooseFolder (const juce::String& title, const juce::File& start) override
    {
        asked.add ("folder|" + title);
        startFolders.add (start);
        return folderAnswer;
    }
    void showWarning (const juce::String& title, const juce::String& message) override { asked.add ("warning|" + title + "|" + message); }
    void showInfo (const juce::String& title, const juce::String& message) override { asked.add ("info|" + title + "|" + message); }
    bool askOkCancel (const juce::String& title, const juce::String& message) override
    {
        asked.add ("ask|" + title + "|" + message);
        return answerOk;
    }

    int askQuestion (const juce::String& title, const juce::String& message, const juce::StringArray& buttons) override
    {
        asked.add ("question|" + title + "|" + message + "|" + buttons.joinIntoString ("/"));
        return questionAnswer;
    }

    juce::File saveAnswer, folderAnswer;
    juce::Array<juce::File> openAnswer;
    bool answerOk = true;
    int questionAnswer = 0; // the index of the button chosen
    juce::StringArray asked;
    juce::Array<juce::File> startFolders; // where each chooser started
};
