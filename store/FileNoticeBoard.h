// The application's answer to FileNotices: it gathers what the user must hear about the
// program's files and tells it in the window through the dialog steps, each thing once and
// everything of a kind waiting in one box: the damaged files found at a start (what was kept
// where, or why one was left as it is), the files a save could not write (named, with the
// reason), the factory presets a start could not install (how many, and why). It
// tells as soon as the message loop runs, or at once when asked (the quit, whose loop is about
// to end).
#pragma once

#include "model/seams/FileNotices.h"

#include <juce_events/juce_events.h>

class FileNoticeBoard : public FileNotices, private juce::AsyncUpdater
{
public:
    ~FileNoticeBoard() override;

    void damagedFileKept (const juce::File& file, const juce::File& kept) override;
    void damagedFileHeldBack (const juce::File& file, const juce::String& reason) override;
    void fileNotSaved (const juce::File& file, const juce::String& reason) override;
    void factoryPresetsNotInstalled (const juce::File& folder, int missing, int total, const juce::String& reason) override;

    /** Shows what is waiting now, one box for each kind; nothing when nothing waits.
        Message thread. */
    void tellUser();

    /** Whether tellUser would show a box now. */
    bool hasWaitingNotices() const;

    /** The texts of the boxes tellUser would show now (tests). */
    juce::String damagedFilesText() const;
    juce::String unsavedFilesText() const;
    juce::String libraryText() const;

    static constexpr const char* damagedTitle = "Damaged files kept";
    static constexpr const char* unsavedTitle = "Files not saved";
    static constexpr const char* libraryTitle = "Factory presets not installed";

private:
    void handleAsyncUpdate() override { tellUser(); }
    /** Adds a line unless it was told or waits already. */
    void note (juce::StringArray& lines, const juce::String& line);

    juce::CriticalSection lock;
    juce::StringArray damaged, unsaved, library, told;
};
