// The one way the program replaces (or deletes) a file: the bytes go to a hidden temporary file in the
// target's folder, which is then renamed over the target in one step, so an interrupted or
// failed write never leaves a half-written file and never loses the old one. A file the user
// made read-only is left as it is, a replaced file keeps its permissions, and a link is
// written through to the file it leads to. Also the copy kept of a damaged file.
//
// A failure is told naming the file and the cause the system gave (a full disk, a read-only
// disk, an unwritable folder); a folder, a device or a pipe in the file's place is left alone.
#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace platform
{
/** Writes `size` bytes as the whole new content of `target`, creating its folder when
    missing. A link is written through: its target is replaced, in the target's own folder,
    and the link stays. A failure leaves the old file untouched and says why in the user's
    words: the target is unset, a folder or something that is no file (a device, a pipe) has
    its name, it is read-only, its folder cannot be made or written, its disk is full or
    read-only. */
juce::Result replaceFile (const juce::File& target, const void* data, size_t size);

/** The same, answering only whether it was written. */
bool replaceFileAtomically (const juce::File& target, const void* data, size_t size);

/** Deletes the file at `target` (a link itself, not what it leads to). Done when nothing is
    left there; otherwise why not in the user's words: a folder of that name is in its place
    (never deleted), it is locked against changes, its folder cannot be written, its disk is
    read-only, it is in use. */
juce::Result removeFile (const juce::File& target);

/** A file the user made read-only: no write permission bit is set, or this process may not
    write it. Checked by the bits as well, since a process with every right (a test run as
    root) would otherwise overwrite what the user locked. */
bool isReadOnlyFile (const juce::File& file);

/** The file whose bytes `file` names: `file` itself, or, when it is a link, the end of its
    chain of links (which need not exist yet); a default File for a chain that never ends. */
juce::File followLinks (const juce::File& file);

/** A copy of a damaged file kept beside it. */
struct KeptCopy
{
    juce::File copy;         // the copy, or a default File when none could be made
    bool madeNow = false;    // false when an earlier copy with the same bytes was there already
    juce::String whyNot;     // why no copy could be made, in the user's words

    bool wasKept() const { return copy != juce::File(); }
};

/** Keeps a copy of `file` beside it as "<name>.damaged-<date and time>" (a number added when
    that name is taken), its bytes exactly as they are and its permissions as the original's;
    or finds one such copy that holds the same bytes already. Only a regular file is copied;
    every write is checked and synced, and the copy is read back and compared with the
    original before it counts as kept: a copy that cannot be made whole leaves no trace. */
KeptCopy keepDamagedCopy (const juce::File& file, juce::Time now = juce::Time::getCurrentTime());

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

    /** Why the first file left out or not put in place could not be written, in the user's
        words; empty while every one went well. */
    const juce::String& firstFailure() const noexcept { return failure; }

private:
    void noteFailure (const juce::String& why);

    struct Pending
    {
        juce::File target;
        std::unique_ptr<juce::TemporaryFile> temp;
    };
    std::vector<Pending> pending;
    juce::String failure;

    JUCE_DECLARE_NON_COPYABLE (AtomicFileBatch)
};
} // namespace platform
