// The program's answer to FileDialogSteps: the framework's file choosers and alert boxes,
// shown modally (the message loop runs inside them). The application installs one for its
// lifetime; tests install their own answers instead.
#pragma once

#include "store/FileDialogSteps.h"

class ModalDialogSteps : public FileDialogSteps
{
public:
    juce::File chooseFileToSave (const juce::String& title, const juce::File& initialFile,
                                 const juce::String& pattern) override;
    juce::Array<juce::File> chooseFilesToOpen (const juce::String& title, const juce::File& startFolder,
                                               const juce::String& pattern, bool several) override;
    juce::File chooseFolder (const juce::String& title, const juce::File& startFolder) override;
    void showWarning (const juce::String& title, const juce::String& message) override;
    void showInfo (const juce::String& title, const juce::String& message) override;
    bool askOkCancel (const juce::String& title, const juce::String& message) override;
    int askQuestion (const juce::String& title, const juce::String& message, const juce::StringArray& buttons) override;
};
