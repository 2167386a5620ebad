// The one way the program replaces a file: the bytes go to a hidden temporary file in the
// target's folder, which is then renamed over the target in one step, so an interrupted or
// failed write never leaves a half-written file and never loses the old one. A file the user
// made read-only is left as it is, and a replaced file keeps its permissions.
#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace platform
{
/** Writes `size` bytes as the whole new content of `target`, creating its folder when
    missing. A failure leaves the old file untouched and says why in the user's words: the
    target is unset, a folder has its name, it is read-only, its folder cannot be written,
    or the write itself failed. */
juce::Result replaceFile (const juce::File& target, const void* data, size_t size);

/** The same, answering only whether it was written. */
bool replaceFileAtomically (const juce::File& target, const void* data, size_t size);

/** A file the user made read-only: no write permission bit is set, or this process may not
    write it. Checked by the bits as well, since a process with every right (a test run as
    root) would otherwise overwrite what the user locked. */
bool isReadOnlyFile (const juce::File& file);

/** Keeps a copy of `file` beside it as "<name>.damaged-<date and time>" (a number added when
    that name is taken), its bytes exactly as they are, written as every file is. The copy,
    or a default File when it could not be made. */
juce::File keepDamagedCopy (const juce::File& file, juce::Time now = juce::Time::getCurrentTime());

/** Many files replaced the same way at once (a library installed whole): each file goes to
    its own temporary file as it is added; commit() makes all their bytes durable with one
    sync of the file system, renames each over its target and then syncs the folders once.
    A crash at any point leaves each target either as it was or whole with its new bytes,
    at the cost of two syncs for the batch instead of one per file. Files added and not
    committed are removed with the batch. */
class AtomicFileBatch
{
public:
    AtomicFileBatch();
    ~AtomicFileBatch();

    /** Writes the bytes meant for `target` to a temporary file beside it, creating the folder
        when missing; false (this file left out of the batch) when the target is unset or a
        folder, or when the write fails. */
    bool add (const juce::File& target, const void* data, size_t size);

    /** Puts every file added in place; false when any rename failed (the others stand). */
    bool commit();

private:
    struct Pending
    {
        juce::File target;
        std::unique_ptr<juce::TemporaryFile> temp;
    };
    std::vector<Pending> pending;

    JUCE_DECLARE_NON_COPYABLE (AtomicFileBatch)
};
} // namespace platform
