// The application's answer to FileNotices: it gathers what the user must hear about the
// program's files and tells it in the window through the dialog steps, everything of a kind
// waiting in one box, each line once in it: the damaged files found at a start (what was kept
// where, or why one was left as it is), the files a save could not write (named, with the
// reason), the factory presets a start could not install (how many, and why). What a start
// found is told once a run: the same damaged file met again on a later read is old news. A save
// that fails is told every time it fails, as each is an action of the user's (a rename, an
// import, the quit) that did not do what was asked. It tells as soon as the message loop runs,
// or at once when asked (the quit, whose loop is about to end).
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
    /** How often the same line is told in one run. */
    enum class Repeat
    {
        oncePerRun, // what a start found: told once, however often it is met again
        eachTime,   // a save that failed: told whenever it fails
    };

    /** A kind of notice: its box's title and the words above its lines, how often a line is
        told, and the lines waiting to be told. */
    struct Kind
    {
        const char* title;
        const char* intro;
        Repeat repeat;
        juce::StringArray lines; // under the lock
    };

    void handleAsyncUpdate() override { tellUser(); }
    /** Adds a line to the kind of that title unless it waits already, or (`oncePerRun`) was
        told before. */
    void note (const char* title, const juce::String& line);
    /** The text of the box of the kind of that title, as tellUser would show it now. */
    juce::String waitingText (const char* title) const;

    juce::CriticalSection lock;
    /** The kinds of notice, one box each, shown in this order. */
    Kind kinds[3] = {
        { damagedTitle,
          "These files could not be read whole. What they could not give is as on a first start (a library slot shows as "
          "empty), and no original is lost:",
          Repeat::oncePerRun, {} },
        { libraryTitle,
          "The library shows the factory presets that could be written; the others are installed at the next start that "
          "can write them:",
          Repeat::oncePerRun, {} },
        { unsavedTitle, "These files could not be saved:", Repeat::eachTime, {} },
    };
    /** The lines told once a run that have been told. */
    juce::StringArray told;
};
