// The one way the program replaces a file: the bytes go to a hidden temporary file in the
// target's folder, which is then renamed over the target in one step, so an interrupted or
// failed write never leaves a half-written file and never loses the old one. A file the user
// made read-only is left as it is, and a replaced file keeps its permissions.
#pragma once

#include <juce_core/juce_core.h>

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
} // namespace platform
