#include "store/FileNoticeBoard.h"

#include "store/FileDialogSteps.h"

FileNoticeBoard::~FileNoticeBoard()
{
    cancelPendingUpdate();
}

void FileNoticeBoard::note (juce::StringArray& lines, const juce::String& line)
{
    {
        const juce::ScopedLock sl (lock);
        if (told.contains (line) || lines.contains (line))
            return;
        lines.add (line);
    }
    // Without a message loop (a tool, a test) it waits for tellUser.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        triggerAsyncUpdate();
}

void FileNoticeBoard::damagedFileKept (const juce::File& file, const juce::File& kept)
{
    note (damaged, file.getFullPathName() + "\n    kept as " + kept.getFileName());
}

void FileNoticeBoard::damagedFileHeldBack (const juce::File& file, const juce::String& reason)
{
    note (damaged, file.getFullPathName() + "\n    " + reason + ", so it is left as it is and will not be replaced");
}

void FileNoticeBoard::fileNotSaved (const juce::File& file, const juce::String& reason)
{
    note (unsaved, file.getFullPathName() + "\n    " + reason);
}

juce::String FileNoticeBoard::damagedFilesText() const
{
    const juce::ScopedLock sl (lock);
    if (damaged.isEmpty())
        return {};
    return "These files could not be read whole. What they could not give is as on a first start "
           "(a library slot shows as empty), and no original is lost:\n\n"
           + damaged.joinIntoString ("\n");
}

juce::String FileNoticeBoard::unsavedFilesText() const
{
    const juce::ScopedLock sl (lock);
    if (unsaved.isEmpty())
        return {};
    return "These files could not be saved:\n\n" + unsaved.joinIntoString ("\n");
}

void FileNoticeBoard::tellUser()
{
    cancelPendingUpdate();
    const auto damagedText = damagedFilesText();
    const auto unsavedText = unsavedFilesText();
    {
        const juce::ScopedLock sl (lock);
        told.addArray (damaged);
        told.addArray (unsaved);
        damaged.clear();
        unsaved.clear();
    }
    // The boxes run a loop of their own; what arrives meanwhile waits for the next turn.
    if (damagedText.isNotEmpty())
        fileDialogSteps().showWarning (damagedTitle, damagedText);
    if (unsavedText.isNotEmpty())
        fileDialogSteps().showWarning (unsavedTitle, unsavedText);
}
