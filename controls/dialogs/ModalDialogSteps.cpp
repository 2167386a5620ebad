// The framework's modal dialogs behind FileDialogSteps (see ModalDialogSteps.h).
#include "controls/dialogs/ModalDialogSteps.h"

#include "controls/windowsystem/WindowSystemRepairs.h"

#include <juce_gui_basics/juce_gui_basics.h>

using namespace juce;

namespace
{
/** The chosen files, none when cancelled. A desktop's own chooser when there is one (the
    framework's FileChooser runs it); otherwise the framework's chooser box, centred over the
    window it was asked from (the active one; the framework's FileChooser centres its box on the
    screen) and made there. */
Array<File> choose (const String& title, const File& start, const String& pattern, int flags)
{
    if (FileChooser::isPlatformDialogAvailable())
    {
        FileChooser chooser (title, start, pattern);
        const bool chosen = (flags & FileBrowserComponent::saveMode) != 0
                                ? chooser.browseForFileToSave ((flags & FileBrowserComponent::warnAboutOverwriting) != 0)
                            : (flags & FileBrowserComponent::canSelectDirectories) != 0 ? chooser.browseForDirectory()
                            : (flags & FileBrowserComponent::canSelectMultipleItems) != 0 ? chooser.browseForMultipleFilesToOpen()
                                                                                          : chooser.browseForFileToOpen();
        return chosen ? chooser.getResults() : Array<File>();
    }

    // As the framework's FileChooser builds its box: "*" when no pattern is given.
    const bool files = (flags & FileBrowserComponent::canSelectFiles) != 0;
    const bool folders = (flags & FileBrowserComponent::canSelectDirectories) != 0;
    WildcardFileFilter filter (files ? (pattern.containsNonWhitespaceChars() ? pattern : String ("*")) : String(),
                               folders ? "*" : String(), {});
    FileBrowserComponent browser (flags, start, &filter, nullptr);
    FileChooserDialogBox box (title, {}, browser, (flags & FileBrowserComponent::warnAboutOverwriting) != 0,
                              browser.findColour (AlertWindow::backgroundColourId), nullptr);
    box.centreWithDefaultSize (nullptr);
    putAtItsPlace (box);

    // The keys go back where they were when the box goes, as the framework's chooser has them.
    WeakReference<Component> hadKeys (Component::getCurrentlyFocusedComponent());
    Array<File> chosen;
    if (box.runModalLoop() != 0)
        for (int i = 0; i < browser.getNumSelectedFiles(); ++i)
            chosen.add (browser.getSelectedFile (i));
    box.setVisible (false);
    if (hadKeys != nullptr && hadKeys->isShowing() && ! hadKeys->isCurrentlyBlockedByAnotherModalComponent())
        hadKeys->grabKeyboardFocus();
    return chosen;
}
} // namespace

File ModalDialogSteps::chooseFileToSave (const String& title, const File& initialFile, const String& pattern)
{
    const auto flags = FileBrowserComponent::saveMode | FileBrowserComponent::canSelectFiles | FileBrowserComponent::warnAboutOverwriting;
    return choose (title, initialFile, pattern, flags)[0];
}

Array<File> ModalDialogSteps::chooseFilesToOpen (const String& title, const File& startFolder, const String& pattern,
                                                 bool several)
{
    const auto flags = FileBrowserComponent::openMode | FileBrowserComponent::canSelectFiles
                     | (several ? FileBrowserComponent::canSelectMultipleItems : 0);
    return choose (title, startFolder, pattern, flags);
}

File ModalDialogSteps::chooseFolder (const String& title, const File& startFolder)
{
    return choose (title, startFolder, {}, FileBrowserComponent::openMode | FileBrowserComponent::canSelectDirectories)[0];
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
