// The questions the program asks the user: the file choosers of every import and export,
// warning and information boxes, and the Ok/Cancel confirmations (the show and library
// operations, and every page through confirmAndRun and showInfoBox). The application installs
// ModalDialogSteps, the framework's modal dialogs; until then nobody is asked (every chooser
// is cancelled, every question answered Cancel). Tests install one that answers.
#pragma once

#include "platform/InstalledSeam.h"

#include <juce_core/juce_core.h>

class FileDialogSteps
{
public:
    virtual ~FileDialogSteps() = default;

    /** A chooser in save mode (it confirms before overwriting); a default File on cancel. */
    virtual juce::File chooseFileToSave (const juce::String& title, const juce::File& initialFile, const juce::String& pattern)
    {
        (void) title; (void) initialFile; (void) pattern;
        return {};
    }

    /** A chooser in open mode for one or (`several`) more existing files; empty on cancel. */
    virtual juce::Array<juce::File> chooseFilesToOpen (const juce::String& title, const juce::File& startFolder,
                                                       const juce::String& pattern, bool several)
    {
        (void) title; (void) startFolder; (void) pattern; (void) several;
        return {};
    }

    /** A chooser for one folder; a default File on cancel. */
    virtual juce::File chooseFolder (const juce::String& title, const juce::File& startFolder)
    {
        (void) title; (void) startFolder;
        return {};
    }

    /** A warning box with one OK button. */
    virtual void showWarning (const juce::String& title, const juce::String& message) { (void) title; (void) message; }

    /** A box with a message and one "Ok" button. */
    virtual void showInfo (const juce::String& title, const juce::String& message) { (void) title; (void) message; }

    /** A modal box with "Ok" and "Cancel"; true for Ok. */
    virtual bool askOkCancel (const juce::String& title, const juce::String& message)
    {
        (void) title; (void) message;
        return false;
    }

    /** A modal box with the caller's own buttons (two or three, the last one cancels); the
        index of the button chosen, the last when the box is closed otherwise. */
    virtual int askQuestion (const juce::String& title, const juce::String& message, const juce::StringArray& buttons)
    {
        (void) title; (void) message;
        return juce::jmax (0, buttons.size() - 1);
    }
};

/** Where the pages install their dialogs; asking nobody until then. */
extern InstalledSeam<FileDialogSteps> fileDialogStepsSeam;

/** The installed steps, or the ones that ask nobody. Never null. */
inline FileDialogSteps& fileDialogSteps() { return fileDialogStepsSeam.get(); }
