// The framework's modal dialogs behind FileDialogSteps (see ModalDialogSteps.h).
#include "controls/dialogs/ModalDialogSteps.h"

#include <juce_gui_basics/juce_gui_basics.h>

using namespace juce;

File ModalDialogSteps::chooseFileToSave (const String& title, const File& initialFile, const String& pattern)
{
    FileChooser chooser (title, initialFile, pattern);
    return chooser.browseForFileToSave (true) ? chooser.getResult() : File();
}

Array<File> ModalDialogSteps::chooseFilesToOpen (const String& title, const File& startFolder, const String& pattern,
                                                 bool several)
{
    FileChooser chooser (title, startFolder, pattern);
    const bool chosen = several ? chooser.browseForMultipleFilesToOpen() : chooser.browseForFileToOpen();
    return chosen ? chooser.getResults() : Array<File>();
}

File ModalDialogSteps::chooseFolder (const String& title, const File& startFolder)
{
    FileChooser chooser (title, startFolder);
    return chooser.browseForDirectory() ? chooser.getResult() : File();
}

void ModalDialogSteps::showWarning (const String& title, const String& message)
{
    AlertWindow::showMessageBox (MessageBoxIconType::WarningIcon, title, message);
}

void ModalDialogSteps::showInfo (const String& title, const String& message)
{
    const auto options = MessageBoxOptions().withTitle (title).withMessage (message).withButton ("Ok");
    if (LookAndFeel::getDefaultLookAndFeel().isUsingNativeAlertWindows())
        NativeMessageBox::show (options);
    else
        AlertWindow::show (options);
}

bool ModalDialogSteps::askOkCancel (const String& title, const String& message)
{
    return AlertWindow::showOkCancelBox (MessageBoxIconType::QuestionIcon, title, message, "Ok", "Cancel", nullptr, nullptr);
}
