// The one way the program replaces a file: the bytes go to a hidden temporary file in the
// target's folder, which is then renamed over the target in one step, so an interrupted or
// failed write never leaves a half-written file and never loses the old one.
#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace platform
{
/** Writes `size` bytes as the whole new content of `target`, creating its folder when
    missing. False (old file untouched) when the target is unset or a folder, or when any
    step fails. */
bool replaceFileAtomically (const juce::File& target, const void* data, size_t size);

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
