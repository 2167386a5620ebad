#include "store/FileNoticeBoard.h"

#include "store/FileDialogSteps.h"

namespace
{
/** A box's text: what the lines are, then the lines. Empty when there are none. */
juce::String boxText (const char* intro, const juce::StringArray& lines)
{
    return lines.isEmpty() ? juce::String() : juce::String (intro) + "\n\n" + lines.joinIntoString ("\n");
}

constexpr const char* damagedIntro = "These files could not be read whole. What they could not give is as on a first start "
                                     "(a library slot shows as empty), and no original is lost:";
constexpr const char* unsavedIntro = "These files could not be saved:";
constexpr const char* libraryIntro = "The library shows the factory presets that could be written; the others are "
                                     "installed at the next start that can write them:";
} // namespace

FileNoticeBoard::~FileNoticeBoard()
{
    cancelPendingUpdate();
}

void FileNoticeBoard::note (juce::StringArray& lines, const juce::String& line, Repeat repeat)
{
    {
        const juce::ScopedLock sl (lock);
        if (lines.contains (line) || (repeat == Repeat::oncePerRun && told.contains (line)))
            return;
        lines.add (line);
    }
    // Without a message loop (a tool, a test) it waits for tellUser.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        triggerAsyncUpdate();
}

void FileNoticeBoard::damagedFileKept (const juce::File& file, const juce::File& kept)
{
    note (damaged, file.getFullPathName() + "\n    kept as " + kept.getFileName(), Repeat::oncePerRun);
}

void FileNoticeBoard::damagedFileHeldBack (const juce::File& file, const juce::String& reason)
{
    note (damaged, file.getFullPathName() + "\n    " + reason + ", so it is left as it is and will not be replaced", Repeat::oncePerRun);
}

void FileNoticeBoard::fileNotSaved (const juce::File& file, const juce::String& reason)
{
    note (unsaved, file.getFullPathName() + "\n    " + reason, Repeat::eachTime);
}

void FileNoticeBoard::factoryPresetsNotInstalled (const juce::File& folder, int missing, int total, const juce::String& reason)
{
    note (library, folder.getFullPathName() + "\n    " + juce::String (missing) + " of the " + juce::String (total)
                       + " factory presets are not there: " + reason,
          Repeat::oncePerRun);
}

bool FileNoticeBoard::hasWaitingNotices() const
{
    const juce::ScopedLock sl (lock);
    return ! (damaged.isEmpty() && unsaved.isEmpty() && library.isEmpty());
}

juce::String FileNoticeBoard::damagedFilesText() const
{
    const juce::ScopedLock sl (lock);
    return boxText (damagedIntro, damaged);
}

juce::String FileNoticeBoard::unsavedFilesText() const
{
    const juce::ScopedLock sl (lock);
    return boxText (unsavedIntro, unsaved);
}

juce::String FileNoticeBoard::libraryText() const
{
    const juce::ScopedLock sl (lock);
    return boxText (libraryIntro, library);
}

void FileNoticeBoard::tellUser()
{
    cancelPendingUpdate();
    const std::pair<const char*, juce::String> boxes[] = {
        { damagedTitle, damagedFilesText() },
        { libraryTitle, libraryText() },
        { unsavedTitle, unsavedFilesText() },
    };
    {
        const juce::ScopedLock sl (lock);
        for (auto* lines : { &damaged, &library })
            told.addArray (*lines);
        for (auto* lines : { &damaged, &library, &unsaved })
            lines->clear();
    }
    // The boxes run a loop of their own; what arrives meanwhile waits for the next turn.
    for (const auto& [title, text] : boxes)
        if (text.isNotEmpty())
            fileDialogSteps().showWarning (title, text);
}
