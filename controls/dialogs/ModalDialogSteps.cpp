// The framework's modal dialogs behind FileDialogSteps (see ModalDialogSteps.h).
#include "controls/dialogs/ModalDialogSteps.h"

#include "controls/dialogs/BoxPlacement.h"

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

int ModalDialogSteps::askQuestion (const String& title, const String& message, const StringArray& buttons)
{
    const int cancel = jmax (0, buttons.size() - 1);
    if (buttons.size() < 2)
        return cancel;

    AlertWindow box (title, message, MessageBoxIconType::QuestionIcon);
    // The framework returns the button's code, with 0 kept for Escape and closing the box.
    for (int i = 0; i < buttons.size(); ++i)
        box.addButton (buttons[i], i + 1, i == 0 ? KeyPress (KeyPress::returnKey) : KeyPress(),
                       i == cancel ? KeyPress (KeyPress::escapeKey) : KeyPress());
    putAtItsPlace (box);
    const int code = box.runModalLoop();
    return code >= 1 && code <= buttons.size() ? code - 1 : cancel;
}
