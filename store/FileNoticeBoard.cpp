/*
 * Gathers notices into the three kinds under one lock. note adds a line and, when a message loop
 * exists, schedules an asynchronous tellUser. tellUser empties every kind into one warning box
 * each. Lines of oncePerRun kinds move into told once shown, so meeting them again later adds
 * nothing.
 */
#include "store/FileNoticeBoard.h"

#include "store/FileDialogSteps.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace
{
/** A box's text: what the lines are, then the lines. Empty when there are none. */
juce::String boxText (const char* intro, const juce::StringArray& lines)
{
    return lines.isEmpty() ? juce::String() : juce::String (intro) + "\n\n" + lines.joinIntoString ("\n");
}

/** The kind of notice of that title (one of the board's own titles). */
template <typename Kinds>
auto& kindTitled (Kinds& kinds, const char* title)
{
    // Titles are compared by their text, not by pointer; an unknown title trips the assertion in
    // debug builds.
    const auto found = std::find_if (std::begin (kinds), std::end (kinds),
                                     [title] (const auto& kind) { return std::string_view (kind.title) == title; });
    jassert (found != std::end (kinds));
    return *found;
}
} // namespace

FileNoticeBoard::~FileNoticeBoard()
{
    // Cancelled so that no callback reaches a board that is being destroyed.
    cancelPendingUpdate();
}

void FileNoticeBoard::note (const char* title, const juce::String& line)
{
    {
        const juce::ScopedLock sl (lock);
        auto& kind = kindTitled (kinds, title);
        // A line that is already waiting is not added twice; e.g. a damaged file noted on two
        // reads before the box shows appears once.
        if (kind.lines.contains (line) || (kind.repeat == Repeat::oncePerRun && told.contains (line)))
            return;
        // The line is added under the lock and the update is triggered after the lock is released;
        // several notes before the loop turns end in one callback.
        kind.lines.add (line);
    }
    // Without a message loop (a tool, a test) it waits for tellUser.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        triggerAsyncUpdate();
}

void FileNoticeBoard::damagedFileKept (const juce::File& file, const juce::File& kept)
{
    note (damagedTitle, file.getFullPathName() + "\n    kept as " + kept.getFileName());
}

void FileNoticeBoard::damagedFileHeldBack (const juce::File& file, const juce::String& reason)
{
    note (damagedTitle, file.getFullPathName() + "\n    " + reason + ", so it is left as it is and will not be replaced");
}

void FileNoticeBoard::fileNotSaved (const juce::File& file, const juce::String& reason)
{
    note (unsavedTitle, file.getFullPathName() + "\n    " + reason);
}

void FileNoticeBoard::factoryPresetsNotInstalled (const juce::File& folder, int missing, int total, const juce::String& reason)
{
    // E.g. missing 3 and total 134 give "3 of the 134 factory presets are not there: " and the
    // reason, below the folder's path.
    note (libraryTitle, folder.getFullPathName() + "\n    " + juce::String (missing) + " of the " + juce::String (total)
                            + " factory presets are not there: " + reason);
}

bool FileNoticeBoard::hasWaitingNotices() const
{
    const juce::ScopedLock sl (lock);
    return std::any_of (std::begin (kinds), std::end (kinds), [] (const Kind& kind) { return ! kind.lines.isEmpty(); });
}

juce::String FileNoticeBoard::waitingText (const char* title) const
{
    const juce::ScopedLock sl (lock);
    const auto& kind = kindTitled (kinds, title);
    return boxText (kind.intro, kind.lines);
}

juce::String FileNoticeBoard::damagedFilesText() const { return waitingText (damagedTitle); }
juce::String FileNoticeBoard::unsavedFilesText() const { return waitingText (unsavedTitle); }
juce::String FileNoticeBoard::libraryText() const { return waitingText (libraryTitle); }

void FileNoticeBoard::tellUser()
{
    // Cancelled because a pending update would find nothing left after this call.
    cancelPendingUpdate();
    // Texts are gathered under the lock and shown only after it is released, since each box runs
    // its own loop in which new notes must be able to take the lock.
    std::vector<std::pair<const char*, juce::String>> boxes;
    {
        const juce::ScopedLock sl (lock);
        for (auto& kind : kinds)
        {
            if (kind.lines.isEmpty())
                continue;
            boxes.emplace_back (kind.title, boxText (kind.intro, kind.lines));
            if (kind.repeat == Repeat::oncePerRun)
                told.addArray (kind.lines);
            kind.lines.clear();
        }
    }
    // The boxes run a loop of their own; what arrives meanwhile waits for the next turn.
    for (const auto& [title, text] : boxes)
        fileDialogSteps().showWarning (title, text);
}
